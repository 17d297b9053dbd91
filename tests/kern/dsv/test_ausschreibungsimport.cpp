// A meet definition becomes the organiser's four files: every sample file, and
// the mapping rule by rule. Expected records are written by hand from the files.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Organisatordateien.h"
#include "kern/data/Satzdatei.h"
#include "kern/dsv/Ausschreibungsimport.h"

namespace {

// Runs meet definitions through Ausschreibungsimport and checks what comes out. Sample files go in
// through Lies; definitions built by hand go through DsvListe::AusBytes and AusListe, mostly with
// Definition supplying the lines around the ones under test. The tests then compare the findings,
// the records held in Dateien, or the files that Schreibe puts into a temporary folder and that
// are read back from there. Vergleiche holds event records and fees against expected values, and
// the last table checks the conversion of class ranges to years of birth directly.
QString Probe(const char* name) { return DsvProbe(QString::fromUtf8(name)); }

// Puts E for an error or W for a warning before the English text and keeps the order of the
// findings. Comparing the whole list therefore checks severity, wording and order at once, and
// also that nothing else was reported.
QStringList Befundtexte(const Ausschreibungsimport& i) {
  QStringList t;
  for (const DsvBefund& b : i.Befunde()) t.append((b.IstFehler() ? "E " : "W ") + b.Text('E'));
  return t;
}

// A small format-8 meet definition around the given events, WERTUNG and MELDEGELD lines.
QByteArray Definition(const QByteArray& wettkaempfe, const QByteArray& wertungen, const QByteArray& gelder,
                      int format = 8, const QByteArray& bahn = "25") {
  return "FORMAT:Wettkampfdefinitionsliste;" + QByteArray::number(format) +
         ";\r\n"
         "ERZEUGER:Hand;1;hand@example.org;\r\n"
         "VERANSTALTUNG:Herbstpokal;Köln;" +
         bahn +
         ";AUTOMATISCH;\r\n"
         "VERANSTALTUNGSORT:Bad;;;Köln;GER;;;;\r\n"
         "AUSSCHREIBUNGIMNETZ:;\r\n"
         "VERANSTALTER:SV Köln;\r\n"
         "AUSRICHTER:SV Köln 1900;Rhein, Lena;;;;;;;info@example.org;\r\n"
         "MELDEADRESSE:Rhein, Lena;Domweg 1;50667;Köln;GER;0221 1;;meldung@example.org;\r\n"
         "MELDESCHLUSS:01.09.2026;18:00;\r\n"
         "ABSCHNITT:1;12.09.2026;;;09:00;N;\r\n"
         "ABSCHNITT:2;13.09.2026;;;09:00;N;\r\n" +
         wettkaempfe + wertungen + gelder + "DATEIENDE\r\n";
}

// One expected event; Von and Bis are texts because an open limit is stored as "u.ä." or "u.j.",
// not as a number.
struct Ereignis {
  QString WkNr, Titel, Datum;
  char Geschlecht;
  QString Von, Bis;
  double Geld;
};

// The three lists run in parallel, so gelder needs an entry for each entry of soll. A failing
// check leaves only this helper: the test is marked as failed, but the calling slot goes on.
void Vergleiche(const QList<TWettkampf>& saetze, const QList<double>& gelder, const QList<Ereignis>& soll) {
  // Must come first: the loop indexes saetze by the length of soll.
  QCOMPARE(saetze.size(), soll.size());
  for (qsizetype i = 0; i < soll.size(); ++i) {
    const QByteArray wo = "event at place " + QByteArray::number(i + 1);
    QVERIFY2(saetze[i].WkNr == soll[i].WkNr, wo);
    QVERIFY2(saetze[i].BezeichnungD == soll[i].Titel, wo + ": " + saetze[i].BezeichnungD.toUtf8());
    QVERIFY2(saetze[i].Datum == soll[i].Datum, wo);
    QVERIFY2(saetze[i].Geschlecht == soll[i].Geschlecht, wo);
    QVERIFY2(saetze[i].JahrgangVon == soll[i].Von, wo + ": " + saetze[i].JahrgangVon.toUtf8());
    QVERIFY2(saetze[i].JahrgangBis == soll[i].Bis, wo + ": " + saetze[i].JahrgangBis.toUtf8());
    // qFuzzyCompare works relative to the size of the values and is of no use when one of them is
    // 0.0. Adding 1 to both sides keeps a fee of zero comparable.
    QVERIFY2(qFuzzyCompare(gelder[i] + 1, soll[i].Geld + 1), wo);
  }
}

}  // namespace

// The class has no data members, so the slots share nothing and can be run singly; each one builds
// its own import and, where it writes, its own temporary folder. Qt Test calls the _data slot
// first and then the slot itself once per row.
class TestAusschreibungsimport : public QObject {
  Q_OBJECT

