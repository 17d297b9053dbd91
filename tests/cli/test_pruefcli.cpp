#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "Testwettkampf.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Saetze.h"
#include "kern/data/Satzdatei.h"

namespace {
QString Cli() { return qEnvironmentVariable("QEL_BIN") + "/qel-transfer-cli"; }
QStringList Zeilen(const QByteArray& text) { return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts); }
}  // namespace

// qel-transfer-cli check: the findings for scripts, and the export that refuses errors.
class TestPruefCli : public QObject {
  Q_OBJECT
  QTemporaryDir m_Dir;
  QString Ordner() const { return m_Dir.path() + "/wk"; }
  void KeinVerein() {
    const QString verein = FindeDatei(Ordner(), QStringLiteral("m_Verein.dat"));
    SchreibeBytes(verein, LeseBytes(verein).left(380));
  }
  // Sets one byte of a record of a file of the generated competition.
  void SetzeByte(const char* datei, int satzlaenge, int satz, int offset, char wert) {
    const QString pfad = FindeDatei(Ordner(), QLatin1String(datei));
    QByteArray b = LeseBytes(pfad);
    b[satzlaenge * satz + offset] = wert;
    SchreibeBytes(pfad, b);
  }
  // The generated official loses his group: a warning.
  void OhneGruppe() { SetzeByte("Kari.Dat", 288, 1, 31, 0); }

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
    QCOMPARE(Starte(Cli(), {"check", Ordner()}, &aus, &fehler), 0);
    QVERIFY(aus.isEmpty());

    OhneGruppe();
    QCOMPARE(Starte(Cli(), {"check", Ordner(), "--language", "E"}, &aus, &fehler), 1);
    QCOMPARE(Zeilen(aus), QStringList{"Warning: Kampfrichter 1: The official has no group. Please choose a group in "
                                      "the officials dialog."});
    QVERIFY(fehler.isEmpty());

    KeinVerein();
    QCOMPARE(Starte(Cli(), {"check", Ordner()}, &aus, &fehler), 3);
    QCOMPARE(Zeilen(aus).size(), 2);
    QVERIFY(
        Zeilen(aus).contains(QStringLiteral("Fehler: m_Verein.dat: Es sind noch keine Vereinsdaten gespeichert. "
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

  // The export refuses to run while the check finds errors, names each and makes
  // nothing: an entry the entry dialog would refuse, a team number the entry file
  // cannot hold whole.
  void ExportVerweigertFehler_data() {
    QTest::addColumn<int>("datei");  // 0 the club file, 1 the swimmers, 2 the teams
    QTest::addColumn<QString>("zeile");
    QTest::newRow("no entering club") << 0 << "qel-transfer-cli: Error: m_Verein.dat: No data of the entering club";
    QTest::newRow("female swimmer, women's events, now male")
        << 1 << "qel-transfer-cli: Error: Muster1, Max (1991): Event 2 no longer fits the sex";
    QTest::newRow("team 12")
        << 2 << "qel-transfer-cli: Error: team 12, Jugend A, male: The entry file (format 5) holds only";
  }
  void ExportVerweigertFehler() {
    QFETCH(int, datei);
    QFETCH(QString, zeile);
    if (datei == 0) KeinVerein();
    if (datei == 1) SetzeByte("EMeldung.Dat", 306, 1, 85, 'M');
    if (datei == 2) SetzeByte("SMeldung.Dat", 245, 1, 2, 12);
    OhneGruppe();
    QByteArray aus, fehler;
    QCOMPARE(
        Starte(Cli(), {"export", Ordner(), "--declarations-confirmed", "--no-print", "--language", "E"}, &aus, &fehler),
        1);
    QVERIFY(aus.isEmpty());
    const QStringList zeilen = Zeilen(fehler);
    QCOMPARE(zeilen.size(), datei == 1 ? 3 : 2);  // the swimmer's two entries, the official's warning
    QVERIFY2(zeilen[0].startsWith(zeile), qPrintable(zeilen[0]));
    QVERIFY(zeilen.last().startsWith("qel-transfer-cli: Warning: Kampfrichter 1: "));
    QVERIFY(!QFileInfo::exists(Ordner() + "/Export"));
  }

  // A run that succeeds prints the check's warnings on standard error, one line
  // each; standard output holds only the archive's path.
  void ExportNenntHinweise() {
    OhneGruppe();
    QByteArray aus, fehler;
    QCOMPARE(
        Starte(Cli(), {"export", Ordner(), "--declarations-confirmed", "--no-print", "--language", "E"}, &aus, &fehler),
        0);
    QCOMPARE(Zeilen(aus).size(), 1);
    QVERIFY(aus.endsWith(".Zip\n"));
    QCOMPARE(Zeilen(fehler), QStringList{"qel-transfer-cli: Warning: Kampfrichter 1: The official has no group. "
                                         "Please choose a group in the officials dialog."});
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
    QCOMPARE(
        Starte(Cli(), {"export", Ordner(), "--declarations-confirmed", "--no-print", "--language", "E"}, &aus, &fehler),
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
