// A Lenex invitation becomes a competition folder: the synthetic samples read back
// record by record, and the mapping rule by rule on small invitations. Expected
// records are written by hand from the invitations.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Wettkampftitel.h"
#include "kern/lenex/Lenexausschreibung.h"

namespace {

// Flattens the findings to strings so that one QCOMPARE checks severity, wording and order: an
// error gets "E ", anything else "W ", and the text asked for with 'E' is the English one. The
// line number is part of the text, so moving a line break in the helpers below changes the
// expected strings.
QStringList Befundtexte(const Ausschreibungsimport& i) {
  QStringList t;
  for (const DsvBefund& b : i.Befunde()) t.append((b.IstFehler() ? "E " : "W ") + b.Text('E'));
  return t;
}

// A small invitation: one meet of `meet` attributes and `vorspann` (AGEDATE, FEES …),
// one session of `events`, and `listen` as TIMESTANDARDLISTS.
QByteArray Einladung(const QByteArray& events,
                     const QByteArray& vorspann = "<AGEDATE type=\"YEAR\" value=\"2027-05-01\"/>",
                     const QByteArray& meet = "course=\"LCM\"", const QByteArray& listen = {}) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<LENEX version=\"3.0\"><CONSTRUCTOR name=\"Hand\" version=\"1\"><CONTACT email=\"h@example.org\"/></CONSTRUCTOR>\n"
         "<MEETS><MEET name=\"Maipokal\" city=\"Bonn\" nation=\"GER\" " +
         meet + ">\n" + vorspann +
         "\n<CONTACT name=\"Meldestelle\" email=\"meldung@example.org\"/>\n"
         "<SESSIONS><SESSION number=\"1\" date=\"2027-05-01\"><EVENTS>\n" +
         events + "\n</EVENTS></SESSION></SESSIONS></MEET></MEETS>\n" + listen + "</LENEX>\n";
}

// Builds one EVENT. `art` is the attribute text of its SWIMSTYLE, `weiteres` the elements after
// that and `attribute` further attributes of the EVENT itself. Id and number are separate
// arguments, so a heat and its final can share a number and still be linked by id.
QByteArray Event(int id, int nummer, const QByteArray& art, const QByteArray& weiteres = {},
                 const QByteArray& attribute = {}) {
  return "<EVENT eventid=\"" + QByteArray::number(id) + "\" number=\"" + QByteArray::number(nummer) + "\" " +
         attribute + "><SWIMSTYLE " + art + (art.contains("relaycount") ? "" : " relaycount=\"1\"") + "/>" + weiteres +
         "</EVENT>\n";
}

// What Lies hands back. Wettkaempfe and Gelder run in step: index k is the same event in both.
// Pauschale is the flat fee per club. After a refused import or a failed write both lists are
// empty and Pauschale is 0, and what remains to look at is Import with its findings.
struct Importiert {
  Ausschreibungsimport Import;
  QList<TWettkampf> Wettkaempfe;
  QList<double> Gelder;
  double Pauschale = 0;
};

// Imports `bytes` as a .lef into a fresh folder and reads the records back.
Importiert Lies(const QByteArray& bytes) {
  // The folder is deleted when this object goes out of scope, so the records have to be read into
  // `i` before the return; a path into the folder would be dead for the caller.
  QTemporaryDir ordner;
  SchreibeBytes(ordner.filePath("e.lef"), bytes);
  Importiert i{LiesAusschreibung(ordner.filePath("e.lef")), {}, {}, 0};
  // A refused invitation is handed back with its findings and nothing is written. A failed
  // Schreibe below returns in the same way, so the tests compare the size of Wettkaempfe before
  // they index it.
  if (i.Import.HatFehler()) return i;
  const QString wk = ordner.filePath("wk");
  if (!i.Import.Schreibe(wk)) return i;
  // Record 0 of WkTitel.Dat is not an event. Dropping it makes index 0 the first event of the
  // invitation.
  i.Wettkaempfe = LeseAlleSaetze<TWettkampf>(wk + "/WkTitel.Dat").mid(1);
  // In MeldGeld.Dat record 0 carries the flat fee and record k + 1 the fee of the event at index
  // k. value(0) gives a default record instead of failing if the file is empty.
  const QList<TMeldegeld> gelder = LeseAlleSaetze<TMeldegeld>(wk + "/MeldGeld.Dat");
  i.Pauschale = gelder.value(0).Betrag;
  for (const TMeldegeld& g : gelder.mid(1)) i.Gelder.append(g.Betrag);
  return i;
}

}  // namespace

