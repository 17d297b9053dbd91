// qel-transfer-cli best-times: result lists into the club's store, the folder's empty
// entry times from it, one line per slot, the exit status, and that a dry run or an
// error writes nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "Wettkampfordner.h"
#include "kern/lenex/Lenexergebnisse.h"

namespace {
QString Cli() { return qEnvironmentVariable("QEL_BIN") + "/qel-transfer-cli"; }
QString Probe(const char* name) { return DsvProbe(QString::fromUtf8(name)); }
// Where the desktop program keeps the store: its data folder under XDG_DATA_HOME.
QString Speicher() { return qEnvironmentVariable("XDG_DATA_HOME") + "/QEL-Transfer/Bestzeiten.txt"; }
const QString Dresden = Probe("erg/sh-real-dsc-2026-07-01-Dresden-Pr.dsv7");

// The club Dresdner SC 1898 (3332) entering Thiele, Lina (with her DSV-ID) in 50 m
// butterfly (empty), 200 m backstroke (typed) and 100 m freestyle (empty, never swum
// in the list), and Jung, Mats (no ID) in 50 m freestyle (empty).
struct Ordner : Meldeordner {
  explicit Ordner(Belegung lina = {{1, " 0:00,00"}, {2, " 3:30,00"}, {3, " 0:00,00"}})
      : Meldeordner({Wettkampf("1", "50 m Schmetterling", 1, "01.12.2026", 'W'),
                     Wettkampf("2", "200 m Rücken", 1, "01.12.2026", 'W'),
                     Wettkampf("3", "100 m Freistil", 1, "01.12.2026", 'W'),
                     Wettkampf("4", "50 m Freistil", 1, "01.12.2026", 'M')},
                    {Schwimmer("Thiele", "Lina", "436195", "2016", 'W', lina),
                     Schwimmer("Jung", "Mats", "", "2016", 'M', {{4, " 0:00,00"}})}) {
    ErsetzeDatei(Pfad("m_Verein.dat"), Pfad("m_Verein.neu"),
                 QList<TVerein>{Verein("Ausrichter", "#12", "1111"), Verein("Dresdner SC 1898", "#12", "3332")});
  }
  QString Meldezeit(int schwimmer, int slot) const {
    return LeseSatz<TEinzelmeldung>(Pfad("EMeldung.Dat"), schwimmer).Meldungen[slot].Meldezeit;
  }
};

const QByteArray Mark = " \xc2\xb7 other pool";
}  // namespace

class TestBestzeitcli : public QObject {
  Q_OBJECT

 private slots:
  void init() { QFile::remove(Speicher()); }

