/*
 * Feeds text, whole lines and error codes to a fresh Statuslog and compares the lines it then
 * holds. The data tables pair an input with the expected list, so a further case needs one more
 * row. An empty string at the end of a list means the last line was closed and the next one is
 * open.
 */
#include <QTest>

#include "Testumgebung.h"

#include "versand/Mailmaschine.h"
#include "versand/Statuslog.h"

class TestStatuslog : public QObject {
  Q_OBJECT
 private slots:
  void Zeichen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("one line") << "Connecting ..." << QStringList{"Connecting ..."};
    QTest::newRow("line feed") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("CR ignored") << "a\r\nb\r" << QStringList{"a", "b"};
    QTest::newRow("controls and umlauts") << "m\u00fcller\t\x01~\x7f" << QStringList{"m ller  ~ "};
    QTest::newRow("line feed on an empty log") << "\nx" << QStringList{"x"};
    // The first line feed on an empty log adds nothing, so two of them leave one empty line before
    // the x.
    QTest::newRow("two line feeds") << "\n\nx" << QStringList{"", "x"};
    QTest::newRow("256 characters go on") << QString(256, u'a') << QStringList{QString(255, u'a'), "a"};
  }
  void Zeichen() {
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);
    Statuslog log;
    log.StatusText(text);
    QCOMPARE(log.Zeilen(), zeilen);
  }

  void ZeilenEnde() {
    Statuslog log;
    QStringList beendet;
    log.ZeileBeendet = [&](const QString& z) { beendet << z; };
    log.StatusZeile("eins");
    log.StatusText("zw");
    // Ends the line that StatusText left open: "zw" and "ei" become one line, and ZeileBeendet
    // gets it once, complete.
    log.StatusZeile("ei");
    QCOMPARE(log.Zeilen(), (QStringList{"eins", "zwei", ""}));
    QCOMPARE(beendet, (QStringList{"eins", "zwei"}));
  }

  void Fehler_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("0") << 0 << QStringList{};
    QTest::newRow("positive") << 3 << QStringList{};
    QTest::newRow("known") << int(Mailmaschine::KeineVerbindung)
                           << QStringList{"connection refused", "SEE error -9.", ""};
    // A code without a text of its own gives just the number line.
    QTest::newRow("unknown") << -999 << QStringList{"SEE error -999.", ""};
  }
  void Fehler() {
    QFETCH(int, code);
    QFETCH(QStringList, zeilen);
    Mailmaschine m;
    Statuslog log;
    log.StatusFehler(code, m);
    QCOMPARE(log.Zeilen(), zeilen);
  }
};

QEL_KERNTEST_MAIN(TestStatuslog)
#include "test_statuslog.moc"