// A slot whose name ends in _data fills a table, and Qt Test runs the slot of the same name once
// per row. The class has no fields and the slots work in temporary folders of their own, so they
// can be run singly. Where the folder itself or a refused import is looked at, a slot calls
// LiesAusschreibung directly; the others go through Lies.
class TestLenexausschreibung : public QObject {
  Q_OBJECT

 private slots:
  // The synthetic invitation, plain and zipped: every event as the invitation says.
  void probe_data() {
    QTest::addColumn<QString>("datei");
    // Both rows run through the same expectations, so a failure in the "lxf" row alone points to
    // the unpacking and not to the mapping.
    QTest::newRow("lef") << "synth-invitation.lef";
    QTest::newRow("lxf") << "synth-invitation.lxf";
  }
  void probe() {
    QEL_BRAUCHT_LENEX_PROBEN();
    QFETCH(QString, datei);
    const Ausschreibungsimport i = LiesAusschreibung(LenexProbe(datei));
    // The list must match in full, so a second finding fails as well. The one expected is a
    // warning: the import stays usable and Schreibe below has to succeed.
    QCOMPARE(Befundtexte(i),
             (QStringList{"W line 22: The fee \"LATEENTRY.INDIVIDUAL\" (8,00 €) cannot be held by the fee "
                          "table; it is not charged. Pay it as the invitation says."}));
    QTemporaryDir ordner;
    const QString wk = ordner.filePath("wk");
    QVERIFY(i.Schreibe(wk));
    // The listing is compared as a whole, so a file too many fails like a missing one. The order
    // goes by character code, which puts m_Verein.dat after the names with capitals.
    QCOMPARE(Ordnerinhalt(wk),
             (QStringList{"Ausschreibung.lef", "Bemerk.Dat", "EMeldung.Dat", "Kari.Dat", "MeldGeld.Dat", "SMeldung.Dat",
                          "Veranst.Tit", "WkTitel.Dat", "m_Verein.dat"}));
    // The folder keeps the invitation unpacked. After reading the .lxf, too, the copy must equal
    // the plain sample byte for byte.
    QCOMPARE(LeseBytes(wk + "/Ausschreibung.lef"), LeseBytes(LenexProbe("synth-invitation.lef")));
    const TVeranstaltung kopf = LeseSatz<TVeranstaltung>(wk + "/Veranst.Tit", 0);
    QCOMPARE(kopf.Bezeichnung, "Frühjahrsmeeting der Jugend 2027");
    QCOMPARE(kopf.Veranstaltungsort, "Musterstadt");
    QCOMPARE(kopf.ZeitMitStunden, false);
    const TVerein an = LeseSatz<TVerein>(wk + "/m_Verein.dat", 0);
    QCOMPARE(an.Vereinsname, "SV Musterstadt 1920 e.V.");
    QCOMPARE(an.Ansprechpartner, "Meldestelle Frühjahrsmeeting");
    QCOMPARE(an.Strasse, "Beckenstraße 1");
    QCOMPARE(an.PLZ, "12345");
    QCOMPARE(an.eMail, "meldungen@sv-musterstadt.example");

    // One expected event record with its fee. The literals are UTF-8, so those that may hold
    // umlauts are converted with fromUtf8 below. Geschlecht is upper case for an individual event
    // and lower case for a relay: 'X' for number 3, 'x' for the relay with number 5.
    struct Soll {
      const char* WkNr;
      char Geschlecht;
      const char* Titel;
      int Abschnitt;
      const char* Datum;
      const char *Von, *Bis;
      double Geld;
      bool Meldbar;
    };
    // The rows stand in the order of the invitation, and row k is compared with record k. Number 7
    // takes two rows, the heat and its final, which is why number 9 is at index 9 and not 8.
    // "u.ä." leaves the years open towards older swimmers, "u.j." towards younger ones.
    const Soll soll[] = {
        {"1", 'W', "100 m Freistil", 1, "13.03.2027", "u.ä.", "2017", 6, true},
        {"2", 'M', "100 m Freistil", 1, "13.03.2027", "u.ä.", "2017", 6, true},
        {"3", 'X', "50 m Rücken", 1, "13.03.2027", "2018", "2019", 6, true},
        {"4", 'W', "200 m Lagen", 1, "13.03.2027", "2014", "2015", 7, true},
        {"5", 'x', "4x50 m Freistil", 1, "13.03.2027", "2014", "2017", 12, true},
        {"6", 'W', "50 m Brust", 2, "14.03.2027", "u.ä.", "2017", 6, true},
        {"7", 'M', "50 m Schmetterling", 2, "14.03.2027", "u.ä.", "u.j.", 6, true},
        {"7", 'M', "50 m Schmetterling", 2, "14.03.2027", "u.ä.", "u.j.", 6, false},
        {"8", 'M', "400 m Freistil", 2, "14.03.2027", "u.ä.", "2015", 8, true},
        {"9", 'm', "4x50 m Lagen", 2, "14.03.2027", "u.ä.", "u.j.", 12, true},
    };
    const QList<TWettkampf> w = LeseAlleSaetze<TWettkampf>(wk + "/WkTitel.Dat").mid(1);
    const QList<TMeldegeld> gelder = LeseAlleSaetze<TMeldegeld>(wk + "/MeldGeld.Dat");
    // A failed QCOMPARE leaves the slot, so once both sizes are right the loop can index w, soll
    // and gelder[k + 1] without running past an end.
    QCOMPARE(w.size(), qsizetype(std::size(soll)));
    QCOMPARE(gelder.size(), w.size() + 1);
    QCOMPARE(gelder[0].Betrag, 15.0);
    for (qsizetype k = 0; k < w.size(); ++k) {
      // Inside a loop the failed expression does not tell which event it was, so the place goes
      // into each message. It is the place in the list, not the event's number: the final of
      // number 7 is place 8.
      const QByteArray wo = "event at place " + QByteArray::number(k + 1);
      QVERIFY2(w[k].WkNr.trimmed() == soll[k].WkNr, wo);
      QVERIFY2(w[k].Geschlecht == soll[k].Geschlecht, wo);
      QVERIFY2(w[k].BezeichnungD == QString::fromUtf8(soll[k].Titel), wo + ": " + w[k].BezeichnungD.toUtf8());
      QVERIFY2(w[k].Abschnitt == soll[k].Abschnitt, wo);
      QVERIFY2(w[k].Datum == soll[k].Datum, wo);
      QVERIFY2(w[k].JahrgangVon == QString::fromUtf8(soll[k].Von), wo + ": " + w[k].JahrgangVon.toUtf8());
      QVERIFY2(w[k].JahrgangBis == QString::fromUtf8(soll[k].Bis), wo + ": " + w[k].JahrgangBis.toUtf8());
      QVERIFY2(w[k].NichtMeldbar == !soll[k].Meldbar, wo);
      // the final's fee is its heat's: the fee table keeps one per number
      QVERIFY2(gelder[k + 1].Betrag == soll[k].Geld, wo + ": " + QByteArray::number(gelder[k + 1].Betrag));
    }
    // Index 4 is the relay with number 5. Its single age group fills the first class, and the
    // empty second entry shows that no further class was made. Index 9 is the relay with number 9,
    // whose class is open.
    QCOMPARE(w[4].Altersklassen[0], "Jugend 2014-2017");
    QCOMPARE(w[4].Altersklassen[1], "");
    QCOMPARE(w[9].Altersklassen[0], "offen");
    QCOMPARE(w[0].BezeichnungE, "100 m Freestyle");
    QCOMPARE(w[0].BezeichnungF, "100 m Nage libre");
  }