 private slots:
  // Every sample meet definition: taken (perhaps with warnings), or refused with its faults.
  void proben_data() {
    QEL_BRAUCHT_DSV_PROBEN();
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("wettkaempfe");  // -1: refused
    QTest::addColumn<QStringList>("befunde");
    QTest::newRow("real, Dresden") << "wkdl/sh-real-dsc-2026-07-01-dresden-wk.dsv7" << 40 << QStringList{};
    // A warning alone does not refuse a file: its 43 events are still imported.
    QTest::newRow("real, portal, masters")
        << "wkdl/sh-real-dsvportal-1582026-Wk.dsv7" << 43
        << QStringList{"W line 20: BESONDERES: value 1 (Anmerkungen) is missing; it is required."};
    // A WERTUNG that refers to an event the file lacks is an error, and one error is enough to
    // refuse the whole file.
    QTest::newRow("standard's example")
        << "wkdl/sh-real-gh-dsvparser-definition.dsv7" << -1
        << QStringList{"E line 25: WERTUNG: WETTKAMPF 5 F points nowhere: the file has no such element."};
    QTest::newRow("standard's example, transcribed")
        << "wkdl/bc-spec-example-Wettkampfdefinitionsliste.dsv7" << -1
        << QStringList{"E line 25: WERTUNG: WETTKAMPF 5 F points nowhere: the file has no such element."};
    // Fees without a place in the fee table are only warned about; the warning repeats name and
    // amount so that the organiser can tell the clubs.
    QTest::newRow("format 8 additions")
        << "wkdl/sh-synth-delta-wettkampfdefinitionsliste-dsv8.dsv8" << 2
        << QStringList{
               "W line 18: The fee \"Teilnehmermeldegeld\" (5,00 €) cannot be held by the fee table; it is not "
               "charged. Pay it as the invitation says.",
               "W line 19: The fee \"Abschnittspauschale\" (15,00 €) cannot be held by the fee table; it is not "
               "charged. Pay it as the invitation says."};
    QTest::newRow("direct debit") << "wkdl/sh-synth-lastschrift-dsv8.dsv8" << 1 << QStringList{};
    QTest::newRow("account holder") << "wkdl/sh-synth-bankverbindung-dsv8.dsv8" << 1 << QStringList{};
    QTest::newRow("new values")
        << "wkdl/sh-synth-dsv8-neue-werte.dsv8" << 2
        << QStringList{
               "W line 15: The fee \"Teilnehmermeldegeld\" (5,00 €) cannot be held by the fee table; it is not "
               "charged. Pay it as the invitation says.",
               "W line 16: The fee \"Abschnittspauschale\" (15,00 €) cannot be held by the fee table; it is not "
               "charged. Pay it as the invitation says."};
    // An element newer than the declared format is read and warned about, not dropped.
    QTest::newRow("direct debit declared as format 7")
        << "wkdl/sh-synth-delta-lastschrift-verstoss.dsv7" << 1
        << QStringList{
               "W line 11: The element LASTSCHRIFT belongs to format 8, the file says format 7; it is read all the same."};
    QTest::newRow("LF, a WERTUNG id twice")
        << "wkdl/nk-definition.dsv7" << 4
        << QStringList{"W line 20: The WertungsID 1 occurs more than once; it should be given only once."};
    QTest::newRow("broken")
        << "wkdl/nk-broken.dsv7" << -1
        << QStringList{
               "E The element ERZEUGER is missing; the list needs it.",
               "E The element VERANSTALTUNGSORT is missing; the list needs it.",
               "E The element AUSSCHREIBUNGIMNETZ is missing; the list needs it.",
               "E The element VERANSTALTER is missing; the list needs it.",
               "E The element AUSRICHTER is missing; the list needs it.",
               "E The element MELDEADRESSE is missing; the list needs it.",
               "E The element MELDESCHLUSS is missing; the list needs it.",
               "E The element WERTUNG is missing; the list needs it.",
               "E The element MELDEGELD is missing; the list needs it.",
               "E line 2: VERANSTALTUNG: value 3 (Bahnlänge) \"99\" is none of the allowed values 16 20 25 33 50 FW X.",
               "W line 2: VERANSTALTUNG: value 4 (Zeitmessung) \"TELEPATHIE\" is none of the allowed values "
               "HANDZEIT AUTOMATISCH HALBAUTOMATISCH.",
               "E line 3: ABSCHNITT: value 1 (Abschnittsnr) \"eins\" does not fit the type Zahl.",
               "E line 3: ABSCHNITT: value 2 (Abschnittsdatum) \"32.13.2026\" does not fit the type Datum (TT.MM.JJJJ).",
               "W line 3: ABSCHNITT: value 3 (Einlass) \"25:99\" does not fit the type Uhrzeit (HH:MM).",
               "E line 4: WETTKAMPF: value 2 (Wettkampfart) \"Q\" is none of the allowed values V Z F E N A.",
               "E line 4: WETTKAMPF: value 6 (Technik) \"Z\" is none of the allowed values F R B S L X.",
               "E line 4: WETTKAMPF 1: ABSCHNITT 1 points nowhere: the file has no such element.",
               "W line 5: The element UNBEKANNT does not belong in this list; it is not read.",
               "E line 6: The line is no element of the form NAME:value;value; and is not read: \"kein element\"",
               "E line 6: The file ends without DATEIENDE: it may be incomplete."};
  }
  void proben() {
    QEL_BRAUCHT_DSV_PROBEN();
    QFETCH(QString, datei);
    QFETCH(int, wettkaempfe);
    QFETCH(QStringList, befunde);
    const Ausschreibungsimport i = Ausschreibungsimport::Lies(Probe(datei.toUtf8()));
    QCOMPARE(Befundtexte(i), befunde);
    // The negative count marks a refused file, so HatFehler must be true for exactly those rows.
    QCOMPARE(i.HatFehler(), wettkaempfe < 0);
    // A refused definition is not written; the rest of the slot is about the folder only.
    if (wettkaempfe < 0) return;
    QTemporaryDir ordner;
    QVERIFY(i.Schreibe(ordner.filePath("wk")));
    const QString wk = ordner.filePath("wk");
    // One record more than events: record 0 at the head of both files is not an event, so event
    // records start at index 1.
    QCOMPARE(SatzAnzahl<TWettkampf>(wk + "/WkTitel.Dat"), wettkaempfe + 1);
    QCOMPARE(SatzAnzahl<TMeldegeld>(wk + "/MeldGeld.Dat"), wettkaempfe + 1);
    // The complete content of a new competition folder, nine files; ordner and bauordner count on
    // that number. The extra parentheses keep the macro from splitting its arguments at the commas
    // within the braces.
    QCOMPARE(Ordnerinhalt(wk), (QStringList{i.Kopiename(), "Bemerk.Dat", "EMeldung.Dat", "Kari.Dat", "MeldGeld.Dat",
                                            "SMeldung.Dat", "Veranst.Tit", "WkTitel.Dat", "m_Verein.dat"}));
    QCOMPARE(i.Kopiename(), datei.endsWith("8") ? "Ausschreibung.dsv8" : "Ausschreibung.dsv7");
    // The definition is kept byte for byte when it holds nothing that must be removed;
    // steuerzeichen shows the other case.
    QCOMPARE(LeseBytes(wk + "/" + i.Kopiename()), LeseBytes(Probe(datei.toUtf8())));
  }

