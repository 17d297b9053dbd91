// The check's warnings from the kept meet definition: qualifying times, classes, the deadline.
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "kern/common/Zeiten.h"
#include "kern/output/Wettkampfmodell.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Satzdatei.h"
#include "kern/dsv/Ausschreibungsimport.h"
#include "kern/export/Ausschreibungspruefung.h"
#include "kern/lenex/Lenexausschreibung.h"

namespace {

// Event 1 is for women born 2010 to 2012 with a qualifying time of 1:15,00. Event 2 has the
// classes AK 30 to AK 40 for men, but a qualifying time for AK 30 alone. Event 3 has neither
// classes nor times. Entries close on 01.09.2026 at 18:00. The expected findings below rest on
// these values.
const QByteArray Definition =
    "FORMAT:Wettkampfdefinitionsliste;8;\n"
    "ERZEUGER:Hand;1;hand@example.org;\n"
    "VERANSTALTUNG:Herbstpokal;Köln;25;AUTOMATISCH;\n"
    "VERANSTALTUNGSORT:Bad;;;Köln;GER;;;;\n"
    "AUSSCHREIBUNGIMNETZ:;\n"
    "VERANSTALTER:SV Köln;\n"
    "AUSRICHTER:SV Köln 1900;Rhein, Lena;;;;;;;info@example.org;\n"
    "MELDEADRESSE:Rhein, Lena;;;;;;;meldung@example.org;\n"
    "MELDESCHLUSS:01.09.2026;18:00;\n"
    "ABSCHNITT:1;12.09.2026;;;09:00;N;\n"
    "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\n"
    "WETTKAMPF:2;E;1;;50;S;GL;M;MS;;;\n"
    "WETTKAMPF:3;E;1;;50;B;GL;X;SW;;;\n"
    "WERTUNG:1;E;1;JG;2010;2012;W;Jahrgänge 2010-2012;\n"
    "WERTUNG:2;E;2;AK;30;40;;AK 30 bis 40;\n"
    "PFLICHTZEIT:1;E;JG;2010;2012;00:01:15,00;W;\n"
    "PFLICHTZEIT:2;E;AK;30;30;00:00:35,00;M;\n"
    "MELDEGELD:Einzelmeldegeld;4,00;;\n"
    "DATEIENDE\n";

// Wettkampf is the event's index in the meet. The pointers own nothing, so the texts must live
// until LegeAn has returned.
struct Schwimmer {
  const char* Name;
  const char* Jahrgang;
  char Geschlecht;
  int Wettkampf;
  const char* Zeit;
};

// Puts each finding on one line as "file record | place | text", so a failed comparison shows the
// whole difference. A finding about the meet rather than an entry has record -1.
QStringList Zeilen(const QList<Befund>& befunde) {
  QStringList z;
  for (const Befund& b : befunde) z.append(b.Datei + " " + QString::number(b.Satz) + " | " + b.Ort + " | " + b.Text);
  return z;
}

// A folder of the meet definition above with these swimmers entered.
template <std::size_t N>
void LegeAn(const QString& ordner, const Schwimmer (&schwimmer)[N]) {
  // A failing QVERIFY leaves just this helper, which has to return void for it; the calling test
  // goes on.
  const Ausschreibungsimport i = Ausschreibungsimport::AusListe(DsvListe::AusBytes(Definition));
  QVERIFY(!i.HatFehler());
  QVERIFY(i.Schreibe(ordner));
  // Place 0 holds an untouched template record, so the first swimmer gets number 1.
  QList<TEinzelmeldung> saetze{VorlageEinzel(false)};
  for (const Schwimmer& s : schwimmer) {
    TEinzelmeldung m = VorlageEinzel(false);
    // The size before appending is the place the record is about to take, which keeps Satznummer
    // equal to its index in the file.
    m.Satznummer = static_cast<qint16>(saetze.size());
    m.Familienname = s.Name;
    m.Vorname = "Test";
    m.Jahrgang = s.Jahrgang;
    m.Geschlecht = s.Geschlecht;
    // Each swimmer has one entry, in the first slot; the other slots stay as the template has
    // them.
    m.Meldungen[0] = {static_cast<qint16>(s.Wettkampf), ZeitInSatz(s.Zeit, false)};
    saetze.append(m);
  }
  ErsetzeDatei(ordner + "/EMeldung.Dat", ordner + "/EMeldung.tmp", saetze);
}

// A Lenex invitation: deadline 20.04.2027 18:00, at most 2 entries per athlete, event 1
// for the years 2014-2015 with a qualifying time of 1:25,50 for girls, events 2 and 3 open.
const QByteArray Einladung =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<LENEX version=\"3.0\"><CONSTRUCTOR name=\"Hand\" version=\"1\"><CONTACT email=\"h@example.org\"/></CONSTRUCTOR>\n"
    "<MEETS><MEET name=\"Maipokal\" city=\"Bonn\" nation=\"GER\" course=\"LCM\" deadline=\"2027-04-20\" "
    "deadlinetime=\"18:00\" maxentriesathlete=\"2\">\n"
    "<AGEDATE type=\"YEAR\" value=\"2027-05-01\"/><CONTACT email=\"meldung@example.org\"/>\n"
    "<SESSIONS><SESSION number=\"1\" date=\"2027-05-01\"><EVENTS>\n"
    "<EVENT eventid=\"11\" number=\"1\" gender=\"F\"><SWIMSTYLE distance=\"100\" relaycount=\"1\" stroke=\"FREE\"/>"
    "<AGEGROUPS><AGEGROUP agegroupid=\"1\" agemin=\"12\" agemax=\"13\"/></AGEGROUPS>"
    "<TIMESTANDARDREFS><TIMESTANDARDREF timestandardlistid=\"4\"/></TIMESTANDARDREFS></EVENT>\n"
    "<EVENT eventid=\"12\" number=\"2\" gender=\"F\"><SWIMSTYLE distance=\"50\" relaycount=\"1\" stroke=\"BACK\"/></EVENT>\n"
    "<EVENT eventid=\"13\" number=\"3\" gender=\"F\"><SWIMSTYLE distance=\"50\" relaycount=\"1\" stroke=\"FLY\"/></EVENT>\n"
    "</EVENTS></SESSION></SESSIONS></MEET></MEETS>\n"
    "<TIMESTANDARDLISTS><TIMESTANDARDLIST timestandardlistid=\"4\" name=\"PZ\" course=\"LCM\" gender=\"F\">"
    "<AGEGROUP agemin=\"12\" agemax=\"13\"/><TIMESTANDARDS><TIMESTANDARD swimtime=\"00:01:25.50\">"
    "<SWIMSTYLE distance=\"100\" relaycount=\"1\" stroke=\"FREE\"/></TIMESTANDARD></TIMESTANDARDS></TIMESTANDARDLIST>"
    "</TIMESTANDARDLISTS></LENEX>\n";

// Unlike Schwimmer it holds several entries, which the limit per athlete needs, and no sex, since
// all are entered as girls.
struct Lenexschwimmer {
  const char* Name;
  const char* Jahrgang;
  QList<QPair<int, const char*>> Meldungen;  // event place, time
};

// A folder made from the invitation above with these girls entered.
void LegeLenexAn(const QString& ordner, const QList<Lenexschwimmer>& schwimmer) {
  // This folder is deleted when the helper returns, so the checks later on can rest only on what
  // Schreibe has put into ordner.
  QTemporaryDir quelle;
  SchreibeBytes(quelle.filePath("e.lef"), Einladung);
  const Ausschreibungsimport i = LiesAusschreibung(quelle.filePath("e.lef"));
  QVERIFY(!i.HatFehler());
  QVERIFY(i.Schreibe(ordner));
  QList<TEinzelmeldung> saetze{VorlageEinzel(false)};
  for (const Lenexschwimmer& s : schwimmer) {
    TEinzelmeldung m = VorlageEinzel(false);
    m.Satznummer = static_cast<qint16>(saetze.size());
    m.Familienname = s.Name;
    m.Vorname = "Test";
    m.Jahrgang = s.Jahrgang;
    m.Geschlecht = 'W';
    // Entry k goes into slot k; the template's remaining slots are not touched.
    for (qsizetype k = 0; k < s.Meldungen.size(); ++k)
      m.Meldungen[k] = {static_cast<qint16>(s.Meldungen[k].first), ZeitInSatz(s.Meldungen[k].second, false)};
    saetze.append(m);
  }
  ErsetzeDatei(ordner + "/EMeldung.Dat", ordner + "/EMeldung.tmp", saetze);
}

}  // namespace

