/*
 * Checks the lines of the chooser from both ends: how a swimmer or team becomes a line, and how
 * text and record number are taken out of it again. A line is the visible text, a run of blanks, a
 * tab and the record number. The later tests read whole files and look at order, at the records
 * left out and at the error raised when a record's number does not fit its position. The language
 * is global and decides the wording, so init sets it before each test.
 */
#include <QTest>

#include "kern/common/Sprache.h"
#include "Testumgebung.h"
#include "Wettkampfordner.h"
#include "kern/data/DateiFehler.h"
#include "kern/entries/Auswahlzeilen.h"

namespace {

// The run between visible text and tab: 68 blanks for a swimmer, 80 for a team, whatever the
// length of the text.
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Takes the whole lines, so anything behind the visible text would fail the comparison too.
QStringList Zeilen(const QList<Auswahlzeile>& liste) {
  QStringList z;
  for (const Auswahlzeile& a : liste) z.append(a.Zeile);
  return z;
}

}  // namespace

class TestAuswahlzeilen : public QObject {
  Q_OBJECT

 private slots:
  void init() { Programm::Sprache = 'D'; }

  void einzel_data() {
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("sichtbar");
    QTest::addColumn<QString>("zusatz");
    QTest::addColumn<QString>("rufname");
    QTest::newRow("no suffix") << "Hans"
                               << " Meier, Hans"
                               << ""
                               << "Hans";
    QTest::newRow("von#Hans") << "von#Hans"
                              << " Meier, Hans, von"
                              << "von"
                              << "Hans";
    // The last "#" separates the first name; earlier ones are dropped from the suffix, so "a#b"
    // becomes "ab".
    QTest::newRow("a#b#Hans") << "a#b#Hans"
                              << " Meier, Hans, ab"
                              << "ab"
                              << "Hans";
    // TeileVorname hands the suffix back with its blanks, and only the line trims it: " van der "
    // is shown as "van der".
    QTest::newRow("blanks round the suffix") << " van der #Anna"
                                             << " Meier, Anna, van der"
                                             << " van der "
                                             << "Anna";
    // An empty first name keeps its place between the commas, so that "von" is not read as the
    // first name.
    QTest::newRow("suffix only") << "von#"
                                 << " Meier, , von"
                                 << "von"
                                 << "";
    // With nothing before the "#" there is no third part and no trailing comma.
    QTest::newRow("empty suffix") << "#Hans"
                                  << " Meier, Hans"
                                  << ""
                                  << "Hans";
  }
  void einzel() {
    QFETCH(QString, vorname);
    QFETCH(QString, sichtbar);
    QFETCH(QString, zusatz);
    QFETCH(QString, rufname);
    TEinzelmeldung s;
    s.Familienname = QStringLiteral("Meier");
    s.Vorname = vorname;
    const QString zeile = ZeileEinzel(s, 7);
    QCOMPARE(zeile, sichtbar + Blanks(68) + "\t7");
    QCOMPARE(SichtbareZeile(zeile), sichtbar);
    // The number read back is the one given to ZeileEinzel; the record's own Satznummer was not
    // set here.
    QCOMPARE(SatznummerAusZeile(zeile), qint64(7));
    const Namensteile teile = TeileVorname(vorname);
    QCOMPARE(teile.Zusatz, zusatz);
    QCOMPARE(teile.Vorname, rufname);
  }