  // The Dresden meet, read back event by event.
  void dresden() {
    QEL_BRAUCHT_DSV_PROBEN();
    QTemporaryDir ordner;
    const QString wk = ordner.filePath("wk");
    // Schreibe makes the folder wk itself; only the temporary folder above it exists at this
    // point.
    QVERIFY(Ausschreibungsimport::Lies(Probe("wkdl/sh-real-dsc-2026-07-01-dresden-wk.dsv7")).Schreibe(wk));
    const TVeranstaltung kopf = LeseSatz<TVeranstaltung>(wk + "/Veranst.Tit", 0);
    // The quotation marks belong to the name of the meet and are kept.
    QCOMPARE(kopf.Bezeichnung, "\"Letzte Chance\"");
    QCOMPARE(kopf.Veranstaltungsort, "Dresden");
    // The longest event is 800 m, below the limit that stunden tests.
    QCOMPARE(kopf.ZeitMitStunden, false);
    QCOMPARE(kopf.MaxEinzelmeldungen, 0);
    // The titles of the events 1, 3, … (women); 2, 4, … are the same for men.
    const char* titel[] = {
        "400 m Freistil",    "50 m Schmetterling",       "50 m Freistil Beine", "100 m Rücken", "200 m Brust",
        "50 m Freistil",     "50 m Schmetterling Beine", "100 m Schmetterling", "200 m Rücken", "50 m Brust",
        "50 m Rücken Beine", "100 m Freistil",           "200 m Schmetterling", "50 m Rücken",  "50 m Brust Beine",
        "100 m Brust",       "200 m Freistil",           "200 m Lagen",         "400 m Lagen",  "800 m Freistil"};
    // Latest year of birth, in the same order as titel: entry k belongs to the women's event 2k+1
    // and the men's event 2k+2.
    const int bis[] = {2016, 2017, 2017, 2017, 2016, 2017, 2016, 2016, 2017, 2017,
                       2017, 2017, 2015, 2017, 2017, 2017, 2017, 2016, 2015, 2015};
    QList<Ereignis> soll;
    // For k = 2 this gives event 5 for W and event 6 for M, both "50 m Freistil Beine" up to 2017.
    // The inner order matters, since Vergleiche goes by place.
    for (int k = 0; k < 20; ++k)
      for (char g : {'W', 'M'})
        soll.append({QString::number(2 * k + (g == 'W' ? 1 : 2)), QString::fromUtf8(titel[k]), "01.07.2026", g, "u.ä.",
                     QString::number(bis[k]), 3.0});
    // mid(1) drops record 0, so place 0 of the list is event 1.
    const QList<TWettkampf> saetze = LeseAlleSaetze<TWettkampf>(wk + "/WkTitel.Dat").mid(1);
    QList<double> gelder;
    for (const TMeldegeld& m : LeseAlleSaetze<TMeldegeld>(wk + "/MeldGeld.Dat").mid(1)) gelder.append(m.Betrag);
    Vergleiche(saetze, gelder, soll);
    // Record 0 of the fee file holds the flat fee per club, which is zero here.
    QCOMPARE(LeseSatz<TMeldegeld>(wk + "/MeldGeld.Dat", 0).Betrag, 0.0);
    for (const TWettkampf& w : saetze) {
      QCOMPARE(w.Abschnitt, 1);
      QVERIFY(!w.NichtMeldbar);
    }
    // Place 4 is event 5, a leg event, so stroke and form both have to be translated.
    QCOMPARE(saetze[4].BezeichnungE, "50 m Freestyle Kick");
    QCOMPARE(saetze[4].BezeichnungF, "50 m Nage libre Jambes");
    // The file of clubs starts with a single record, the organiser, checked field by field here
    // and by its count at the end.
    const TVerein an = LeseSatz<TVerein>(wk + "/m_Verein.dat", 0);
    QCOMPARE(an.Vereinsname, "Dresdner SC 1898 e.V.");
    QCOMPARE(an.Ansprechpartner, "Henri Sommer");
    QCOMPARE(an.Strasse, "Feldweg 78");
    // The leading zero shows that the postcode is kept as text.
    QCOMPARE(an.PLZ, "01067");
    QCOMPARE(an.Ort, "Dresden");
    QCOMPARE(an.Land, "GER");
    QCOMPARE(an.Telefon, "");
    QCOMPARE(an.eMail, "tilda.albers@example.org");
    QCOMPARE(SatzAnzahl<TVerein>(wk + "/m_Verein.dat"), 1);
  }

  // The masters meet: age classes become years of birth of the meet's year, relays keep
  // their classes by name, every event has its own fee.
  void masters() {
    QEL_BRAUCHT_DSV_PROBEN();
    QTemporaryDir ordner;
    const QString wk = ordner.filePath("wk");
    QVERIFY(Ausschreibungsimport::Lies(Probe("wkdl/sh-real-dsvportal-1582026-Wk.dsv7")).Schreibe(wk));
    const QList<TWettkampf> s = LeseAlleSaetze<TWettkampf>(wk + "/WkTitel.Dat");
    const QList<TMeldegeld> g = LeseAlleSaetze<TMeldegeld>(wk + "/MeldGeld.Dat");
    // 43 events and record 0. The events are numbered without gaps here, so the index below equals
    // the event number.
    QCOMPARE(s.size(), 44);
    // 1: AK 20 to 95 in 2026: born 1927 (95 to 99 years) to 2006.
    Vergleiche({s[1], s[3], s[21], s[23], s[24], s[33], s[43]},
               {g[1].Betrag, g[3].Betrag, g[21].Betrag, g[23].Betrag, g[24].Betrag, g[33].Betrag, g[43].Betrag},
               {{"1", "400 m Freistil", "31.01.2026", 'W', "1927", "2006", 8.0},
                {"3", "100 m Lagen", "31.01.2026", 'W', "1932", "2006", 8.0},
                {"21", "4x50 m Lagen", "31.01.2026", 'w', "u.ä.", "u.j.", 12.0},
                {"23", "4x50 m Lagen", "31.01.2026", 'x', "u.ä.", "u.j.", 12.0},
                {"24", "800 m Freistil", "01.02.2026", 'W', "1932", "2006", 8.0},
                {"33", "4x50 m Brust", "01.02.2026", 'x', "u.ä.", "u.j.", 12.0},
                {"43", "50 m Freistil", "01.02.2026", 'M', "1932", "2006", 8.0}});
    // The record keeps the section as well as its date: event 21 swims in section 2 on the first
    // day, event 43 in section 4 on the second.
    QCOMPARE(s[21].Abschnitt, 2);
    QCOMPARE(s[43].Abschnitt, 4);
    const QStringList klassen{"AK280+", "AK240+", "AK200+", "AK160+", "AK120+", "AK100+", "AK80+"};
    // The relay's classes are sums of ages and give no years, so their names fill the slots from
    // the front, in the order of the file. value(k) yields an empty string beyond the seventh, so
    // the remaining slots up to 20 must be empty.
    for (int k = 0; k < 20; ++k) QCOMPARE(s[21].Altersklassen[k], klassen.value(k));
    // An individual event expresses its classes as years of birth and leaves the class names
    // empty.
    QCOMPARE(s[1].Altersklassen[0], "");
    QCOMPARE(g[0].Betrag, 0.0);
    QCOMPARE(LeseSatz<TVeranstaltung>(wk + "/Veranst.Tit", 0).Bezeichnung, "25. Int. Dachauer Masters-Cup");
    const TVerein an = LeseSatz<TVerein>(wk + "/m_Verein.dat", 0);
    QCOMPARE(an.Vereinsname, "SV Dachau 1925 e.V.");
    QCOMPARE(an.Ansprechpartner, "Kramer, Karl");
    QCOMPARE(an.Ort, "Markt Indersdorf");
    QCOMPARE(an.Telefon, "03142 987229");
  }