class TestAusschreibungspruefung : public QObject {
  Q_OBJECT
  QTemporaryDir m_Dir;
  // The folder that initTestCase fills once. The tests using it just read from it; those that need
  // other swimmers build their own.
  QString Ordner() const { return m_Dir.filePath("wk"); }

 private slots:
  void initTestCase() {
    // The place in this array plus one is the record number in the expected findings: Langsam is
    // 2, Knapp is 10. A swimmer added in the middle shifts all numbers after it.
    const Schwimmer schwimmer[] = {
        {"Fast", "2011", 'W', 1, " 1:14,00"},      // fits, fast enough
        {"Langsam", "2011", 'W', 1, " 1:16,00"},   // slower than 1:15,00
        {"Alt", "2008", 'W', 1, " 1:10,00"},       // outside 2010-2012
        {"Dreissig", "1993", 'M', 2, " 0:36,00"},  // 33 in 2026: class 30, slower than 0:35,00
        {"Fuenfzig", "1976", 'M', 2, " 0:30,00"},  // 50: outside the classes 30 to 44
        {"Vierzig", "1984", 'M', 2, " 0:40,00"},   // 42: in class 40, no qualifying time there
        {"Ohne", "1990", 'M', 3, " 0:50,00"},      // an event without WERTUNG lines
        {"Ohnezeit", "2011", 'W', 1, " 0:00,00"},  // no time entered
        {"Grenze", "2011", 'W', 1, " 1:15,00"},    // the qualifying time itself
        {"Knapp", "2011", 'W', 1, " 1:15,01"},     // a hundredth slower
    };
    LegeAn(Ordner(), schwimmer);
  }

