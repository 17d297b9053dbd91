// qel-transfer-cli import-swimmers: what it prints per row, its exit status, and
// that a dry run or a file error writes nothing.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "Zweitprozess.h"
#include "Wettkampfbeschreibung.h"

namespace {
QString Cli() { return qEnvironmentVariable("QEL_BIN") + "/qel-transfer-cli"; }
}  // namespace

class TestSchwimmerimport : public QObject {
  Q_OBJECT
  QTemporaryDir m_Dir;
  QString Alt() const { return m_Dir.path() + "/alt"; }
  QString Neu() const { return m_Dir.path() + "/neu"; }
  QString Liste() const { return m_Dir.path() + "/liste.csv"; }

 private slots:
  void init() {
    QDir(Alt()).removeRecursively();
    QDir(Neu()).removeRecursively();
    const QString demo = qEnvironmentVariable("QEL_QUELLE") + "/demo/";
    ErstelleWettkampf(LeseBeschreibung(demo + "demo-mit-meldungen.json"), Alt());
    ErstelleWettkampf(LeseBeschreibung(demo + "demo-mit-meldungen.json"), Neu());
    SchreibeBytes(Liste(), "Nachname;Vorname;Jahrgang;Geschlecht\r\n"
                         "Meier;Anna;2008;W\r\nOtt;Max;08;M\r\nOtt;Max;2007;m\r\n");
  }

  // Each row once, in file order; a refused row gives 1 and the good ones are added.
  void Csv_data() {
    QTest::addColumn<bool>("probe");
    QTest::newRow("schreibt") << false;
    QTest::newRow("Probelauf") << true;
  }
  void Csv() {
    QFETCH(bool, probe);
    const QByteArray vorher = LeseBytes(Neu() + "/EMeldung.Dat");
    QStringList argumente{"import-swimmers", Neu(), "--from-csv", Liste(), "--language", "E"};
    if (probe) argumente << "--dry-run";
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), argumente, &aus, &fehler), 1);
    QByteArray erwartet = "line 2: already there: Meier, Anna (2008, W)\n"
                          "line 3: refused: The year of birth is not a four-digit year from 1900 to this year.\n"
                          "line 4: added: Ott, Max (2007, M)\n";
    if (probe) erwartet += "dry run: nothing written\n";
    QCOMPARE(aus, erwartet);
    QCOMPARE(fehler, QByteArray());
    const QByteArray nachher = LeseBytes(Neu() + "/EMeldung.Dat");
    if (probe) {
      QCOMPARE(nachher, vorher);
    } else {
      QCOMPARE(nachher.size(), vorher.size() + 306);
      QVERIFY(nachher.contains(QByteArray("\x03Ott", 4)));
    }
  }

  // A UTF-8 list with one row saved in Windows-1252: that row is refused with its
  // line, the others come in as UTF-8 (and are stored in the entry file's 1252).
  void Utf8MitFremderZeile() {
    SchreibeBytes(Liste(), "Nachname;Vorname;Jahrgang;Geschlecht\r\n"
                           "M\xC3\xBCller;J\xC3\xBCrgen;2008;M\r\nM\xFCller;Anna;2009;W\r\n");
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"import-swimmers", Neu(), "--from-csv", Liste(), "--language", "E"}, &aus, &fehler), 1);
    QCOMPARE(QString::fromUtf8(aus), QStringLiteral("line 2: added: Müller, Jürgen (2008, M)\n"
                                                    "line 3: refused: The row is not written in UTF-8 as the rest of the "
                                                    "file is (perhaps pasted from another list). Please correct the row.\n"));
    QVERIFY(LeseBytes(Neu() + "/EMeldung.Dat").contains(QByteArray("\x06M\xFCller\x00", 8)));
  }

  // The same folder's swimmers are all there already; the earlier folder is only read.
  void Ordner() {
    const QByteArray vorher = LeseBytes(Neu() + "/EMeldung.Dat");
    const QStringList altVorher = Ordnerinhalt(Alt());
    const QByteArray altBytes = LeseBytes(Alt() + "/EMeldung.Dat");
    QByteArray aus;
    QCOMPARE(Starte(Cli(), {"import-swimmers", Neu(), "--from-folder", Alt(), "--language", "E"}, &aus), 0);
    QCOMPARE(aus.count("already there: "), 8);
    QVERIFY(aus.contains("already there: Beethoven, Ludwig, van (2011, M)\n"));
    QCOMPARE(LeseBytes(Neu() + "/EMeldung.Dat"), vorher);
    QCOMPARE(Ordnerinhalt(Alt()), altVorher);
    QCOMPARE(LeseBytes(Alt() + "/EMeldung.Dat"), altBytes);
  }

  // While the desktop program works in the folder, the import is refused and adds nothing.
  void ZweiterSchreiberAbgewiesen() {
    const QByteArray vorher = LeseBytes(Neu() + "/EMeldung.Dat");
    Zweitprozess programm;
    QVERIFY(programm.Starte(Neu()));
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), {"import-swimmers", Neu(), "--from-csv", Liste(), "--language", "E"}, &aus, &fehler), 2);
    QVERIFY2(fehler.contains("Another QEL-Transfer (the program or a command) is working in the competition folder"),
             fehler.constData());
    QCOMPARE(LeseBytes(Neu() + "/EMeldung.Dat"), vorher);
  }

  // Wrong usage and file errors give 2 and add nothing.
  void Fehler_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("keine Quelle") << QStringList{} << QByteArray("give either --from-folder DIR or --from-csv FILE");
    QTest::newRow("zwei Quellen") << QStringList{"--from-folder", "x", "--from-csv", "y"}
                                  << QByteArray("give either --from-folder DIR or --from-csv FILE");
    QTest::newRow("beschädigte Meldedatei") << QStringList{"--from-folder", "@alt"} << QByteArray("EMeldung.Dat");
    QTest::newRow("fehlende Liste") << QStringList{"--from-csv", "@fehlt.csv"} << QByteArray("fehlt.csv");
    QTest::newRow("Liste ohne Kopfzeile") << QStringList{"--from-csv", "@ohne.csv"}
                                          << QByteArray("does not name the columns");
  }
  void Fehler() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, text);
    SchreibeBytes(Alt() + "/EMeldung.Dat", LeseBytes(Alt() + "/EMeldung.Dat") + "x");
    SchreibeBytes(m_Dir.path() + "/ohne.csv", "Meier;Anna;2008;W\n");
    for (QString& a : argumente)
      if (a.startsWith('@')) a = m_Dir.path() + '/' + a.mid(1);
    const QByteArray vorher = LeseBytes(Neu() + "/EMeldung.Dat");
    QByteArray aus, fehler;
    QCOMPARE(Starte(Cli(), QStringList{"import-swimmers", Neu(), "--language", "E"} + argumente, &aus, &fehler), 2);
    QCOMPARE(aus, QByteArray());
    QVERIFY2(fehler.contains(text), fehler.constData());
    QCOMPARE(LeseBytes(Neu() + "/EMeldung.Dat"), vorher);
  }
};

QEL_KERNTEST_MAIN(TestSchwimmerimport)
#include "test_schwimmerimport.moc"