  // Heats, finals and qualified rounds: only the round a club enters takes entries.
  void meldbarkeit() {
    // Four events with three reasons for taking no entries: a final sharing its number with a
    // heat, a final with no way in, and a timed final that names a qualifying event. Only the
    // second of these is worth a warning.
    const Ausschreibungsimport i = Ausschreibungsimport::AusListe(
        DsvListe::AusBytes(Definition("WETTKAMPF:1;V;1;;100;F;GL;W;SW;;;\r\n"
                                      "WETTKAMPF:1;F;2;;100;F;GL;W;SW;;;\r\n"  // the final of heat 1: shares its number
                                      "WETTKAMPF:2;F;2;;50;F;GL;W;SW;;;\r\n"   // a final without heats
                                      "WETTKAMPF:3;E;1;;200;F;GL;W;SW;1;V;\r\n",  // qualified through event 1
                                      "WERTUNG:1;V;1;JG;0;9999;;Offen;\r\n", "MELDEGELD:Einzelmeldegeld;4,00;;\r\n")));
    // Event 1 F names no qualifying event either but is not reported, because the heat with the
    // same number is its way in.
    QCOMPARE(Befundtexte(i), QStringList{"W line 14: WETTKAMPF 2 F names no qualifying event; finals, semi-finals and "
                                         "swim-offs take no entries."});
    const QList<TWettkampf>& w = i.Dateien.Wettkaempfe;
    // Events that take no entries stay in the list and are only marked.
    QCOMPARE(w.size(), 4);
    // In the order of the sections: 1 V and 3 E in section 1, then 1 F and 2 F.
    QCOMPARE(w[0].WkNr, "1");
    QCOMPARE(w[0].NichtMeldbar, false);
    QCOMPARE(w[1].WkNr, "3");
    // Round E alone would take entries; the reference to 1 V is what closes it.
    QCOMPARE(w[1].NichtMeldbar, true);
    QCOMPARE(w[2].WkNr, "1");
    QCOMPARE(w[2].NichtMeldbar, true);
    // The date comes from section 2, which shows that the record at place 2 is the final and not
    // the heat with the same number.
    QCOMPARE(w[2].Datum, "13.09.2026");
    QCOMPARE(w[3].WkNr, "2");
    QCOMPARE(w[3].NichtMeldbar, true);
  }

  // Only heats and timed finals take a club's entries. A final, semi-final or swim-off
  // with no way in, or a qualifying event the file lacks, is told; the meet is imported.
  void runden_data() {
    QTest::addColumn<QByteArray>("wettkampf");  // event 2, beside the heat 1 V
    QTest::addColumn<bool>("meldbar");
    QTest::addColumn<QStringList>("befunde");
    QTest::newRow("timed final") << QByteArray("2;E;1;;50;F;GL;W;SW;;;") << true << QStringList{};
    QTest::newRow("heat") << QByteArray("2;V;1;;50;F;GL;W;SW;;;") << true << QStringList{};
    QTest::newRow("final without heats")
        << QByteArray("2;F;1;;50;F;GL;W;SW;;;") << false
        << QStringList{
               "W line 13: WETTKAMPF 2 F names no qualifying event; finals, semi-finals and swim-offs take no entries."};
    QTest::newRow("semi-final without heats")
        << QByteArray("2;Z;1;;50;F;GL;W;SW;;;") << false
        << QStringList{
               "W line 13: WETTKAMPF 2 Z names no qualifying event; finals, semi-finals and swim-offs take no entries."};
    // The heat 1 V is in the file, so there is nothing to report; a swim-off takes no entries all
    // the same.
    QTest::newRow("swim-off of heat 1") << QByteArray("2;N;1;;100;F;GL;W;SW;1;V;") << false << QStringList{};
    QTest::newRow("swim-off without a heat")
        << QByteArray("2;N;1;;100;F;GL;W;SW;;;") << false
        << QStringList{
               "W line 13: WETTKAMPF 2 N names no qualifying event; finals, semi-finals and swim-offs take no entries."};
    // A reference is number and round together: the file has 1 V, but that does not satisfy 1 Z.
    QTest::newRow("final of a semi-final the file lacks")
        << QByteArray("2;F;1;;100;F;GL;W;SW;1;Z;") << false
        << QStringList{
               "W line 13: WETTKAMPF 2 F names WETTKAMPF 1 Z as its qualifying event, which the file lacks; it takes "
               "no entries."};
    // A timed final normally takes entries, but once it names a qualifying event it is closed,
    // even if that event cannot be found.
    QTest::newRow("timed final of a heat the file lacks")
        << QByteArray("2;E;1;;100;F;GL;W;SW;7;V;") << false
        << QStringList{
               "W line 13: WETTKAMPF 2 E names WETTKAMPF 7 V as its qualifying event, which the file lacks; it takes "
               "no entries."};
  }
  void runden() {
    QFETCH(QByteArray, wettkampf);
    QFETCH(bool, meldbar);
    QFETCH(QStringList, befunde);
    const Ausschreibungsimport i = Ausschreibungsimport::AusListe(
        DsvListe::AusBytes(Definition("WETTKAMPF:1;V;1;;100;F;GL;W;SW;;;\r\nWETTKAMPF:" + wettkampf + "\r\n",
                                      "WERTUNG:1;V;1;JG;0;0;;offen;\r\n", "MELDEGELD:Einzelmeldegeld;4,00;;\r\n")));
    QCOMPARE(Befundtexte(i), befunde);
    QCOMPARE(i.Dateien.Wettkaempfe.size(), 2);
    // The heat stays open for entries in each row, whatever its neighbour refers to.
    QCOMPARE(i.Dateien.Wettkaempfe[0].NichtMeldbar, false);
    QCOMPARE(i.Dateien.Wettkaempfe[1].NichtMeldbar, !meldbar);
  }

  // Control characters of a definition (ESC, NUL) are dropped from what the folder
  // keeps, and a finding shows them escaped, never as they are.
  void steuerzeichen() {
    const QByteArray wk = "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\r\n", wertung = "WERTUNG:1;E;1;JG;0;0;;offen;\r\n",
                     geld = "MELDEGELD:Einzelmeldegeld;4,00;;\r\n";
    QByteArray bytes = Definition(wk, wertung, geld);
    // The hex escape ends at the bracket, which is no hex digit, so exactly one ESC byte is put
    // in.
    bytes.replace("Herbstpokal", "Herbst\x1B[31mpokal");
    // The length must be given, since a plain literal would end at the NUL: 17 letters, the colon,
    // "Bad", the NUL and the semicolon make 23 bytes.
    bytes.replace("VERANSTALTUNGSORT:Bad;", QByteArray("VERANSTALTUNGSORT:Bad\0;", 23));
    // Removing the NUL gives back the original line, so only the ESC case needs a change here.
    // Just the ESC byte goes; the printable "[31m" behind it stays.
    QByteArray sauber = Definition(wk, wertung, geld);
    sauber.replace("Herbstpokal", "Herbst[31mpokal");
    const Ausschreibungsimport i = Ausschreibungsimport::AusListe(DsvListe::AusBytes(bytes));
    // Both findings are warnings, so the file is still imported. They quote the line as it was
    // read, with the removed characters spelled out as \x1B and \x00.
    QCOMPARE(
        Befundtexte(i),
        (QStringList{
            "W line 3: The line holds control characters; they are removed: "
            "\"VERANSTALTUNG:Herbst\\x1B[31mpokal;Köln;25;AUTOMATISCH;\"",
            "W line 4: The line holds control characters; they are removed: \"VERANSTALTUNGSORT:Bad\\x00;;;Köln;GER;;;;\""}));
    QCOMPARE(i.Dateien.Kopf.Bezeichnung, "Herbst[31mpokal");
    QTemporaryDir ordner;
    QVERIFY(i.Schreibe(ordner.filePath("wk")));
    // The kept definition is the cleaned text here, not the bytes that were read.
    QCOMPARE(LeseBytes(ordner.filePath("wk/Ausschreibung.dsv8")), sauber);
    QCOMPARE(LeseSatz<TVeranstaltung>(ordner.filePath("wk/Veranst.Tit"), 0).Bezeichnung, "Herbst[31mpokal");
  }

