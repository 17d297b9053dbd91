// The list facts file QEL-Meldeliste.ini is written like the records: a file without a
// write bit is refused (also for root) and left with its bytes and rights, a link is
// written through to its target, and no temporary file stays.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "kern/data/DateiFehler.h"
#include "kern/output/Listenangaben.h"

class TestListenangaben : public QObject {
  Q_OBJECT

 private slots:
  void schreiben_data() {
    QTest::addColumn<QString>("fall");
    QTest::newRow("new") << "neu";
    QTest::newRow("write-protected") << "geschuetzt";
    QTest::newRow("a link") << "link";
  }
  void schreiben() {
    QFETCH(QString, fall);
    QTemporaryDir dir;
    const QString ordner = dir.filePath("wk"), datei = ordner + "/QEL-Meldeliste.ini";
    QVERIFY(QDir().mkpath(ordner));
    const QByteArray alt = "Bahnlaenge=25\n";
    if (fall == "geschuetzt") {
      SchreibeBytes(datei, alt);
      QVERIFY(QFile::setPermissions(datei, QFile::ReadOwner | QFile::ReadOther));
    }
    if (fall == "link") {
      SchreibeBytes(dir.filePath("echt.ini"), alt);
      QVERIFY(QFile::link(dir.filePath("echt.ini"), datei));
    }
    Listenangaben a;
    a.Bahnlaenge = "50";
    if (fall == "geschuetzt") {
      QVERIFY_THROWS_EXCEPTION(DateiFehler, a.Schreibe(ordner));
      QCOMPARE(LeseBytes(datei), alt);
      QVERIFY(!(QFileInfo(datei).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
    } else {
      a.Schreibe(ordner);
      QCOMPARE(Listenangaben::Lies(ordner).Bahnlaenge, QString("50"));
      QCOMPARE(QFileInfo(datei).isSymLink(), fall == "link");
      if (fall == "link") QVERIFY(LeseBytes(dir.filePath("echt.ini")).contains("Bahnlaenge=50\n"));
    }
    QCOMPARE(Ordnerinhalt(ordner), QStringList{"QEL-Meldeliste.ini"});
  }
};

QEL_KERNTEST_MAIN(TestListenangaben)
#include "test_listenangaben.moc"