  // A swim style's title in three languages, and the German one read back to the same course.
  void titel_data() {
    QTest::addColumn<QByteArray>("art");
    QTest::addColumn<QString>("deutsch");
    QTest::addColumn<QString>("englisch");
    QTest::addColumn<QString>("franzoesisch");
    // The events in this table all say gender="F", so this column checks the letter's case: 'W'
    // for an individual event, 'w' for the relay.
    QTest::addColumn<char>("geschlecht");
    QTest::newRow("free") << QByteArray("distance=\"100\" stroke=\"FREE\"") << "100 m Freistil"
                          << "100 m Freestyle"
                          << "100 m Nage libre" << 'W';
    QTest::newRow("kick") << QByteArray("distance=\"50\" stroke=\"BREAST\" technique=\"KICK\"") << "50 m Brust Beine"
                          << "50 m Breaststroke Kick"
                          << "50 m Brasse Jambes" << 'W';
    QTest::newRow("medley 400") << QByteArray("distance=\"400\" stroke=\"MEDLEY\"") << "400 m Lagen"
                                << "400 m Medley"
                                << "400 m Quatre nages" << 'W';
    QTest::newRow("relay, lower case") << QByteArray("distance=\"100\" relaycount=\"4\" stroke=\"MEDLEY\"")
                                       << "4x100 m Lagen"
                                       << "4x100 m Medley"
                                       << "4x100 m Quatre nages" << 'w';
  }
  void titel() {
    QFETCH(QByteArray, art);
    QFETCH(QString, deutsch);
    QFETCH(QString, englisch);
    QFETCH(QString, franzoesisch);
    QFETCH(char, geschlecht);
    const Importiert i = Lies(Einladung(Event(10, 1, art, {}, "gender=\"F\"")));
    QCOMPARE(Befundtexte(i.Import), QStringList{});
    QCOMPARE(i.Wettkaempfe.size(), 1);
    const TWettkampf& w = i.Wettkaempfe[0];
    QCOMPARE(w.BezeichnungD, deutsch);
    QCOMPARE(w.BezeichnungE, englisch);
    QCOMPARE(w.BezeichnungF, franzoesisch);
    QCOMPARE(w.Geschlecht, geschlecht);
    const Wettkampfdefinition::Wettkampf& e = i.Import.Definition.Wettkaempfe[0];
    // The German title is parsed back and must give the values of the definition, for example 4
    // starters and 100 m from "4x100 m Lagen". Wording changed in the title writer or in
    // StreckeAusTitel alone fails here.
    QCOMPARE(StreckeAusTitel(w.BezeichnungD), (Strecke{e.Starter, e.Meter, e.Technik, e.Ausuebung}));
  }