  // Title, sex letter and year limits from one WETTKAMPF and its WERTUNG lines.
  void wettkampf_data() {
    QTest::addColumn<QByteArray>("wettkampf");
    QTest::addColumn<QByteArray>("wertungen");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("titelE");
    QTest::addColumn<QString>("geschlecht");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QStringList>("befunde");
    // An empty end means the same year as the start, so 2012 becomes both limits.
    QTest::newRow("one year") << QByteArray("1;E;1;1;100;F;GL;M;SW;;;")
                              << QByteArray("WERTUNG:1;E;1;JG;2012;;;JG 2012;\r\n") << "100 m Freistil"
                              << "100 m Freestyle"
                              << "M"
                              << "2012"
                              << "2012" << QStringList{};
    // The limits are the smallest start and the largest end of all three lines, 2008 and 2013,
    // although neither stands in the first line.
    QTest::newRow("widest of three")
        << QByteArray("1;E;1;;50;R;GL;W;SW;;;")
        << QByteArray(
               "WERTUNG:1;E;1;JG;2012;2013;;a;\r\nWERTUNG:1;E;2;JG;2008;2009;;b;\r\nWERTUNG:1;E;3;JG;2010;2011;;c;\r\n")
        << "50 m Rücken"
        << "50 m Backstroke"
        << "W"
        << "2008"
        << "2013" << QStringList{};
    // 0 as start and 9999 as end both mean no limit. An open side wins over the years of the other
    // line, so neither 2014 nor 2010 shows up.
    QTest::newRow("open ends 0 and 9999")
        << QByteArray("1;E;1;;200;B;GL;X;SW;;;")
        << QByteArray("WERTUNG:1;E;1;JG;0;2010;;a;\r\nWERTUNG:1;E;2;JG;2014;9999;;b;\r\n") << "200 m Brust"
        << "200 m Breaststroke"
        << "X"
        << "u.ä."
        << "u.j." << QStringList{};
    QTest::newRow("no WERTUNG") << QByteArray("1;E;1;;100;L;GL;W;SW;;;") << QByteArray() << "100 m Lagen"
                                << "100 m Medley"
                                << "W"
                                << "u.ä."
                                << "u.j." << QStringList{};
    // The youngest are 25 in 2026, born 2001. The class 35 covers the ages 35 to 39, so the oldest
    // are born in 2026 - 39 = 1987.
    QTest::newRow("masters 25 to 35 in 2026")
        << QByteArray("1;E;1;;50;S;GL;M;MS;;;") << QByteArray("WERTUNG:1;E;1;AK;25;35;;AK 25-35;\r\n")
        << "50 m Schmetterling"
        << "50 m Butterfly"
        << "M"
        << "1987"
        << "2001" << QStringList{};
    // The end 0 leaves the older side open, which is the earliest year of birth; the age 80 gives
    // the latest, 2026 - 80 = 1946.
    QTest::newRow("masters from 80 up") << QByteArray("1;E;1;;50;S;GL;M;MS;;;")
                                        << QByteArray("WERTUNG:1;E;1;AK;80;0;;AK 80+;\r\n") << "50 m Schmetterling"
                                        << "50 m Butterfly"
                                        << "M"
                                        << "u.ä."
                                        << "1946" << QStringList{};
    QTest::newRow("letter class") << QByteArray("1;E;1;;50;F;GL;W;SW;;;")
                                  << QByteArray("WERTUNG:1;E;1;AK;C;;;Jugend C;\r\n") << "50 m Freistil"
                                  << "50 m Freestyle"
                                  << "W"
                                  << "u.ä."
                                  << "u.j."
                                  << QStringList{
                                         "W line 15: WERTUNG \"Jugend C\": the age class C sets no year limit."};
    // Four swimmers make it a relay, which is stored by the lower-case sex letter: w instead of W.
    QTest::newRow("relay") << QByteArray("1;E;1;4;50;F;GL;W;SW;;;")
                           << QByteArray("WERTUNG:1;E;1;JG;2010;2013;;Jugend;\r\n") << "4x50 m Freistil"
                           << "4x50 m Freestyle"
                           << "w"
                           << "2010"
                           << "2013" << QStringList{};
    QTest::newRow("mixed relay") << QByteArray("1;E;1;4;100;L;GL;X;SW;;;") << QByteArray() << "4x100 m Lagen"
                                 << "4x100 m Medley"
                                 << "x"
                                 << "u.ä."
                                 << "u.j." << QStringList{};
    QTest::newRow("legs") << QByteArray("1;E;1;;25;S;BE;W;KG;;;") << QByteArray() << "25 m Schmetterling Beine"
                          << "25 m Butterfly Kick"
                          << "W"
                          << "u.ä."
                          << "u.j." << QStringList{};
    QTest::newRow("kick supine") << QByteArray("1;E;1;;50;S;KR;M;SW;;;") << QByteArray()
                                 << "50 m Schmetterling Beine Rückenlage"
                                 << "50 m Butterfly Kick supine"
                                 << "M"
                                 << "u.ä."
                                 << "u.j." << QStringList{};
    // Limits given in the wrong order are swapped without a finding.
    QTest::newRow("years the other way round")
        << QByteArray("1;E;1;;100;F;GL;W;SW;;;") << QByteArray("WERTUNG:1;E;1;JG;2013;2010;;JG 2010-2013;\r\n")
        << "100 m Freistil"
        << "100 m Freestyle"
        << "W"
        << "2010"
        << "2013" << QStringList{};
    QTest::newRow("divers") << QByteArray("1;E;1;;100;F;GL;D;SW;;;") << QByteArray() << "100 m Freistil"
                            << "100 m Freestyle"
                            << "D"
                            << "u.ä."
                            << "u.j." << QStringList{};
    QTest::newRow("divers relay") << QByteArray("1;E;1;4;50;B;GL;D;SW;;;") << QByteArray() << "4x50 m Brust"
                                  << "4x50 m Breaststroke"
                                  << "d"
                                  << "u.ä."
                                  << "u.j." << QStringList{};
  }
  void wettkampf() {
    QFETCH(QByteArray, wettkampf);
    QFETCH(QByteArray, wertungen);
    QFETCH(QString, titel);
    QFETCH(QString, titelE);
    QFETCH(QString, geschlecht);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QStringList, befunde);
    // A WERTUNG line must be there; the last one's is the event's own.
    const Ausschreibungsimport i = Ausschreibungsimport::AusListe(DsvListe::AusBytes(
        Definition("WETTKAMPF:" + wettkampf + "\r\nWETTKAMPF:9;E;2;;100;F;GL;W;SW;;;\r\n",
                   "WERTUNG:9;E;99;JG;0;0;;offen;\r\n" + wertungen, "MELDEGELD:Einzelmeldegeld;4,00;;\r\n")));
    QCOMPARE(Befundtexte(i), befunde);
    const TWettkampf& w = i.Dateien.Wettkaempfe.at(0);
    QCOMPARE(w.BezeichnungD, titel);
    QCOMPARE(w.BezeichnungE, titelE);
    // The letter is a char in the record and becomes a string here to be comparable with the
    // column.
    QCOMPARE(QString(QChar(w.Geschlecht)), geschlecht);
    QCOMPARE(w.JahrgangVon, von);
    QCOMPARE(w.JahrgangBis, bis);
    QCOMPARE(w.Datum, "12.09.2026");
  }

  // Fees: per event before the individual or relay fee; the flat fee once per club in both
  // formats, as the import's summary says.
  void meldegeld_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("gelder");
    QTest::addColumn<double>("pauschale");
    // One fee per event in the order of meldegeld: an individual event, a relay, an individual
    // event.
    QTest::addColumn<QList<double>>("proWettkampf");
    QTest::addColumn<QStringList>("befunde");
    QTest::addColumn<QString>("hinweis");
    const QByteArray grund = "MELDEGELD:Einzelmeldegeld;4,50;;\r\nMELDEGELD:Staffelmeldegeld;9,00;;\r\n";
    QTest::newRow("individual and relay") << 8 << grund << 0.0 << QList<double>{4.5, 9.0, 4.5} << QStringList{} << "";
    // The last value of Wkmeldegeld is the event number: event 3 costs 6,00 instead of the 4,50
    // for individual events, the other two keep their general fee.
    QTest::newRow("per event first") << 8 << QByteArray(grund + "MELDEGELD:Wkmeldegeld;6,00;3;\r\n") << 0.0
                                     << QList<double>{4.5, 9.0, 6.0} << QStringList{} << "";
    QTest::newRow("flat fee per club, format 8")
        << 8 << QByteArray(grund + "MELDEGELD:Meldegeldpauschale;15,00;;\r\n") << 15.0 << QList<double>{4.5, 9.0, 4.5}
        << QStringList{} << "flat fee (Meldegeldpauschale) 15,00 € per club (once, not per entry)";
    // The name of the fee is recognised in capitals too.
    QTest::newRow("flat fee per club, format 7 too")
        << 7 << QByteArray(grund + "MELDEGELD:MELDEGELDPAUSCHALE;1,00;;\r\n") << 1.0 << QList<double>{4.5, 9.0, 4.5}
        << QStringList{} << "flat fee (Meldegeldpauschale) 1,00 € per club (once, not per entry)";
    // Every event has its own fee of 0,00 and no general fee is given. Zero counts as a stated
    // fee, so nothing is reported.
    QTest::newRow("masters team competition, format 7")
        << 7
        << QByteArray(
               "MELDEGELD:Meldegeldpauschale;145,00;;\r\nMELDEGELD:Wkmeldegeld;0,00;1;\r\n"
               "MELDEGELD:Wkmeldegeld;0,00;2;\r\nMELDEGELD:Wkmeldegeld;0,00;3;\r\n")
        << 145.0 << QList<double>{0.0, 0.0, 0.0} << QStringList{}
        << "flat fee (Meldegeldpauschale) 145,00 € per club (once, not per entry)";
    QTest::newRow("team fee") << 8 << QByteArray(grund + "MELDEGELD:Mannschaftmeldegeld;20,00;;\r\n") << 0.0
                              << QList<double>{4.5, 9.0, 4.5}
                              << QStringList{"W line 18: The fee \"Mannschaftmeldegeld\" (20,00 €) cannot be held by the fee "
                                             "table; it is not charged. Pay it as the invitation says."}
                              << "";
  }
  void meldegeld() {
    QFETCH(int, format);
    QFETCH(QByteArray, gelder);
    QFETCH(double, pauschale);
    QFETCH(QList<double>, proWettkampf);
    QFETCH(QStringList, befunde);
    QFETCH(QString, hinweis);
    const Ausschreibungsimport i = Ausschreibungsimport::AusListe(DsvListe::AusBytes(Definition(
        "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\r\nWETTKAMPF:2;E;1;4;50;F;GL;W;SW;;;\r\nWETTKAMPF:3;E;2;;100;R;GL;W;SW;;;\r\n",
        "WERTUNG:1;E;1;JG;0;0;;offen;\r\n", gelder, format)));
    QCOMPARE(Befundtexte(i), befunde);
    // The flat fee is kept apart and is not added to the fees of the events.
    QCOMPARE(i.Dateien.Pauschale, pauschale);
    QCOMPARE(i.Dateien.Meldegelder, proWettkampf);
    QCOMPARE(i.Pauschalhinweis('E'), hinweis);
  }

  // Entry times carry hours beyond 1500 m, or in open water.
  void stunden_data() {
    QTest::addColumn<QByteArray>("wettkampf");
    QTest::addColumn<QByteArray>("bahn");
    QTest::addColumn<bool>("stunden");
    // The limit itself still does without hours; only more than 1500 m needs them.
    QTest::newRow("1500 m") << QByteArray("1;E;1;;1500;F;GL;W;SW;;;") << QByteArray("50") << false;
    QTest::newRow("3000 m") << QByteArray("1;E;1;;3000;F;GL;W;SW;;;") << QByteArray("50") << true;
    // The whole relay counts, not the single leg: 4 times 400 is 1600 m.
    QTest::newRow("4x400 m") << QByteArray("1;E;1;4;400;F;GL;W;SW;;;") << QByteArray("50") << true;
    // FW as the course is enough, since 1000 m alone would stay below the limit.
    QTest::newRow("open water") << QByteArray("1;E;1;;1000;F;GL;W;SW;;;") << QByteArray("FW") << true;
    QTest::newRow("4x375 m, 1500 m in all") << QByteArray("1;E;1;4;375;F;GL;W;SW;;;") << QByteArray("50") << false;
    // 4 times 376 is 1504 m, the first relay of four beyond the limit; the row above hits it
    // exactly.
    QTest::newRow("4x376 m") << QByteArray("1;E;1;4;376;F;GL;W;SW;;;") << QByteArray("50") << true;
    // a product past the range of int: compared without it
    QTest::newRow("999999 x 999999 m") << QByteArray("1;E;1;999999;999999;F;GL;W;SW;;;") << QByteArray("50") << true;
  }
  void stunden() {
    QFETCH(QByteArray, wettkampf);
    QFETCH(QByteArray, bahn);
    QFETCH(bool, stunden);
    // The format has to be written out as 8 here, because the course comes after it in the
    // parameter list.
    const Ausschreibungsimport i = Ausschreibungsimport::AusListe(
        DsvListe::AusBytes(Definition("WETTKAMPF:" + wettkampf + "\r\n", "WERTUNG:1;E;1;JG;0;0;;offen;\r\n",
                                      "MELDEGELD:Einzelmeldegeld;4,00;;\r\n", 8, bahn)));
    QCOMPARE(Befundtexte(i), QStringList{});
    QCOMPARE(i.Dateien.Kopf.ZeitMitStunden, stunden);
  }

  // Texts longer than their fields are cut, with a warning; the new folder's files hold them.
  void gekuerzt() {
    QByteArray bytes = Definition("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\r\n", "WERTUNG:1;E;1;JG;0;0;;offen;\r\n",
                                  "MELDEGELD:Einzelmeldegeld;4,00;;\r\n");
    bytes.replace("Herbstpokal", "Internationaler Herbstpokal der Schwimmvereine am Rhein mit Mastersläufen");
    // "Rhein, Lena" also stands in the AUSRICHTER line; the following "Domweg" limits the change
    // to MELDEADRESSE.
    bytes.replace("Rhein, Lena;Domweg", "Rheinländer-Westfälinger, Magdalena-Theresia;Domweg");
    const Ausschreibungsimport i = Ausschreibungsimport::AusListe(DsvListe::AusBytes(bytes));
    QCOMPARE(Befundtexte(i),
             (QStringList{
                 "W line 3: VERANSTALTUNG is longer than 70 characters and is cut to \"Internationaler Herbstpokal der "
                 "Schwimmvereine am Rhein mit Mastersläu\".",
                 "W line 8: MELDEADRESSE (Name) is longer than 40 characters and is cut to \"Rheinländer-Westfälinger, "
                 "Magdalena-Ther\"."}));
    // The limit counts characters of the QString, not UTF-8 bytes, so an umlaut takes one place.
    QCOMPARE(i.Dateien.Kopf.Bezeichnung.size(), 70);
    // The organiser's contact is the name from MELDEADRESSE, not the unchanged "Rhein, Lena" from
    // AUSRICHTER.
    QCOMPARE(i.Dateien.Ausrichter.Ansprechpartner, "Rheinländer-Westfälinger, Magdalena-Ther");
  }

  // Many findings: in line order, the note that the rest is left out last.
  void viele_befunde() {
    QByteArray wertungen;
    // No event 7 exists, so each of the 150 lines gives one error. The running WertungsID keeps
    // warnings about repeated ids out of the count.
    for (int i = 0; i < 150; ++i) wertungen += "WERTUNG:7;E;" + QByteArray::number(i) + ";JG;0;0;;x;\r\n";
    const Ausschreibungsimport i = Ausschreibungsimport::AusListe(DsvListe::AusBytes(
        Definition("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\r\n", wertungen, "MELDEGELD:Einzelmeldegeld;4,00;;\r\n")));
    const QList<DsvBefund> b = i.Befunde();
    // The list stops at MaxBefunde findings and gains one more entry, the closing note.
    QCOMPARE(b.size(), DsvListe::MaxBefunde + 1);
    QCOMPARE(b[0].Zeile, 13);
    QCOMPARE(b[99].Zeile, 112);
    QCOMPARE(b.last().Text('E'), "Further findings are not listed.");
    // The note itself counts as an error, so a cut list can never pass for one with warnings only.
    QVERIFY(b.last().IstFehler());
  }

  // The packed variant: the kept definition is the list unpacked.
  void gepackt() {
    QEL_BRAUCHT_DSV_PROBEN();
    QTemporaryDir ordner;
    const QByteArray bytes = LeseBytes(Probe("wkdl/sh-synth-bankverbindung-dsv8.dsv8"));
    SchreibeBytes(ordner.filePath("2026-03-15-Musterst-Wk.DSV8"), bytes);
    // Needs the zip program on the machine. The option -j stores the file without its folder path,
    // so the archive holds just the definition.
    QCOMPARE(Starte("zip", {"-q", "-j", ordner.filePath("2026-03-15-Musterst-Wk.DSV8z"),
                            ordner.filePath("2026-03-15-Musterst-Wk.DSV8")}),
             0);
    const Ausschreibungsimport i = Ausschreibungsimport::Lies(ordner.filePath("2026-03-15-Musterst-Wk.DSV8z"));
    QCOMPARE(Befundtexte(i), QStringList{});
    QVERIFY(i.Schreibe(ordner.filePath("wk")));
    // The kept copy is the unpacked list under the usual name, not the archive.
    QCOMPARE(LeseBytes(ordner.filePath("wk/Ausschreibung.dsv8")), bytes);
    QCOMPARE(LeseSatz<TMeldegeld>(ordner.filePath("wk/MeldGeld.Dat"), 0).Betrag, 10.0);  // per club in format 8
  }

  // A file saved in Windows-1252 is refused and names the first line that is not UTF-8.
  void windows1252() {
    QEL_BRAUCHT_DSV_PROBEN();
    QByteArray bytes = LeseBytes(Probe("wkdl/sh-real-dsc-2026-07-01-dresden-wk.dsv7"));
    // The byte E4 is ä in Windows-1252. In UTF-8 it opens a sequence of three bytes, and the "i"
    // after it cannot continue one, so the line is invalid.
    bytes.replace("Europäische", "Europ\xE4ische");
    const Ausschreibungsimport i = Ausschreibungsimport::AusListe(DsvListe::AusBytes(bytes));
    QVERIFY(i.HatFehler());
    // One finding for the whole file: the encoding stops the import before other faults are
    // listed.
    QCOMPARE(i.Befunde().size(), 1);
    QCOMPARE(i.Befunde()[0].Zeile, 2);
    QVERIFY(i.Befunde()[0].Text('D').contains("nicht in UTF-8"));
  }

  // A folder that already holds a competition is left alone; an empty one or one with
  // other files (the definition itself) takes the new competition.
  void ordner_data() {
    QEL_BRAUCHT_DSV_PROBEN();
    QTest::addColumn<QString>("vorhanden");
    QTest::addColumn<bool>("geschrieben");
    QTest::newRow("empty") << "" << true;
    // A definition under its own name does not mark a folder as taken; only the name under which
    // the import keeps its copy does, as the last row shows.
    QTest::newRow("the definition in it") << "2026-07-01-Dresden-Wk.dsv7" << true;
    // The name is compared without regard to case, so a header written in capitals also protects
    // its folder.
    QTest::newRow("a header in any spelling") << "VERANST.TIT" << false;
    QTest::newRow("entries") << "EMeldung.Dat" << false;
    QTest::newRow("a kept definition") << "Ausschreibung.dsv8" << false;
  }
  void ordner() {
    QEL_BRAUCHT_DSV_PROBEN();
    QFETCH(QString, vorhanden);
    QFETCH(bool, geschrieben);
    QTemporaryDir ordner;
    // An empty name stands for an empty folder; nothing is created then.
    if (!vorhanden.isEmpty()) SchreibeBytes(ordner.filePath(vorhanden), "x");
    const QStringList vorher = Ordnerinhalt(ordner.path());
    // A folder that is taken makes Schreibe return false without throwing, unlike the folder in
    // ordner_unmoeglich that cannot be made.
    QCOMPARE(Ausschreibungsimport::Lies(Probe("wkdl/sh-synth-lastschrift-dsv8.dsv8")).Schreibe(ordner.path()),
             geschrieben);
    if (!geschrieben)
      QCOMPARE(Ordnerinhalt(ordner.path()), vorher);
    else
      QCOMPARE(Ordnerinhalt(ordner.path()).size(), vorher.size() + 9);
  }

  // A new folder is built beside its place and renamed into it: what a killed build
  // left there is cleared by the next try, a build of a process still running is not,
  // and a failed build leaves nothing.
  void bauordner_data() {
    QTest::addColumn<bool>("lebt");
    QTest::newRow("left by a killed run") << false;
    QTest::newRow("of a running import") << true;
  }
  void bauordner() {
    QEL_BRAUCHT_DSV_PROBEN();
    QFETCH(bool, lebt);
    QTemporaryDir oben;
    QProcess p;  // a process number that ran out; 1 always runs
    p.start("true");
    QVERIFY(p.waitForStarted());
    // The number must be read while QProcess still holds the process; after it has finished,
    // processId returns 0.
    const qint64 tot = p.processId();
    p.waitForFinished();
    const QString nummer = lebt ? QStringLiteral("1") : QString::number(tot);
    // Must match the name the import gives its build folder: a dot, the target's name, a fixed
    // middle part, the host and the process number. The number tells the import whether the
    // builder still runs. If the pattern changes there, it has to change here.
    const QString rest = oben.filePath(".wk.qel-neu-" + QSysInfo::machineHostName() + "-" + nummer);
    QVERIFY(QDir().mkpath(rest));
    // The half-written header makes the folder look like the remains of a broken build.
    SchreibeBytes(rest + "/Veranst.Tit", "halb");
    QVERIFY(Ausschreibungsimport::Lies(Probe("wkdl/sh-synth-lastschrift-dsv8.dsv8")).Schreibe(oben.filePath("wk")));
    // The new competition is complete in both rows; the leftover of another process does not stand
    // in its way.
    QCOMPARE(Ordnerinhalt(oben.filePath("wk")).size(), 9);
    const QStringList erwartet = lebt ? QStringList{QFileInfo(rest).fileName(), "wk"} : QStringList{"wk"};
    // The build folder starts with a dot, so it is listed only with QDir::Hidden. Without that the
    // row of the killed run would pass even if nothing had been cleared.
    QCOMPARE(QDir(oben.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), erwartet);
  }

  // A folder that cannot be made leaves nothing behind.
  void ordner_unmoeglich() {
    QEL_BRAUCHT_DSV_PROBEN();
    QTemporaryDir ordner;
    // A plain file in the place of the parent folder makes it impossible to create "datei/wk".
    SchreibeBytes(ordner.filePath("datei"), "x");
    const Ausschreibungsimport i = Ausschreibungsimport::Lies(Probe("wkdl/sh-synth-lastschrift-dsv8.dsv8"));
    QVERIFY_THROWS_EXCEPTION(DateiFehler, i.Schreibe(ordner.filePath("datei/wk")));
    // The file in the way is still there and no build folder has been left beside it.
    QCOMPARE(Ordnerinhalt(ordner.path()), QStringList{"datei"});
  }

  // A class range of WERTUNG or PFLICHTZEIT as years of birth in the meet's year 2026 (0: open).
  void klassenjahre_data() {
    QTest::addColumn<bool>("ak");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<bool>("jahre");  // the range tells years
    QTest::addColumn<int>("jahrVon");
    QTest::addColumn<int>("jahrBis");
    QTest::newRow("JG years") << false << "2010"
                              << "2012" << true << 2010 << 2012;
    // An empty end repeats the start, while the 0 in the next row opens the side.
    QTest::newRow("JG one year") << false << "2010"
                                 << "" << true << 2010 << 2010;
    QTest::newRow("JG open") << false << "0"
                             << "0" << true << 0 << 0;
    // 9999 opens the start as well, not just the end, and leaves the other limit as it is.
    QTest::newRow("JG 9999 open") << false << "9999"
                                  << "2012" << true << 0 << 2012;
    QTest::newRow("JG the other way round") << false << "2012"
                                            << "2010" << true << 2010 << 2012;
    // Ages turn the order round: the start 30 gives the later year, 2026 - 30 = 1996. The end 40
    // includes the ages up to 44 and gives the earlier one, 1982.
    QTest::newRow("AK 30 to 40") << true << "30"
                                 << "40" << true << 1982 << 1996;
    // No upper age means no earliest year, so the open side moves from the end of the range to
    // Von.
    QTest::newRow("AK from 30") << true << "30"
                                << "0" << true << 0 << 1996;
    QTest::newRow("AK to 40") << true << "0"
                              << "40" << true << 1982 << 0;
    // A sum of ages belongs to a whole relay and says nothing about one swimmer's year of birth,
    // so there is no result at all rather than an open range.
    QTest::newRow("AK sum of ages") << true << "100+"
                                    << "" << false << 0 << 0;
    QTest::newRow("AK letter") << true << "B"
                               << "B" << false << 0 << 0;
    // One unreadable limit voids the whole range, although 2012 could be read.
    QTest::newRow("JG no number") << false << "20x1"
                                  << "2012" << false << 0 << 0;
  }
  void klassenjahre() {
    QFETCH(bool, ak);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(bool, jahre);
    QFETCH(int, jahrVon);
    QFETCH(int, jahrBis);
    const Wettkampfdefinition::Klasse k{ak, von, bis};
    const auto j = k.Jahrgaenge(2026);
    QCOMPARE(j.has_value(), jahre);
    // Without a result there are no limits to read; going on would access an empty optional.
    if (!j) return;
    // An open limit is an empty optional inside the result and is compared as 0, the value the
    // table uses for it.
    QCOMPARE(j->Von.value_or(0), jahrVon);
    QCOMPARE(j->Bis.value_or(0), jahrBis);
  }
};

QEL_KERNTEST_MAIN(TestAusschreibungsimport)
#include "test_ausschreibungsimport.moc"