  // An entry time a hundredth either side of the qualifying time, and on it: only a
  // slower one is told (the seconds, minutes and hundredths each weigh their own).
  void pflichtzeitgrenze_data() {
    QTest::addColumn<int>("wettkampf");
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<bool>("gemeldet");
    QTest::newRow("1:14,99 against 1:15,00") << 1 << " 1:14,99" << false;
    QTest::newRow("1:15,00 on 1:15,00") << 1 << " 1:15,00" << false;
    QTest::newRow("1:15,01 against 1:15,00") << 1 << " 1:15,01" << true;
    // Here the seconds alone, 59 against 15, would look slower; the missing minute makes the time
    // faster.
    QTest::newRow("0:59,99 against 1:15,00") << 1 << " 0:59,99" << false;
    QTest::newRow("0:34,99 against 0:35,00") << 2 << " 0:34,99" << false;
    QTest::newRow("0:35,01 against 0:35,00") << 2 << " 0:35,01" << true;
  }
  void pflichtzeitgrenze() {
    QFETCH(int, wettkampf);
    QFETCH(QString, zeit);
    QFETCH(bool, gemeldet);
    QTemporaryDir d;
    // Must outlive s, which keeps just a pointer into these bytes.
    const QByteArray z = zeit.toLatin1();
    // The swimmer is chosen to fit the event, so the time alone can be wrong: a girl born in 2011
    // for event 1, or for event 2 a man born in 1993, who is 33 in 2026 and so in AK 30, the class
    // with the qualifying time.
    const Schwimmer s[] = {
        {"Knapp", wettkampf == 1 ? "2011" : "1993", wettkampf == 1 ? 'W' : 'M', wettkampf, z.constData()}};
    LegeAn(d.filePath("wk"), s);
    // Noon on the last day, six hours before entries close, so no finding about the deadline gets
    // in.
    const QStringList befunde = Zeilen(
        PruefeAusschreibung(Wettkampfmodell::Lies(d.filePath("wk")), 'E', QDateTime(QDate(2026, 9, 1), QTime(12, 0))));
    QCOMPARE(befunde.filter("slower than the qualifying time").size(), gemeldet ? 1 : 0);
    // The total is compared as well, so a finding of another kind fails the row too.
    QCOMPARE(befunde.size(), gemeldet ? 1 : 0);
  }

  void befunde_data() {
    QTest::addColumn<QDateTime>("jetzt");
    QTest::addColumn<QStringList>("frist");
    // 18:00 itself is still in time; the warning starts after it.
    QTest::newRow("at the deadline") << QDateTime(QDate(2026, 9, 1), QTime(18, 0)) << QStringList{};
    QTest::newRow("a minute later")
        << QDateTime(QDate(2026, 9, 1), QTime(18, 1))
        << QStringList{
               "Ausschreibung.dsv8 -1 | Ausschreibung.dsv8 | The entry deadline was 01.09.2026 at 18:00. Please ask the "
               "organiser whether the entries are still taken."};
  }
  void befunde() {
    QFETCH(QDateTime, jetzt);
    QFETCH(QStringList, frist);
    // Records 1, 6, 7, 8 and 9 must stay silent: fast enough, 42 years old in a class without a
    // qualifying time, an event without classes, no time entered, and exactly the qualifying time.
    const QStringList schwimmer{
        "EMeldung.Dat 2 | Langsam, Test (2011) | Event 1 (100 m Freestyle): the entry time 1:16,00 is slower "
        "than the qualifying time 00:01:15,00.",
        "EMeldung.Dat 3 | Alt, Test (2008) | Event 1 (100 m Freestyle): by the meet definition the swimmer is "
        "in none of this event's classes.",
        "EMeldung.Dat 4 | Dreissig, Test (1993) | Event 2 (50 m Butterfly): the entry time 0:36,00 is slower "
        "than the qualifying time 00:00:35,00.",
        "EMeldung.Dat 5 | Fuenfzig, Test (1976) | Event 2 (50 m Butterfly): by the meet definition the swimmer "
        "is in none of this event's classes.",
        "EMeldung.Dat 10 | Knapp, Test (2011) | Event 1 (100 m Freestyle): the entry time 1:15,01 is slower "
        "than the qualifying time 00:01:15,00.",
    };
    // The order counts: the finding about the deadline comes first, then the swimmers by record
    // number.
    QCOMPARE(Zeilen(PruefeAusschreibung(Wettkampfmodell::Lies(Ordner()), 'E', jetzt)), frist + schwimmer);
  }

