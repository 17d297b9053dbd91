#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "Testwettkampf.h"
#include "data/Dateipfade.h"
#include "data/Saetze.h"
#include "data/Satzdatei.h"

namespace {
QString Cli() { return qEnvironmentVariable("QEL_BIN") + "/qel-transfer-cli"; }
QStringList Zeilen(const QByteArray& text) { return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts); }
}  // namespace

// qel-transfer-cli check: the findings for scripts, and the export that refuses errors.
class TestPruefCli : public QObject {
  Q_OBJECT
  QTemporaryDir m_Dir;
  QString Ordner() const { return m_Dir.path() + "/wk"; }
  // The generated competition enters its swimmers into events that do not fit them.
  void KeinVerein() {
    const QString verein = FindeDatei(Ordner(), QStringLiteral("m_Verein.dat"));
    SchreibeBytes(verein, LeseBytes(verein).left(380));
  }

 private slots:
  void init() {
    QDir(Ordner()).removeRecursively();
    ErstelleTestwettkampf(Ordner(), Testwettkampf{});
  }

  void Ausgangscodes() {
    const QString demo = m_Dir.path() + "/demo";
    QCOMPARE(Starte(qEnvironmentVariable("QEL_BIN") + "/qel-wettkampf-erstellen",
                    {qEnvironmentVariable("QEL_QUELLE") + "/demo/demo-mit-meldungen.json", demo}),
             0);
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"check", demo}, &aus, &fehler), 0);
    QVERIFY(aus.isEmpty());

    QCOMPARE(Starte(Cli(), {"check", Ordner(), "--language", "E"}, &aus, &fehler), 1);
    const QStringList warnungen = Zeilen(aus);
    QCOMPARE(warnungen.size(), 5);
    QCOMPARE(warnungen[0], QStringLiteral("Warning: Muster1, Max (1991): Event 2 no longer fits the sex and year or age "
                                          "class. Please check it in the individual-entries dialog."));
    QVERIFY(fehler.isEmpty());

    KeinVerein();
    QCOMPARE(Starte(Cli(), {"check", Ordner()}, &aus, &fehler), 2);
    QCOMPARE(Zeilen(aus).size(), 6);
    QVERIFY(Zeilen(aus).contains(QStringLiteral("Fehler: m_Verein.dat: Es sind noch keine Vereinsdaten gespeichert. "
                                                "Bitte im Dialog „meldender Verein“ eingeben.")));
    QVERIFY(!QFileInfo::exists(Ordner() + "/Export"));
  }

  void Aufruffehler_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("no folder") << QStringList{"check"};
    QTest::newRow("two folders") << QStringList{"check", "a", "b"};
    QTest::newRow("no such folder") << QStringList{"check", "/gibt/es/nicht"};
    QTest::newRow("wrong language") << QStringList{"check", "/tmp", "--language", "X"};
  }
  void Aufruffehler() {
    QFETCH(QStringList, argumente);
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), argumente, &aus, &fehler), 2);
    QVERIFY(aus.isEmpty());
    QCOMPARE(fehler.count('\n'), 1);
  }

  // The export refuses to run while the check finds errors and names each.
  void ExportVerweigertFehler() {
    KeinVerein();
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"export", Ordner(), "--declarations-confirmed", "--no-print", "--language", "E"}, &aus,
                    &fehler),
             1);
    QVERIFY(aus.isEmpty());
    const QStringList zeilen = Zeilen(fehler);
    QCOMPARE(zeilen.size(), 1);
    QVERIFY2(zeilen[0].startsWith("qel-transfer-cli: Error: m_Verein.dat: No data of the entering club"), qPrintable(zeilen[0]));
    QVERIFY(!QFileInfo::exists(Ordner() + "/Export"));
  }

  // An error the run could write around refuses it all the same, though the check
  // runs beside it: no trace of it is left, and the earlier archive stays.
  void ExportVerweigertOhneSpur() {
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"export", Ordner(), "--declarations-confirmed", "--no-print"}, &aus), 0);
    const QString archiv = QString::fromLocal8Bit(aus).trimmed();
    const QByteArray vorher = LeseBytes(archiv);
    QVERIFY(!vorher.isEmpty());
    const Dateipfade p = Dateipfade::Binde(Ordner());
    QList<TEinzelmeldung> schwimmer = LeseAlleSaetze<TEinzelmeldung>(p.EMeldung);
    schwimmer[1].Vorname = QStringLiteral("Max;Moritz");
    ErsetzeDatei(p.EMeldung, p.EMeldungTmp, schwimmer);
    QCOMPARE(Starte(Cli(), {"export", Ordner(), "--declarations-confirmed", "--no-print", "--language", "E"}, &aus,
                    &fehler),
             1);
    QVERIFY(aus.isEmpty());
    const QStringList zeilen = Zeilen(fehler);
    QCOMPARE(zeilen.size(), 1);
    QVERIFY2(zeilen[0].contains("Max;Moritz") && zeilen[0].contains("entry file cannot hold"), qPrintable(zeilen[0]));
    QCOMPARE(Ordnerinhalt(Ordner() + "/Export"), QStringList{QFileInfo(archiv).fileName()});
    QCOMPARE(LeseBytes(archiv), vorher);
  }
};

QEL_KERNTEST_MAIN(TestPruefCli)
#include "test_pruefcli.moc"