  // Ages become years of birth by the meet's age date; -1 is open; the widest range of the groups.
  void jahre_data() {
    QTest::addColumn<QByteArray>("altersdatum");
    QTest::addColumn<QByteArray>("gruppen");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    // With type YEAR the year of birth is 2027 minus the age. The upper age sets the first year
    // and the lower age the last: ages 10 to 11 give 2016 to 2017.
    const QByteArray jahr = "<AGEDATE type=\"YEAR\" value=\"2027-05-01\"/>";
    const QByteArray tag = "<AGEDATE type=\"DATE\" value=\"2027-05-01\"/>";
    QTest::newRow("by year") << jahr << QByteArray("<AGEGROUP agegroupid=\"1\" agemin=\"10\" agemax=\"11\"/>") << "2016"
                             << "2017";
    // With type DATE the age is the one reached on 1 May 2027. Somebody aged 11 that day may be
    // born as early as 2 May 2015, somebody aged 10 as late as 1 May 2017, so the range gains a
    // year at its older end.
    QTest::newRow("by date: one year more")
        << tag << QByteArray("<AGEGROUP agegroupid=\"1\" agemin=\"10\" agemax=\"11\"/>") << "2015"
        << "2017";
    // agemax -1 sets no upper age, so the first year is open, and agemin 14 gives 2027 - 14 = 2013
    // as the last. The next row is the mirror image: agemax 9 gives 2018 as the first year and
    // agemin -1 leaves the last one open.
    QTest::newRow("open above") << jahr << QByteArray("<AGEGROUP agegroupid=\"1\" agemin=\"14\" agemax=\"-1\"/>")
                                << "u.ä."
                                << "2013";
    QTest::newRow("open below") << jahr << QByteArray("<AGEGROUP agegroupid=\"1\" agemin=\"-1\" agemax=\"9\"/>")
                                << "2018"
                                << "u.j.";
    // An event record holds a single range, so it runs from the highest age of the groups to the
    // lowest: 13 gives 2014, 8 gives 2019. Ages 10 and 11 belong to neither group and still fall
    // inside.
    QTest::newRow("widest of several")
        << jahr
        << QByteArray(
               "<AGEGROUP agegroupid=\"1\" agemin=\"12\" agemax=\"13\"/><AGEGROUP agegroupid=\"2\" agemin=\"8\" agemax=\"9\"/>")
        << "2014"
        << "2019";
    QTest::newRow("an open group opens all")
        << jahr
        << QByteArray(
               "<AGEGROUP agegroupid=\"1\" agemin=\"12\" agemax=\"13\"/><AGEGROUP agegroupid=\"2\" agemin=\"-1\" agemax=\"-1\"/>")
        << "u.ä."
        << "u.j.";
    QTest::newRow("no groups") << jahr << QByteArray() << "u.ä."
                               << "u.j.";
    // Without AGEDATE the session of 1 May 2027 supplies the year, and the age is counted as with
    // YEAR: 10 gives 2017 at both ends. Counted by the day, the first year would be 2016.
    QTest::newRow("no AGEDATE: the first session's year")
        << QByteArray() << QByteArray("<AGEGROUP agegroupid=\"1\" agemin=\"10\" agemax=\"10\"/>") << "2017"
        << "2017";
  }
  void jahre() {
    QFETCH(QByteArray, altersdatum);
    QFETCH(QByteArray, gruppen);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    // For the row without groups the AGEGROUPS element is left out altogether, so a missing
    // element is tested and not an empty one.
    const QByteArray weiteres = gruppen.isEmpty() ? QByteArray() : "<AGEGROUPS>" + gruppen + "</AGEGROUPS>";
    const Importiert i = Lies(Einladung(Event(10, 1, "distance=\"50\" stroke=\"FREE\"", weiteres), altersdatum));
    QCOMPARE(Befundtexte(i.Import), QStringList{});
    QCOMPARE(i.Wettkaempfe.size(), 1);
    QCOMPARE(i.Wettkaempfe[0].JahrgangVon, von);
    QCOMPARE(i.Wettkaempfe[0].JahrgangBis, bis);
  }