  // The same lines with and without --dry-run; only the real run writes the store and the times.
  void fuellen_data() {
    QTest::addColumn<bool>("probe");
    QTest::newRow("writes") << false;
    QTest::newRow("dry run") << true;
  }
  void fuellen() {
    QEL_BRAUCHT_DSV_PROBEN();
    QFETCH(bool, probe);
    Ordner o;
    const QByteArray vorher = LeseBytes(o.Pfad("EMeldung.Dat"));
    QStringList argumente{"best-times", o.ordner.path(), "--from-results", Dresden, "--language", "E"};
    if (probe) argumente << "--dry-run";
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), argumente, &aus, &fehler), 1);
    QByteArray erwartet =
        Dresden.toUtf8() +
        ": 12 new results of the club\n"
        "Thiele, Lina (2016), event 1 50 m Schmetterling: filled: 0:38,62 (50 m) 01.07.2026 \"Letzte Chance\"" +
        Mark +
        "\n"
        "Thiele, Lina (2016), event 2 200 m R\xc3\xbc"
        "cken: kept: 3:30,00 (best time 3:16,84 (50 m) 01.07.2026 \"Letzte Chance\"" +
        Mark +
        ")\n"
        "Thiele, Lina (2016), event 3 100 m Freistil: no best time\n"
        "Jung, Mats (2016), event 4 50 m Freistil: filled: 0:38,86 (50 m) 01.07.2026 \"Letzte Chance\"" +
        Mark + " \xc2\xb7 by name\n";
    if (probe) erwartet += "dry run: nothing written\n";
    QCOMPARE(aus, erwartet);
    QCOMPARE(fehler, QByteArray());
    if (probe) {
      QCOMPARE(LeseBytes(o.Pfad("EMeldung.Dat")), vorher);
      QVERIFY(!QFile::exists(Speicher()));
      return;
    }
    QCOMPARE(o.Meldezeit(1, 0), QString(" 0:38,62"));
    QCOMPARE(o.Meldezeit(1, 1), QString(" 3:30,00"));
    QCOMPARE(o.Meldezeit(1, 2), QString(" 0:00,00"));
    QCOMPARE(o.Meldezeit(2, 0), QString(" 0:38,86"));
    QCOMPARE(LeseBytes(Speicher()).count('\n'), 13);  // the first line and the club's 12 results
  }

  // A second run takes the results from the store; a list read again adds nothing;
  // --overwrite lists the typed time it replaces; the meet definition's pool needs no mark.
  void ueberschreibenAusDemSpeicher() {
    QEL_BRAUCHT_DSV_PROBEN();
    Ordner o;
    QCOMPARE(Starte(Cli(), {"best-times", o.ordner.path(), "--from-results", Dresden}), 1);
    QFile::copy(Probe("wkdl/sh-real-dsc-2026-07-01-dresden-wk.dsv7"), o.Pfad("Ausschreibung.dsv7"));
    QByteArray aus;
    QCOMPARE(Starte(Cli(), {"best-times", o.ordner.path(), "--overwrite", "--from-results", Dresden, "--language", "E"},
                    &aus),
             1);
    QCOMPARE(
        aus,
        Dresden.toUtf8() +
            ": 0 new results of the club\n"
            "Thiele, Lina (2016), event 1 50 m Schmetterling: kept: 0:38,62 (best time 0:38,62 (50 m) 01.07.2026 \"Letzte Chance\")\n"
            "Thiele, Lina (2016), event 2 200 m R\xc3\xbc"
            "cken: replaced: 3:30,00 by 3:16,84 (50 m) 01.07.2026 \"Letzte Chance\"\n"
            "Thiele, Lina (2016), event 3 100 m Freistil: no best time\n"
            "Jung, Mats (2016), event 4 50 m Freistil: kept: 0:38,86 (best time 0:38,86 (50 m) 01.07.2026 \"Letzte Chance\" \xc2\xb7 by name)\n");
    QCOMPARE(o.Meldezeit(1, 1), QString(" 3:16,84"));
  }

  // One --from-results takes every file up to the next option, as a shell pattern hands them over.
  void mehrereListen() {
    QEL_BRAUCHT_DSV_PROBEN();
    Ordner o;
    QTemporaryDir listen;
    QVERIFY(QFile::copy(Dresden, listen.filePath("a.dsv7")));
    QVERIFY(QFile::copy(Dresden, listen.filePath("b.dsv7")));
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(),
                    {"best-times", o.ordner.path(), "--from-results", listen.filePath("a.dsv7"),
                     listen.filePath("b.dsv7"), "--language", "E", "--dry-run"},
                    &aus, &fehler),
             1);
    QCOMPARE(fehler, QByteArray());
    QVERIFY2(aus.startsWith(listen.filePath("a.dsv7").toUtf8() + ": 12 new results of the club\n" +
                            listen.filePath("b.dsv7").toUtf8() + ": 0 new results of the club\n"),
             aus.constData());
    QByteArray hilfe;
    QCOMPARE(Starte(Cli(), {"best-times", "--help", "--language", "E"}, &hilfe), 0);
    QVERIFY2(hilfe.contains("every word up to the next option"), hilfe.constData());
  }

  // A Lenex results file fills the same way; a disqualification is no time.
  void lenexErgebnisse() {
    Ordner o;
    SchreibeBytes(o.Pfad("Ergebnisse.lef"), LinasLenexErgebnisse());
    QByteArray aus;
    QCOMPARE(
        Starte(Cli(), {"best-times", o.ordner.path(), "--from-results", o.Pfad("Ergebnisse.lef"), "--language", "E"},
               &aus),
        1);
    QVERIFY2(aus.contains("Ergebnisse.lef: 1 new results of the club\n"), aus.constData());
    QCOMPARE(o.Meldezeit(1, 0), QString(" 0:37,05"));
    QCOMPARE(o.Meldezeit(1, 1), QString(" 3:30,00"));
  }

  void alleGefuellt() {
    QEL_BRAUCHT_DSV_PROBEN();
    Ordner o({{1, " 0:00,00"}});
    QCOMPARE(Starte(Cli(), {"best-times", o.ordner.path(), "--from-results", Dresden}), 0);
    QCOMPARE(o.Meldezeit(1, 0), QString(" 0:38,62"));
  }

  // What cannot be written is found before anything is: an entry file without a write
  // bit leaves the store unmade; a store without one, or one not in UTF-8, is left as
  // it was (with its rights) and so are the entries.
  void nichtsGeschrieben_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QByteArray>("meldung");
    QTest::newRow("entry file write-protected") << "emeldung" << QByteArray("EMeldung.Dat");
    QTest::newRow("store write-protected") << "speicher" << QByteArray("write-protected");
    QTest::newRow("store not UTF-8") << "latin1" << QByteArray("UTF-8");
  }
  void nichtsGeschrieben() {
    QEL_BRAUCHT_DSV_PROBEN();
    QFETCH(QString, fall);
    QFETCH(QByteArray, meldung);
    Ordner o;
    const QByteArray vorher = LeseBytes(o.Pfad("EMeldung.Dat"));
    const QByteArray speicher = fall == "latin1"
                                    ? QByteArray(
                                          "QEL-Transfer Bestzeiten 1\n0\tM\xfcller\tLea\t2015\tW\t50\tS"
                                          "\tGL\t25\t01.07.2026\t00:00:40,00\tM\tLeipzig\t1\tE\tDSC\t3332\n")
                                    : QByteArray("QEL-Transfer Bestzeiten 1\n");
    if (fall != "emeldung") {
      QVERIFY(QDir().mkpath(QFileInfo(Speicher()).path()));
      SchreibeBytes(Speicher(), speicher);
    }
    if (fall == "speicher") QVERIFY(QFile::setPermissions(Speicher(), QFile::ReadOwner | QFile::ReadOther));
    if (fall == "emeldung") QVERIFY(QFile::setPermissions(o.Pfad("EMeldung.Dat"), QFile::ReadOwner | QFile::ReadOther));
    QByteArray fehler;
    QCOMPARE(
        Starte(Cli(), {"best-times", o.ordner.path(), "--from-results", Dresden, "--language", "E"}, nullptr, &fehler),
        2);
    QVERIFY2(fehler.contains(meldung), fehler.constData());
    QCOMPARE(LeseBytes(o.Pfad("EMeldung.Dat")), vorher);
    if (fall == "emeldung") {
      QVERIFY(!QFile::exists(Speicher()));
    } else {
      QCOMPARE(LeseBytes(Speicher()), speicher);
      QCOMPARE(bool(QFileInfo(Speicher()).permissions() & QFile::WriteOwner), fall != "speicher");
      QVERIFY(QFile::setPermissions(Speicher(), QFile::ReadOwner | QFile::WriteOwner));
    }
  }

  // Wrong usage and unreadable lists: exit 2, one line on stderr, nothing written.
  void fehler_data() {
    QTest::addColumn<QStringList>("argumente");  // FOLDER stands for the folder
    QTest::addColumn<QByteArray>("meldung");
    QTest::newRow("no folder") << QStringList{"--from-results", Dresden}
                               << QByteArray("exactly one competition FOLDER");
    QTest::newRow("unknown option") << QStringList{"FOLDER", "--fast"} << QByteArray("--fast");
    QTest::newRow("a meet definition") << QStringList{"FOLDER", "--from-results", Dresden, "--from-results",
                                                      Probe("wkdl/sh-real-dsc-2026-07-01-dresden-wk.dsv7")}
                                       << QByteArray("no result list");
    QTest::newRow("a missing list") << QStringList{"FOLDER", "--from-results", Dresden, "--from-results",
                                                   "/nonexistent/x.dsv7"}
                                    << QByteArray("x.dsv7");
    QTest::newRow("a meet definition among several")
        << QStringList{"FOLDER", "--from-results", Dresden, Probe("wkdl/sh-real-dsc-2026-07-01-dresden-wk.dsv7"),
                       "--overwrite"}
        << QByteArray("no result list");
    QTest::newRow("a missing one among several")
        << QStringList{"FOLDER", "--from-results=" + Dresden, "/nonexistent/y.dsv7"} << QByteArray("y.dsv7");
    QTest::newRow("a folder after the lists")
        << QStringList{"--from-results", Dresden, "FOLDER"} << QByteArray("exactly one competition FOLDER");
    QTest::newRow("wrong language") << QStringList{"FOLDER", "--language", "X"} << QByteArray("--language");
  }
  void fehler() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, meldung);
    if (argumente.join(QLatin1Char(' ')).contains(Dresden)) QEL_BRAUCHT_DSV_PROBEN();
    Ordner o;
    const QByteArray vorher = LeseBytes(o.Pfad("EMeldung.Dat"));
    argumente.replaceInStrings(QRegularExpression("^FOLDER$"), o.ordner.path());
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), QStringList{"best-times", "--language", "E"} + argumente, &aus, &fehler), 2);
    QVERIFY2(fehler.contains(meldung), fehler.constData());
    QVERIFY2(fehler.trimmed().split('\n').last().startsWith("qel-transfer-cli best-times: "), fehler.constData());
    QCOMPARE(LeseBytes(o.Pfad("EMeldung.Dat")), vorher);
    QVERIFY(!QFile::exists(Speicher()));
  }
};

QEL_KERNTEST_MAIN(TestBestzeitcli)
#include "test_bestzeitcli.moc"
