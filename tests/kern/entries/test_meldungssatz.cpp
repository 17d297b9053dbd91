// The working record: slot writes, the slot sort, building it from the fields,
// comparing it, the name capacities and the check of a time field.
#include <QTest>

#include "Testumgebung.h"

#include "kern/common/Zeiten.h"
#include "kern/data/Meldedateien.h"
#include "kern/entries/Meldungssatz.h"

namespace {

// The time of an empty slot when times have no hours; with hours it is "@0000,00".
const QString Null = QStringLiteral(" 0:00,00");

// Reads the bytes as Latin-1, so it is for plain ASCII literals; names go through fromUtf8 in
// Felder.
QString T(const char* zeit) { return QString::fromLatin1(zeit); }

// Slot k as "index/time" for comparing whole slot lists.
QStringList Slots(const TMeldungen& m) {
  // Index and time go into one string, so a time that ended up beside another event is noticed.
  QStringList s;
  for (const TMeldung& x : m) s << QString::number(x.WkIndex) + QLatin1Char('/') + x.Meldezeit;
  return s;
}

// The expected list: the used slots in order, then empty ones up to the 20 a record has. The
// filler is the zero time without hours, so this does not fit records with hours.
QStringList Slots(std::initializer_list<std::pair<int, const char*>> benutzt) {
  QStringList s;
  for (const auto& [index, zeit] : benutzt) s << QString::number(index) + QLatin1Char('/') + T(zeit);
  while (s.size() < 20) s << QStringLiteral("0/") + Null;
  return s;
}

// Year, pass number and sex are fixed; the last value is the index of the choice, and 0 gives 'M'.
Schwimmerfelder Felder(const char* familienname, const char* vorname, const char* zusatz = "") {
  return {
      QString::fromUtf8(familienname), QString::fromUtf8(vorname), QString::fromUtf8(zusatz), T("2008"), T("4711"), 0};
}

}  // namespace