  // Relay age groups become the team classes, their bounds kept as WERTUNG of the definition.
  void staffelklassen() {
    // Three kinds of relay class: ages per swimmer, a sum of ages (TOTAL), and a group open at
    // both ends. The third has no name and must come out as "offen".
    const QByteArray gruppen =
        "<AGEGROUPS><AGEGROUP agegroupid=\"1\" agemin=\"10\" agemax=\"13\" name=\"Jugend\"/>"
        "<AGEGROUP agegroupid=\"2\" agemin=\"100\" agemax=\"119\" calculate=\"TOTAL\" name=\"AK 100\"/>"
        "<AGEGROUP agegroupid=\"3\" agemin=\"-1\" agemax=\"-1\"/></AGEGROUPS>";
    const Importiert i =
        Lies(Einladung(Event(10, 1, "distance=\"50\" relaycount=\"4\" stroke=\"FREE\"", gruppen, "gender=\"X\"")));
    QCOMPARE(Befundtexte(i.Import), QStringList{});
    QCOMPARE(i.Wettkaempfe.size(), 1);
    const TWettkampf& w = i.Wettkaempfe[0];
    QCOMPARE(w.Geschlecht, 'x');
    QCOMPARE(w.Altersklassen[0], "Jugend");
    QCOMPARE(w.Altersklassen[1], "AK 100");
    QCOMPARE(w.Altersklassen[2], "offen");
    const QList<Wettkampfdefinition::Wertung>& wertungen = i.Import.Definition.Wertungen;
    QCOMPARE(wertungen.size(), 3);
    // Counted in 2027, ages 10 to 13 give 2027 - 13 = 2014 to 2027 - 10 = 2017. Keep the two cases
    // after it apart: nullopt means that no years follow from the class, a default Jahre that the
    // class is open to all years.
    QCOMPARE(wertungen[0].Bereich.Jahrgaenge(2027), (Wettkampfdefinition::Klasse::Jahre{2014, 2017}));
    QCOMPARE(wertungen[1].Bereich.Jahrgaenge(2027), std::nullopt);  // a sum of ages sets no years
    QCOMPARE(wertungen[2].Bereich.Jahrgaenge(2027), (Wettkampfdefinition::Klasse::Jahre{}));
  }