  // A folder from a Lenex invitation is checked against it: deadline, qualifying time, age groups, entries per athlete.
  void lenex_data() {
    QTest::addColumn<QDateTime>("jetzt");
    QTest::addColumn<QStringList>("frist");
    // Again the minute of the deadline itself, which is not yet late.
    QTest::newRow("before the deadline") << QDateTime(QDate(2027, 4, 20), QTime(18, 0)) << QStringList{};
    QTest::newRow("after it")
        << QDateTime(QDate(2027, 4, 21), QTime(9, 0))
        << QStringList{
               "Ausschreibung.lef -1 | Ausschreibung.lef | The entry deadline was 20.04.2027 at 18:00. Please ask the "
               "organiser whether the entries are still taken."};
  }
  void lenex() {
    QFETCH(QDateTime, jetzt);
    QFETCH(QStringList, frist);
    QTemporaryDir d;
    const QString wk = d.filePath("wk");
    // The invitation's ages 12 and 13 count by year in 2027, so they mean the years 2015 and 2014.
    // Alt, born in 2012, would be 15. Langsam is a hundredth over 1:25,50. Schnell has two
    // entries, just what is allowed, and Viel one more.
    LegeLenexAn(wk, {{"Schnell", "2014", {{1, " 1:20,00"}, {2, " 0:40,00"}}},
                     {"Langsam", "2015", {{1, " 1:25,51"}}},
                     {"Alt", "2012", {{1, " 1:20,00"}}},
                     {"Viel", "2015", {{1, " 1:20,00"}, {2, " 0:40,00"}, {3, " 0:40,00"}}}});
    const Wettkampfmodell modell = Wettkampfmodell::Lies(wk);
    // The folder keeps its definition in one of two forms; from a Lenex file Kopie stays empty and
    // LenexKopie is set.
    QVERIFY(!modell.Kopie());
    // LenexKopie is tested before it is used, and a failure ends the test here, so the lines below
    // may follow the pointer.
    QVERIFY(modell.LenexKopie() && modell.LenexKopie()->Fehlerfrei);
    QCOMPARE(modell.LenexKopie()->Veranstaltung.Name, "Maipokal");
    QCOMPARE(modell.LenexKopie()->Veranstaltung.Abschnitte.value(0).Wettkaempfe.size(), 3);
    QCOMPARE(modell.LenexKopie()->Pflichtzeitlisten.size(), 1);
    // The invitation gives the course as LCM, the long course, which the model tells as "50".
    QCOMPARE(modell.Bahnlaenge(), "50");
    QVERIFY(modell.Grundlage().GibtBahnlaenge());
    // Viel is reported for the number of entries alone: 1:20,00 is fast enough for event 1, and
    // events 2 and 3 have no age groups or qualifying times.
    const QStringList schwimmer{
        "EMeldung.Dat 2 | Langsam, Test (2015) | Event 1 (100 m Freestyle): the entry time 1:25,51 is slower than the "
        "qualifying time 00:01:25,50.",
        "EMeldung.Dat 3 | Alt, Test (2012) | Event 1 (100 m Freestyle): by the meet definition the swimmer is in none of "
        "this event's classes.",
        "EMeldung.Dat 4 | Viel, Test (2015) | 3 entries; the invitation allows at most 2 per swimmer.",
    };
    QCOMPARE(Zeilen(PruefeAusschreibung(modell, 'E', jetzt)), frist + schwimmer);
  }

  // The check before sending carries them; a folder without a kept definition has none.
  void in_der_pruefung() {
    // The filter looks for the swimmer's name, so findings about others do not disturb the count.
    // Exactly one also means that the wider check does not repeat the finding.
    const QList<Befund> alle = PruefeWettkampf(Wettkampfmodell::Lies(Ordner()), 'D');
    QVERIFY(Zeilen(alle).filter("Langsam").size() == 1);
    // An empty folder: reading it must still give a model, and without a definition there is
    // nothing to compare entries with.
    QTemporaryDir ohne;
    QVERIFY(PruefeAusschreibung(Wettkampfmodell::Lies(ohne.path()), 'D').isEmpty());
  }
};

QEL_KERNTEST_MAIN(TestAusschreibungspruefung)
#include "test_ausschreibungspruefung.moc"