  void staffel_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<char>("geschlecht");
    QTest::addColumn<QString>("sichtbar");
    QTest::newRow("D M") << 'D' << 'M' << " Mannschaft 12, Jugend A, männlich";
    QTest::newRow("D W") << 'D' << 'W' << " Mannschaft 12, Jugend A, weiblich";
    QTest::newRow("E X") << 'E' << 'X' << " Team 12, Jugend A, mixed";
    QTest::newRow("F W") << 'F' << 'W' << QString::fromUtf8(" Équipe 12, Jugend A, féminin");
    QTest::newRow("F M") << 'F' << 'M' << " Équipe 12, Jugend A, masculin";
    // as in the check's and the overview's team names
    QTest::newRow("other letter") << 'D' << 'Q' << " Mannschaft 12, Jugend A, mixed";
  }
  void staffel() {
    QFETCH(char, sprache);
    QFETCH(char, geschlecht);
    QFETCH(QString, sichtbar);
    Programm::Sprache = sprache;
    TStaffelmeldung s;
    s.StaffelNummer = 12;
    s.Altersklasse = QStringLiteral("Jugend A");
    s.Geschlecht = geschlecht;
    // The number behind the tab is the record number 3, not the team number 12 in the text.
    QCOMPARE(ZeileStaffel(s, 3), sichtbar + Blanks(80) + "\t3");
  }

  // A tab pasted into a name before names were checked must not decide the record.
  void nummerNachDemLetztenTab_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<qint64>("nummer");
    QTest::addColumn<QString>("sichtbar");
    // Without a tab the whole line is visible and the number is 0, the position of the new-name
    // line.
    QTest::newRow("new-name line") << " ### neuer Name ###" << qint64(0) << " ### neuer Name ###";
    QTest::newRow("plain") << " Meier, Anna" + Blanks(68) + "\t12" << qint64(12) << " Meier, Anna";
    // Cutting at the first tab would leave "Anna, Eva" where the number is expected; the last one
    // gives 5, and the inner tab stays visible.
    QTest::newRow("tab in the name") << " Meier\tAnna, Eva" + Blanks(68) + "\t5" << qint64(5) << " Meier\tAnna, Eva";
    QTest::newRow("no number") << " Meier, Anna\t" << qint64(0) << " Meier, Anna";
  }
  void nummerNachDemLetztenTab() {
    QFETCH(QString, zeile);
    QFETCH(qint64, nummer);
    QFETCH(QString, sichtbar);
    QCOMPARE(SatznummerAusZeile(zeile), nummer);
    QCOMPARE(SichtbareZeile(zeile), sichtbar);
  }

  // A folder without swimmers or teams still gives one line, so a new name can be chosen. It ends
  // after its text, with no blanks, tab or number.
  void nurVorlage() {
    Meldeordner o({});
    Programm::Sprache = 'E';
    const QList<Auswahlzeile> e = LeseAuswahlEinzel(o.Pfad("EMeldung.Dat"));
    QCOMPARE(e.size(), 1);
    QCOMPARE(e[0].Zeile, QStringLiteral(" ### new name ###"));
    QCOMPARE(e[0].Position, qint64(0));
    QCOMPARE(Zeilen(LeseAuswahlStaffel(o.Pfad("SMeldung.Dat"))), QStringList{" ### new name ###"});
  }

  // Sorted without regard to case; marked records left out; the new-name line first
  // even where a name sorts above it; each line keeps the position it was read from.
  void sortiert() {
    TEinzelmeldung geloescht = VorlageEinzel(false);
    // A record number of -1 marks the record as deleted. It keeps its place in the file, so the
    // swimmers behind it stand at positions 4 to 6.
    geloescht.Satznummer = -1;
    Meldeordner o({}, {Schwimmer(1, "meier", "Anna", "2008", 'W'), Schwimmer(2, "Abel", "Jan", "2009", 'M'), geloescht,
                       Schwimmer(4, "'t Hooft", "Kees", "2010", 'M'), Schwimmer(5, "Meier", "anna", "2008", 'W'),
                       Schwimmer(6, "Müller", "Eva", "2011", 'W')});
    const QList<Auswahlzeile> liste = LeseAuswahlEinzel(o.Pfad("EMeldung.Dat"));
    QStringList sichtbar;
    QList<qint64> positionen;
    for (const Auswahlzeile& a : liste) {
      sichtbar.append(SichtbareZeile(a.Zeile));
      positionen.append(a.Position);
      // The number in the line and the position beside it are two ways to the same record and must
      // agree.
      QCOMPARE(SatznummerAusZeile(a.Zeile), a.Position);
    }
    QCOMPARE(sichtbar.first(), QStringLiteral(" ### neuer Name ###"));
    QCOMPARE(positionen.first(), qint64(0));
    // Five swimmers that are not marked, and the new-name line.
    QCOMPARE(sichtbar.size(), 6);
    const QStringList namen = sichtbar.mid(1);
    // the apostrophe and the case decide nothing against the letters
    QCOMPARE(namen.indexOf(" Abel, Jan") < namen.indexOf(" meier, Anna"), true);
    // indexOf gives -1 for a missing name, and -1 next to 0 would pass the distance check that
    // follows.
    QCOMPARE(namen.indexOf(" Meier, anna") >= 0 && namen.indexOf(" meier, Anna") >= 0, true);
    // The two differ only in case: they must be neighbours, but which comes first is left open.
    QCOMPARE(qAbs(namen.indexOf(" Meier, anna") - namen.indexOf(" meier, Anna")), 1);
    QCOMPARE(namen.indexOf(" meier, Anna") < namen.indexOf(" Müller, Eva"), true);
    QVERIFY(!positionen.contains(3));
  }

  void beschaedigt_data() {
    QTest::addColumn<int>("satznummer");
    QTest::newRow("number of another position") << 3;
    QTest::newRow("beyond the file") << 40;
  }
  void beschaedigt() {
    QFETCH(int, satznummer);
    // The bad number stands at position 2 among the swimmers and at position 1 among the teams, so
    // one row serves both files.
    Meldeordner o({}, {Schwimmer(1, "Abel", "Jan", "2009", 'M'), Schwimmer(satznummer, "Meier", "Anna", "2008", 'W')},
                  {Staffel(satznummer, 1, "Jugend A", 'M')});
    for (const QString& datei : {QStringLiteral("EMeldung.Dat"), QStringLiteral("SMeldung.Dat")}) {
      try {
        datei.startsWith('E') ? LeseAuswahlEinzel(o.ordner.filePath(datei))
                              : LeseAuswahlStaffel(o.ordner.filePath(datei));
        // Reached only when the reading did not throw; QFAIL then ends the test function.
        QFAIL("no error");
      } catch (const DateiFehler& f) {
        QCOMPARE(f.Datei(), o.ordner.filePath(datei));
        QCOMPARE(f.Vorgang(), DateiFehler::Operation::Beschaedigt);
        // The reason must name the number found in the record, so that the damaged record can be
        // looked up.
        QVERIFY2(f.Grund('D').contains(QString::number(satznummer)), qPrintable(f.Grund('D')));
      }
    }
  }
};

QEL_KERNTEST_MAIN(TestAuswahlzeilen)
#include "test_auswahlzeilen.moc"