  // Only timed finals and preliminaries take entries; a final is seeded from its heat.
  void runden_data() {
    QTest::addColumn<QByteArray>("events");
    QTest::addColumn<QList<bool>>("meldbar");
    QTest::addColumn<QStringList>("befunde");
    const QByteArray art = "distance=\"50\" stroke=\"FLY\"";
    QTest::newRow("timed final") << Event(1, 1, art, {}, "round=\"TIM\"") << QList<bool>{true} << QStringList{};
    QTest::newRow("no round: timed final") << Event(1, 1, art) << QList<bool>{true} << QStringList{};
    QTest::newRow("heat and final") << Event(1, 1, art, {}, "round=\"PRE\"") +
                                           Event(2, 1, art, {}, "round=\"FIN\" preveventid=\"1\"")
                                    << QList<bool>{true, false} << QStringList{};
    // The final is linked through preveventid, which names the eventid and not the number. So a
    // final with number 2 finds its heat with number 1, and no finding arises.
    QTest::newRow("final of another number")
        << Event(1, 1, art, {}, "round=\"PRE\"") + Event(2, 2, art, {}, "round=\"FIN\" preveventid=\"1\"")
        << QList<bool>{true, false} << QStringList{};
    QTest::newRow("final without heat")
        << Event(1, 1, art, {}, "round=\"FIN\"") << QList<bool>{false}
        << QStringList{
               "W line 7: WETTKAMPF 1 F names no qualifying event; finals, semi-finals and swim-offs take no entries."};
    // The first finding names the event by its id 7, the second by its number 1. The unknown round
    // is handled on as a final, marked F, so the lack of a qualifying event is told as well.
    QTest::newRow("a round the files do not know")
        << Event(7, 1, art, {}, "round=\"FHT\"") << QList<bool>{false}
        << QStringList{
               "W line 7: EVENT 7: the competition files know no round FHT; it takes no entries.",
               "W line 7: WETTKAMPF 1 F names no qualifying event; finals, semi-finals and swim-offs take no entries."};
  }
  void runden() {
    QFETCH(QByteArray, events);
    QFETCH(QList<bool>, meldbar);
    QFETCH(QStringList, befunde);
    const Importiert i = Lies(Einladung(events));
    QCOMPARE(Befundtexte(i.Import), befunde);
    QCOMPARE(i.Wettkaempfe.size(), meldbar.size());
    for (qsizetype k = 0; k < meldbar.size(); ++k) QCOMPARE(!i.Wettkaempfe[k].NichtMeldbar, meldbar[k]);
  }

  // Fees: the event's per entry, CLUB once per club, RELAY per team; what the table cannot hold is named.
  void gebuehren_data() {
    QTest::addColumn<QByteArray>("gebuehren");
    QTest::addColumn<double>("pauschale");
    QTest::addColumn<QList<double>>("gelder");
    QTest::addColumn<QStringList>("befunde");
    QTest::newRow("none") << QByteArray() << 0.0 << QList<double>{4.5, 0, 0} << QStringList{};
    // The invitation gives cents, the records euros: 2000 becomes 20.0 and 1050 becomes 10.5. The
    // RELAY fee reaches just the third event, the relay; the second has no fee of its own and
    // stays at 0.
    QTest::newRow("club and relay")
        << QByteArray("<FEES><FEE type=\"CLUB\" value=\"2000\"/><FEE type=\"RELAY\" value=\"1050\"/></FEES>") << 20.0
        << QList<double>{4.5, 0, 10.5} << QStringList{};
    QTest::newRow("per athlete")
        << QByteArray("<FEES><FEE type=\"ATHLETE\" value=\"300\"/></FEES>") << 0.0 << QList<double>{4.5, 0, 0}
        << QStringList{
               "W line 4: The fee \"ATHLETE\" (3,00 €) cannot be held by the fee table; it is not charged. Pay it "
               "as the invitation says."};
    // The amount is not converted: 2000 with CHF is stored as 20.0, as it would be for euros, and
    // the warning is the one trace of the currency.
    QTest::newRow("another currency") << QByteArray("<FEES><FEE type=\"CLUB\" value=\"2000\" currency=\"CHF\"/></FEES>")
                                      << 20.0 << QList<double>{4.5, 0, 0}
                                      << QStringList{"W line 4: FEE CLUB: the currency CHF is taken as euros."};
  }
  void gebuehren() {
    QFETCH(QByteArray, gebuehren);
    QFETCH(double, pauschale);
    QFETCH(QList<double>, gelder);
    QFETCH(QStringList, befunde);
    const QByteArray events = Event(1, 1, "distance=\"50\" stroke=\"FREE\"", "<FEE value=\"450\"/>") +
                              Event(2, 2, "distance=\"100\" stroke=\"FREE\"") +
                              Event(3, 3, "distance=\"50\" relaycount=\"4\" stroke=\"FREE\"");
    const Importiert i = Lies(Einladung(events, "<AGEDATE type=\"YEAR\" value=\"2027-05-01\"/>" + gebuehren));
    QCOMPARE(Befundtexte(i.Import), befunde);
    QCOMPARE(i.Pauschale, pauschale);
    QCOMPARE(i.Gelder, gelder);
  }