class TestMeldungssatz : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Set once for the whole run; it gathers the syntax messages so that zeitpruefung can count
    // them. The function holds the test object's address and must not be called after the object
    // is gone.
    SetzeSyntaxmeldung([this](const QString& m) { m_Syntaxmeldungen << m; });
  }

  void slotWettkampfUndZeit() {
    TMeldungen m = VorlageEinzel(false).Meldungen;
    // Slots are numbered from 1 in the calls and from 0 in the array, so slot 3 is m[2].
    SetzeSlotWettkampf(m, 3, 12, false);
    SetzeSlotZeit(m, 3, T(" 1:05,30"), false);
    SetzeSlotWettkampf(m, 3, 14, false);  // another event keeps the time
    QCOMPARE(m[2].WkIndex, 14);
    QCOMPARE(m[2].Meldezeit, T(" 1:05,30"));
    SetzeSlotWettkampf(m, 3, 0, false);  // "   0" empties the slot
    QCOMPARE(m[2].WkIndex, 0);
    QCOMPARE(m[2].Meldezeit, Null);

    TMeldungen lang = VorlageEinzel(true).Meldungen;
    SetzeSlotWettkampf(lang, 20, 5, true);
    // Eleven characters go into eight: the hour 1 becomes 'A' and the colons are dropped, giving
    // "A0203,45".
    SetzeSlotZeit(lang, 20, T(" 1:02:03,45"), true);
    QCOMPARE(lang[19].Meldezeit, T("A0203,45"));
    SetzeSlotWettkampf(lang, 20, 0, true);
    // Emptying a slot needs the flag for hours as well, since the zero time is written differently
    // with them.
    QCOMPARE(lang[19].Meldezeit, T("@0000,00"));
  }

  // Slots 5, 1 and 3 for the events at positions 9, 4 and 4.
  void slotsortierung() {
    TMeldungen m = VorlageEinzel(false).Meldungen;
    m[4] = {9, T(" 5:00,00")};
    m[0] = {4, T(" 1:00,00")};
    m[2] = {4, T(" 3:00,00")};
    // Sorts by event position, yet empty slots with index 0 go behind the used ones. Each time
    // moves with its event: 5:00,00 goes from slot 5 to slot 3 together with event 9.
    SortiereSlots(m);
    QCOMPARE(Slots(m), Slots({{4, " 1:00,00"}, {4, " 3:00,00"}, {9, " 5:00,00"}}));
  }

  // Times come from the working record, event positions from the lists; a slot
  // whose list was emptied (a dropped entry) loses its time too.
  void einzelsatzAusFeldernUndListen() {
    TEinzelmeldung arbeit = VorlageEinzel(false);
    arbeit.Satznummer = 7;
    arbeit.Meldungen[0] = {12, T(" 1:00,00")};
    arbeit.Meldungen[1] = {30, T(" 2:00,00")};  // dropped: its list shows "   0"
    arbeit.Meldungen[19] = {3, T(" 9:00,00")};  // a hidden slot beyond the limit
    // The braces set all entries to 0, so each slot not named below counts as an emptied list.
    Slotwettkaempfe listen{};
    listen[0] = 12;
    listen[19] = 3;
    // The fields are trimmed before suffix, "#" and first name are joined, giving "von#Hans". The
    // record number is taken over from the working record.
    const TEinzelmeldung s = BaueEinzelsatz(arbeit, Felder(" Meier ", " Hans ", " von "), listen, false);
    QCOMPARE(s.Satznummer, 7);
    QCOMPARE(s.Familienname, T("Meier"));
    QCOMPARE(s.Vorname, T("von#Hans"));
    QCOMPARE(s.Jahrgang, T("2008"));
    QCOMPARE(s.Geschlecht, 'M');
    QCOMPARE(s.WkPass, T("4711"));
    // The hidden slot 20 is kept and sorts to the front, 3 before 12; the time of event 30 is gone
    // because its list is 0.
    QCOMPARE(Slots(s.Meldungen), Slots({{3, " 9:00,00"}, {12, " 1:00,00"}}));
  }

  void einzelsatzFelder_data() {
    QTest::addColumn<QString>("familienname");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("zusatz");
    QTest::addColumn<QString>("jahrgang");
    // Index of the choice: 0 is 'M', 1 is 'W' and 2 is 'D'.
    QTest::addColumn<int>("geschlecht");
    QTest::addColumn<QString>("sollFamilienname");
    QTest::addColumn<QString>("sollVorname");
    QTest::addColumn<QString>("sollJahrgang");
    QTest::addColumn<char>("sollGeschlecht");
    // One letter more than a name can hold.
    const QString lang = QStringLiteral("Abcdefghijklmnopqrstuvwxyz");  // 26
    QTest::newRow("ohne Zusatz") << "Meier"
                                 << "Anna"
                                 << ""
                                 << "1999" << 1 << "Meier"
                                 << "Anna"
                                 << "1999" << 'W';
    // Nothing chosen gives 'W', as does an index beyond the last choice in the row with 3.
    QTest::newRow("kein Geschlecht") << "Meier"
                                     << "Anna"
                                     << ""
                                     << "1999" << -1 << "Meier"
                                     << "Anna"
                                     << "1999" << 'W';
    QTest::newRow("divers") << "Meier"
                            << "Alex"
                            << ""
                            << "1999" << 2 << "Meier"
                            << "Alex"
                            << "1999" << 'D';
    QTest::newRow("hinter divers") << "Meier"
                                   << "Anna"
                                   << ""
                                   << "1999" << 3 << "Meier"
                                   << "Anna"
                                   << "1999" << 'W';
    QTest::newRow("auf 25 gekuerzt") << lang << lang << ""
                                     << "1999" << 0 << lang.left(25) << lang.left(25) << "1999" << 'M';
    // Trimmed first and cut afterwards: 28 characters go in and all 25 letters remain. Cutting
    // first would lose three of them.
    QTest::newRow("Blanks belegen keinen Platz") << "   " + lang.left(25) << "Eva"
                                                 << ""
                                                 << "1999" << 0 << lang.left(25) << "Eva"
                                                 << "1999" << 'M';
    // The year field cannot show the template's "????".
    QTest::newRow("leerer Jahrgang") << "???"
                                     << "???"
                                     << ""
                                     << "" << 0 << "???"
                                     << "???"
                                     << "????" << 'M';
  }

  void einzelsatzFelder() {
    QFETCH(QString, familienname);
    QFETCH(QString, vorname);
    QFETCH(QString, zusatz);
    QFETCH(QString, jahrgang);
    QFETCH(int, geschlecht);
    const TEinzelmeldung s = BaueEinzelsatz(
        VorlageEinzel(false), {familienname, vorname, zusatz, jahrgang, {}, geschlecht}, Slotwettkaempfe{}, false);
    QTEST(s.Familienname, "sollFamilienname");
    QTEST(s.Vorname, "sollVorname");
    QTEST(s.Jahrgang, "sollJahrgang");
    QTEST(s.Geschlecht, "sollGeschlecht");
  }

  void staffelsatz() {
    TStaffelmeldung arbeit = VorlageStaffel(true);
    arbeit.Satznummer = 2;
    arbeit.Altersklasse = QStringLiteral("Masters");
    arbeit.Geschlecht = 'X';
    // The second slot is used and the first is empty, so the sort has to move event 4 to the front
    // and leave a zero time with hours behind it.
    arbeit.Meldungen[1] = {4, T("A0203,45")};
    Slotwettkaempfe listen{};
    listen[1] = 4;
    // The fields win over the working record: "Masters" and 'X' are replaced by the trimmed age
    // class and by 'W' for index 1.
    TStaffelmeldung s = BaueStaffelsatz(arbeit, {12, QStringLiteral("  Jugend A "), 1}, listen, true);
    QCOMPARE(s.Satznummer, 2);
    QCOMPARE(s.StaffelNummer, 12);
    QCOMPARE(s.Altersklasse, T("Jugend A"));
    QCOMPARE(s.Geschlecht, 'W');
    QCOMPARE(s.Meldungen[0].WkIndex, 4);
    QCOMPARE(s.Meldungen[0].Meldezeit, T("A0203,45"));
    QCOMPARE(s.Meldungen[1].Meldezeit, T("@0000,00"));

    s = BaueStaffelsatz(arbeit, {3, QStringLiteral("Offene Klasse der Masters"), 2}, listen, true);
    // An age class is cut to 20 characters.
    QCOMPARE(s.Altersklasse, T("Offene Klasse der Ma"));
    QCOMPARE(s.Geschlecht, 'X');
    // Nothing selected (a loaded age class the list no longer has): the record keeps its own.
    s = BaueStaffelsatz(arbeit, {3, QString(), -1}, listen, true);
    // The two calls before this one left the working record unchanged, so its own age class is
    // still there.
    QCOMPARE(s.Altersklasse, T("Masters"));
    QCOMPARE(s.Geschlecht, 'X');
    // A new team with nothing chosen keeps the template's placeholder instead of an empty age
    // class.
    QCOMPARE(BaueStaffelsatz(VorlageStaffel(false), {1, QString(), -1}, listen, false).Altersklasse, T("????"));
  }

  void vergleich_data() {
    // The number picks the case of the switch in vergleich, so rows and cases must be kept in
    // step.
    QTest::addColumn<int>("feld");
    QTest::addColumn<bool>("gleich");
    // The record number is not content: two records that differ only there count as equal.
    QTest::newRow("Satznummer") << 0 << true;
    QTest::newRow("Familienname Gross/klein") << 1 << false;
    QTest::newRow("Vorname") << 2 << false;
    QTest::newRow("Jahrgang") << 3 << false;
    QTest::newRow("Geschlecht") << 4 << false;
    QTest::newRow("WkPass") << 5 << false;
    QTest::newRow("WkIndex Slot 20") << 6 << false;
    QTest::newRow("Meldezeit Slot 1") << 7 << false;
  }

  void vergleich() {
    QFETCH(int, feld);
    TEinzelmeldung a = BaueEinzelsatz(VorlageEinzel(false), Felder("Meier", "Hans"), Slotwettkaempfe{}, false);
    a.Meldungen[0] = {3, T(" 1:00,00")};
    // The copy differs from a in just the one field changed below, so a failing row names the
    // field at fault.
    TEinzelmeldung b = a;
    switch (feld) {
      case 0: b.Satznummer = 9; break;
      case 1: b.Familienname = T("meier"); break;
      case 2: b.Vorname = T("von#Hans"); break;
      case 3: b.Jahrgang = T("2007"); break;
      case 4: b.Geschlecht = 'W'; break;
      case 5: b.WkPass = T("4712"); break;
      case 6: b.Meldungen[19].WkIndex = 1; break;
      case 7: b.Meldungen[0].Meldezeit = T(" 1:00,01"); break;
    }
    QTEST(GleicherInhalt(a, b), "gleich");
    // Identity is family name, first name, year and sex, the fields 1 to 4. Record number, pass
    // number and slots may differ, although the last two do count as content.
    QCOMPARE(GleicheIdentitaet(a, b), feld == 0 || feld >= 5);
  }

  void staffelvergleich() {
    TStaffelmeldung a = VorlageStaffel(false);
    TStaffelmeldung b = a;
    b.Satznummer = 4;
    QVERIFY(GleicherInhalt(a, b));
    // A changed entry alters the content but not the identity; for a team that rests on age class
    // and number, as the next two changes show.
    b.Meldungen[5].WkIndex = 2;
    QVERIFY(!GleicherInhalt(a, b));
    QVERIFY(GleicheIdentitaet(a, b));
    // Starts again from a, so that each change is judged alone.
    b = a;
    b.Altersklasse = T("????x");
    QVERIFY(!GleicheIdentitaet(a, b));
    b = a;
    b.StaffelNummer = 2;
    QVERIFY(!GleicheIdentitaet(a, b));
  }

  // Suffix, "#" and first name share 25 characters.
  void kapazitaeten_data() {
    QTest::addColumn<QString>("text");
    // What is still free for the first name when the text is the suffix; the next column is the
    // room for the suffix when the text is the first name.
    QTest::addColumn<int>("vorname");
    QTest::addColumn<int>("zusatz");
    // An empty text needs no "#", so all 25 places are free. A suffix never gets more than 10.
    QTest::newRow("leer") << "" << 25 << 10;
    // 25 less 3 letters and the "#" leaves 21.
    QTest::newRow("von") << "von" << 21 << 10;
    QTest::newRow("van der") << "van der" << 17 << 10;
    // Blanks at the ends are not counted, so the result is that of "von".
    QTest::newRow("mit Blanks") << " von " << 21 << 10;
    QTest::newRow("zehn") << "abcdefghij" << 14 << 10;
    // 21 characters and the "#" leave 3, which is now below the suffix's own limit of 10.
    QTest::newRow("Anna-Katharina Sophie") << "Anna-Katharina Sophie" << 3 << 3;
    QTest::newRow("24") << QString(24, QLatin1Char('a')) << 0 << 0;
    // 25 less 25 less 1 would be -1; the room stops at 0.
    QTest::newRow("25") << QString(25, QLatin1Char('a')) << 0 << 0;
  }

  void kapazitaeten() {
    QFETCH(QString, text);
    QTEST(VornameKapazitaet(text), "vorname");
    QTEST(NamenzusatzKapazitaet(text), "zusatz");
  }

  void zeitpruefung_data() {
    QTest::addColumn<bool>("mitStunden");
    QTest::addColumn<QString>("ziffern");
    QTest::addColumn<int>("befund");
    QTest::addColumn<QString>("zeittext");
    // Counted from 1; 0 where there is no gap.
    QTest::addColumn<int>("stelle");  // of a gap
    // The column holds int, so the findings are converted here and compared as numbers in
    // zeitpruefung.
    const int g = int(Zeitbefund::Gueltig), u = int(Zeitbefund::Ungueltig), v = int(Zeitbefund::Unvollstaendig),
              l = int(Zeitbefund::Luecke);
    // Five digits are enough without hours: the missing first one becomes a blank, " 1:23,45".
    QTest::newRow("fuenf") << false << "12345" << g << " 1:23,45" << 0;
    QTest::newRow("sechs") << false << "995999" << g << "99:59,99" << 0;
    QTest::newRow("freier Platz blank") << false << "12345 " << g << " 1:23,45" << 0;
    // Seconds of 60 are refused, but the text is still returned, unlike for incomplete input.
    QTest::newRow("Zehner Sekunden 6") << false << "126000" << u << "12:60,00" << 0;
    // A half-filled mask reads "12", which the conversion would pass as " 1:2,".
    QTest::newRow("halb gefuellt") << false << "12" << v << "" << 0;
    QTest::newRow("vier") << false << "1234" << v << "" << 0;
    QTest::newRow("leer") << false << "" << v << "" << 0;
    // Five digits typed with a place left empty are no incomplete time: the gap is named.
    QTest::newRow("Luecke bei vier") << false << "12 45" << l << "" << 3;
    // All five digits are there, but the empty third place comes first and is reported.
    QTest::newRow("Luecke bei fuenf") << false << "12 345" << l << "" << 3;
    QTest::newRow("erste Stelle leer") << false << " 2345 " << l << "" << 1;
    QTest::newRow("Luecke mit Stunden") << true << "1234 567" << l << "" << 5;
    // Blanks behind the last digit are not a gap; four digits are simply too few.
    QTest::newRow("leer am Ende") << false << "1234  " << v << "" << 0;
    // With hours seven digits are needed, so the six in the last row are incomplete although they
    // would do without hours.
    QTest::newRow("sieben") << true << "1234567" << g << " 1:23:45,67" << 0;
    QTest::newRow("acht") << true << "11234567" << g << "11:23:45,67" << 0;
    QTest::newRow("Zehner Minuten 6") << true << "1604500" << u << " 1:60:45,00" << 0;
    QTest::newRow("sechs mit Stunden") << true << "123456" << v << "" << 0;
  }

  void zeitpruefung() {
    QFETCH(bool, mitStunden);
    QFETCH(QString, ziffern);
    QFETCH(int, befund);
    // The list is shared by all rows; without clearing it, messages of earlier rows would be
    // counted again.
    m_Syntaxmeldungen.clear();
    const Zeitpruefung p = PruefeZeitziffern(ziffern, mitStunden);
    QCOMPARE(int(p.Befund), befund);
    QTEST(p.Zeittext, "zeittext");
    QTEST(p.Stelle, "stelle");
    // Only an invalid time shows the syntax message; missing digits have their own.
    QCOMPARE(m_Syntaxmeldungen.size(), befund == int(Zeitbefund::Ungueltig) ? 1 : 0);
  }

 private:
  // Filled by the function set in initTestCase and read in zeitpruefung.
  QStringList m_Syntaxmeldungen;
};

QEL_KERNTEST_MAIN(TestMeldungssatz)
#include "test_meldungssatz.moc"