  // The header: course as pool length (hours where open water), timing and deadline in the definition.
  void kopf_data() {
    QTest::addColumn<QByteArray>("meet");
    QTest::addColumn<QString>("bahn");
    QTest::addColumn<bool>("stunden");
    QTest::addColumn<QStringList>("befunde");
    QTest::newRow("long course") << QByteArray("course=\"LCM\"") << "50" << false << QStringList{};
    QTest::newRow("short course") << QByteArray("course=\"SCM\"") << "25" << false << QStringList{};
    QTest::newRow("open water") << QByteArray("course=\"OPEN\"") << "FW" << true << QStringList{};
    QTest::newRow("yards") << QByteArray("course=\"SCY\"") << "X" << false
                           << QStringList{
                                  "W line 3: The course SCY has no pool length of the competition files; it is "
                                  "taken as X (other)."};
  }
  void kopf() {
    QFETCH(QByteArray, meet);
    QFETCH(QString, bahn);
    QFETCH(bool, stunden);
    QFETCH(QStringList, befunde);
    const Importiert i = Lies(Einladung(Event(1, 1, "distance=\"50\" stroke=\"FREE\""), {},
                                        meet + " timing=\"MANUAL2\" deadline=\"2027-04-20\" deadlinetime=\"12:00\""));
    QCOMPARE(Befundtexte(i.Import), befunde);
    const Wettkampfdefinition& d = i.Import.Definition;
    QCOMPARE(d.Bahnlaenge, bahn);
    QCOMPARE(d.Zeitmessung, "HANDZEIT");
    QCOMPARE(d.MeldeschlussDatum, QDate(2027, 4, 20));
    QCOMPARE(d.MeldeschlussUhrzeit, "12:00");
    QCOMPARE(i.Import.Dateien.Kopf.ZeitMitStunden, stunden);
  }

  // What cannot be mapped is named; an invitation without anything to hold is refused and writes nothing.
  void nicht_abbildbar_data() {
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<int>("wettkaempfe");  // -1: refused
    QTest::addColumn<QStringList>("befunde");
    QTest::newRow("a style without a DSV event")
        << Einladung(Event(1, 1, "distance=\"50\" stroke=\"FREE\"") + Event(2, 2, "distance=\"25\" stroke=\"UNKNOWN\""))
        << 1
        << QStringList{"W line 8: EVENT 2 (25 UNKNOWN ) has no swim style of the competition files and is not taken."};
    // The only event drops out, so the warning about it turns into a refusal of the whole import.
    // Both findings are kept, and the warning shows why the meet ended up empty.
    QTest::newRow("nothing to hold")
        << Einladung(Event(2, 2, "distance=\"25\" stroke=\"APNEA\"")) << -1
        << QStringList{"E line 3: MEET \"Maipokal\" has no event the competition files can hold.",
                       "W line 7: EVENT 2 (25 APNEA ) has no swim style of the competition files and is not taken."};
    QTest::newRow("no meet") << QByteArray(
                                    "<?xml version=\"1.0\"?><LENEX version=\"3.0\"><CONSTRUCTOR name=\"H\" "
                                    "version=\"1\"><CONTACT email=\"h@example.org\"/></CONSTRUCTOR></LENEX>")
                             << -1 << QStringList{"E The Lenex file holds no meet (MEET)."};
    // Column 28 is where the text ends: 21 characters of the LENEX tag and 7 of <MEETS>.
    QTest::newRow("not well-formed")
        << QByteArray("<LENEX version=\"3.0\"><MEETS>") << -1
        << QStringList{"E line 1: The file is not well-formed XML (column 28): Premature end of document."};
    QTest::newRow("a second meet")
        << Einladung(Event(1, 1, "distance=\"50\" stroke=\"FREE\""))
               .replace("</MEETS>",
                        "<MEET name=\"Zweiter\" city=\"Bonn\" nation=\"GER\" course=\"LCM\"><SESSIONS/></MEET></MEETS>")
        << 1 << QStringList{"W line 9: A competition folder holds one meet; MEET \"Zweiter\" is not taken."};
  }
  void nicht_abbildbar() {
    QFETCH(QByteArray, datei);
    QFETCH(int, wettkaempfe);
    QFETCH(QStringList, befunde);
    QTemporaryDir ordner;
    SchreibeBytes(ordner.filePath("e.lef"), datei);
    const Ausschreibungsimport i = LiesAusschreibung(ordner.filePath("e.lef"));
    QCOMPARE(Befundtexte(i), befunde);
    // Warnings alone must leave HatFehler false. A refused import ends the check here, since there
    // are no events to count.
    QCOMPARE(i.HatFehler(), wettkaempfe < 0);
    if (wettkaempfe < 0) return;
    QCOMPARE(i.Dateien.Wettkaempfe.size(), wettkaempfe);
  }

  // Qualifying times from the event's TIMESTANDARDREF: its list's time for the style, sex and years.
  void pflichtzeiten() {
    const QByteArray listen =
        "<TIMESTANDARDLISTS>"
        "<TIMESTANDARDLIST timestandardlistid=\"4\" name=\"PZ\" course=\"LCM\" gender=\"F\"><AGEGROUP agemin=\"12\" agemax=\"13\"/>"
        "<TIMESTANDARDS><TIMESTANDARD swimtime=\"00:00:40.00\"><SWIMSTYLE distance=\"50\" relaycount=\"1\" stroke=\"BACK\"/></TIMESTANDARD>"
        "<TIMESTANDARD swimtime=\"00:01:25.50\"><SWIMSTYLE distance=\"100\" relaycount=\"1\" stroke=\"FREE\"/></TIMESTANDARD></TIMESTANDARDS>"
        "</TIMESTANDARDLIST>"
        "<TIMESTANDARDLIST timestandardlistid=\"5\" name=\"langsam\" course=\"LCM\" gender=\"M\" type=\"MINIMUM\">"
        "<TIMESTANDARDS><TIMESTANDARD swimtime=\"00:02:00.00\"><SWIMSTYLE distance=\"100\" relaycount=\"1\" stroke=\"FREE\"/></TIMESTANDARD>"
        "</TIMESTANDARDS></TIMESTANDARDLIST></TIMESTANDARDLISTS>\n";
    const QByteArray ref4 = "<TIMESTANDARDREFS><TIMESTANDARDREF timestandardlistid=\"4\"/></TIMESTANDARDREFS>";
    const QByteArray ref5 = "<TIMESTANDARDREFS><TIMESTANDARDREF timestandardlistid=\"5\"/></TIMESTANDARDREFS>";
    // Each event meets a different outcome. Event 1 finds 100 m FREE in list 4, event 2 asks the
    // same list for 200 m, which it does not have, and event 3 refers to a MINIMUM list. So one
    // qualifying time and two findings are expected.
    const QByteArray events = Event(1, 1, "distance=\"100\" stroke=\"FREE\"", ref4, "gender=\"F\"") +
                              Event(2, 2, "distance=\"200\" stroke=\"FREE\"", ref4, "gender=\"F\"") +
                              Event(3, 3, "distance=\"100\" stroke=\"FREE\"", ref5, "gender=\"M\"");
    const Importiert i =
        Lies(Einladung(events, "<AGEDATE type=\"YEAR\" value=\"2027-05-01\"/>", "course=\"LCM\"", listen));
    QCOMPARE(
        Befundtexte(i.Import),
        (QStringList{"W line 12: TIMESTANDARDLIST \"PZ\" has no time for EVENT 2.",
                     "W line 12: TIMESTANDARDLIST \"langsam\" (MINIMUM) is no qualifying time and is not checked."}));
    const QList<Wettkampfdefinition::Pflichtzeit>& p = i.Import.Definition.Pflichtzeiten;
    QCOMPARE(p.size(), 1);
    QCOMPARE(p[0].Wettkampf, 1);
    QCOMPARE(p[0].Art, QLatin1Char('E'));
    // The time is kept as text with a decimal comma, where the Lenex file has a point. The list's
    // gender F becomes 'W', and its ages 12 to 13 become the years 2014 to 2015.
    QCOMPARE(p[0].Zeit, "00:01:25,50");
    QCOMPARE(p[0].Geschlecht, QLatin1Char('W'));
    QCOMPARE(p[0].Bereich.Jahrgaenge(2027), (Wettkampfdefinition::Klasse::Jahre{2014, 2015}));
  }
};

// Runs the slots with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestLenexausschreibung)
#include "test_lenexausschreibung.moc"
