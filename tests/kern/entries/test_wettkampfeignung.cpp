/*
 * Tests which events a swimmer or relay team may enter, why one is refused, and the helpers around
 * that choice: event numbers, duplicate entries, age classes, years, names and the stored sex
 * byte. Most tests describe the one who enters by four values in fixed order: individual mode, sex
 * index, year and age class. Individual mode is judged by year, team mode by age class, so the
 * other value is left empty. Events are built by Ereignis, whose capital sex letters mark
 * individual events and small ones relays.
 */
#include <QTest>

#include "Testumgebung.h"
#include "kern/common/Geschlechtsangabe.h"
#include "kern/entries/Personenangaben.h"
#include "kern/entries/Wettkampfeignung.h"

namespace {

// Both years are open unless given, so a test that leaves them out is not decided by age.
TWettkampf Ereignis(const QString& nummer, char geschlecht, const QString& von = QStringLiteral("u.ä."),
                    const QString& bis = QStringLiteral("u.j."), const QStringList& klassen = {}) {
  TWettkampf w;
  w.WkNr = nummer;
  w.Geschlecht = geschlecht;
  w.JahrgangVon = von;
  w.JahrgangBis = bis;
  // Classes fill the event's places from the first one on; the places after them keep their
  // default, so the list must not be longer than Altersklassen.
  for (int i = 0; i < klassen.size(); ++i) w.Altersklassen[i] = klassen[i];
  return w;
}

// Place i of the list becomes entry slot i and holds an event's index, with 0 for an empty slot.
// Slots beyond the list keep their default.
TMeldungen Slots(const QList<int>& indizes) {
  TMeldungen m;
  for (int i = 0; i < indizes.size(); ++i) m[i].WkIndex = static_cast<qint16>(indizes[i]);
  return m;
}

// With "s 84" added it becomes "Masters Klasse 80 bis 84", 24 characters, the longer class of
// which just this part is kept.
const QString A20 = QStringLiteral("Masters Klasse 80 bi");  // exactly 20 characters

}  // namespace

class TestWettkampfeignung : public QObject {
  Q_OBJECT

 private slots:
  // The sex index is 0 for male, 1 for female and, in team mode, 2 for mixed; -1 means that none
  // is chosen.
  void meldbar_data() {
    QTest::addColumn<char>("wk");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<bool>("nichtMeldbar");
    QTest::addColumn<QStringList>("klassen");
    QTest::addColumn<bool>("einzel");
    QTest::addColumn<int>("geschlecht");
    QTest::addColumn<QString>("jahrgang");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<bool>("erwartet");
    // The two markers for an open end: ua as the first year, uj as the last.
    const QString ua = QStringLiteral("u.ä."), uj = QStringLiteral("u.j.");
    const QStringList keine;
    const QStringList jugendA{QStringLiteral("Jugend A")};
    // individual mode: sexes
    QTest::newRow("M, male") << 'M' << ua << uj << false << keine << true << 0 << "2008"
                             << "" << true;
    QTest::newRow("M, female") << 'M' << ua << uj << false << keine << true << 1 << "2008"
                               << "" << false;
    QTest::newRow("W, female") << 'W' << ua << uj << false << keine << true << 1 << "2008"
                               << "" << true;
    QTest::newRow("W, male") << 'W' << ua << uj << false << keine << true << 0 << "2008"
                             << "" << false;
    QTest::newRow("X, male") << 'X' << ua << uj << false << keine << true << 0 << "2008"
                             << "" << true;
    QTest::newRow("X, female") << 'X' << ua << uj << false << keine << true << 1 << "2008"
                               << "" << true;
    // Without a chosen sex an event for men is refused; -1 must not pass as a match.
    QTest::newRow("M, no sex chosen") << 'M' << ua << uj << false << keine << true << -1 << "2008"
                                      << "" << false;
    QTest::newRow("NichtMeldbar") << 'X' << ua << uj << true << keine << true << 0 << "2008"
                                  << "" << false;
    // Sex and years would fit here; the small letter alone shuts out a single swimmer.
    QTest::newRow("relay m, individual") << 'm' << ua << uj << false << jugendA << true << 0 << "2008"
                                         << "" << false;
    QTest::newRow("relay w, individual") << 'w' << ua << uj << false << jugendA << true << 1 << "2008"
                                         << "" << false;
    QTest::newRow("relay x, individual") << 'x' << ua << uj << false << jugendA << true << 0 << "2008"
                                         << "" << false;
    // A letter that is none of the known ones asks for no sex, so male and female both pass, and
    // so does the byte 0 below.
    QTest::newRow("other letter, male") << '?' << ua << uj << false << keine << true << 0 << "2008"
                                        << "" << true;
    QTest::newRow("other letter, female") << 'Q' << ua << uj << false << keine << true << 1 << "2008"
                                          << "" << true;
    QTest::newRow("letter 0") << '\0' << ua << uj << false << keine << true << 1 << "2008"
                              << "" << true;
    // individual mode: years, compared as text
    QTest::newRow("1989 in 1990-1995") << 'X' << "1990"
                                       << "1995" << false << keine << true << 0 << "1989"
                                       << "" << false;
    // Both ends belong to the range: 1990 and 1995 pass, 1989 and 1996 do not.
    QTest::newRow("1990 in 1990-1995") << 'X' << "1990"
                                       << "1995" << false << keine << true << 0 << "1990"
                                       << "" << true;
    QTest::newRow("1995 in 1990-1995") << 'X' << "1990"
                                       << "1995" << false << keine << true << 0 << "1995"
                                       << "" << true;
    QTest::newRow("1996 in 1990-1995") << 'X' << "1990"
                                       << "1995" << false << keine << true << 0 << "1996"
                                       << "" << false;
    // The open lower end needs a case of its own. As text "1900" sorts before "u.ä.", since digits
    // come before letters, so a plain comparison would refuse every year.
    QTest::newRow("1900 in u.ä.-1995") << 'X' << ua << "1995" << false << keine << true << 0 << "1900"
                                       << "" << true;
    QTest::newRow("1995 in u.ä.-1995") << 'X' << ua << "1995" << false << keine << true << 0 << "1995"
                                       << "" << true;
    QTest::newRow("1996 in u.ä.-1995") << 'X' << ua << "1995" << false << keine << true << 0 << "1996"
                                       << "" << false;
    // At the upper end the text order helps: "2026" sorts before "u.j." anyway.
    QTest::newRow("2026 in 1990-u.j.") << 'X' << "1990" << uj << false << keine << true << 0 << "2026"
                                       << "" << true;
    QTest::newRow("1989 in 1990-u.j.") << 'X' << "1990" << uj << false << keine << true << 0 << "1989"
                                       << "" << false;
    // relay mode: sexes and age classes
    QTest::newRow("m, male team") << 'm' << ua << uj << false << jugendA << false << 0 << ""
                                  << "Jugend A" << true;
    QTest::newRow("m, female team") << 'm' << ua << uj << false << jugendA << false << 1 << ""
                                    << "Jugend A" << false;
    QTest::newRow("w, female team") << 'w' << ua << uj << false << jugendA << false << 1 << ""
                                    << "Jugend A" << true;
    // Index 2 is the mixed team, the one kind that a relay x takes. An individual event X, by
    // contrast, is open to male and female swimmers alike.
    QTest::newRow("x, mixed team") << 'x' << ua << uj << false << jugendA << false << 2 << ""
                                   << "Jugend A" << true;
    QTest::newRow("x, male team") << 'x' << ua << uj << false << jugendA << false << 0 << ""
                                  << "Jugend A" << false;
    QTest::newRow("individual M, relay") << 'M' << ua << uj << false << jugendA << false << 0 << ""
                                         << "Jugend A" << false;
    QTest::newRow("individual X, relay") << 'X' << ua << uj << false << jugendA << false << 2 << ""
                                         << "Jugend A" << false;
    // The unknown letter belongs to neither kind of event, so it is open to teams as well as to
    // swimmers, provided that the class is listed.
    QTest::newRow("other letter, relay") << '?' << ua << uj << false << jugendA << false << 1 << ""
                                         << "Jugend A" << true;
    QTest::newRow("relay NichtMeldbar") << 'm' << ua << uj << true << jugendA << false << 0 << ""
                                        << "Jugend A" << false;
    // Classes are compared with case, so a list in small letters does not match.
    QTest::newRow("jugend a is not Jugend A") << 'm' << ua << uj << false << QStringList{"jugend a"} << false << 0 << ""
                                              << "Jugend A" << false;
    QTest::newRow("third of the classes")
        << 'm' << ua << uj << false << QStringList{"Jugend C", "Jugend B", "Jugend A"} << false << 0 << ""
        << "Jugend A" << true;
    // Blanks around the event's class are ignored in the comparison.
    QTest::newRow("outer blanks in the event")
        << 'm' << ua << uj << false << QStringList{" Jugend A  "} << false << 0 << ""
        << "Jugend A" << true;
    // The team has an empty year, which would fail against 1990-1995 if years were looked at in
    // team mode.
    QTest::newRow("no year test for teams") << 'm' << "1990"
                                            << "1995" << false << jugendA << false << 0 << ""
                                            << "Jugend A" << true;
    // The event's first class is empty as well. Two empty texts must not count as a match, or a
    // team without a class could be entered.
    QTest::newRow("no age class chosen") << 'm' << ua << uj << false << QStringList{"", "Jugend A"} << false << 0 << ""
                                         << "" << false;
  }
  void meldbar() {
    QFETCH(char, wk);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(bool, nichtMeldbar);
    QFETCH(QStringList, klassen);
    QFETCH(bool, einzel);
    QFETCH(int, geschlecht);
    QFETCH(QString, jahrgang);
    QFETCH(QString, klasse);
    QFETCH(bool, erwartet);
    TWettkampf w = Ereignis(QStringLiteral("1"), wk, von, bis, klassen);
    w.NichtMeldbar = nichtMeldbar;
    QCOMPARE(IstMeldbar(w, {einzel, geschlecht, jahrgang, klasse}), erwartet);
  }

  // Why an event is not offered, first reason first.
  void sperre_data() {
    // Where several reasons apply, the first in the order of the checks is told. The rows are
    // judged against one event for the years 1990-1995 with the single class Offen.
    QTest::addColumn<char>("wk");
    QTest::addColumn<bool>("nichtMeldbar");
    QTest::addColumn<bool>("einzel");
    QTest::addColumn<int>("geschlecht");
    QTest::addColumn<QString>("jahrgang");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<int>("grund");
    QTest::newRow("open") << 'W' << false << true << 1 << "1992"
                          << "" << int(Sperrgrund::Offen);
    // Two reasons apply, as a woman also does not fit an event for men; the closed event wins.
    QTest::newRow("no entries before the sex") << 'M' << true << true << 1 << "1992"
                                               << "" << int(Sperrgrund::KeineMeldungen);
    // The kind of event is looked at before the sex.
    QTest::newRow("a relay for a swimmer") << 'x' << false << true << 1 << "1992"
                                           << "" << int(Sperrgrund::AndereArt);
    QTest::newRow("an individual event for a team") << 'W' << false << false << 1 << ""
                                                    << "Offen" << int(Sperrgrund::AndereArt);
    QTest::newRow("a men's event for a woman") << 'M' << false << true << 1 << "1992"
                                               << "" << int(Sperrgrund::Geschlecht);
    // The class Offen fits, so the sex is the only thing left to refuse the mixed team.
    QTest::newRow("a women's relay for a mixed team") << 'w' << false << false << 2 << ""
                                                      << "Offen" << int(Sperrgrund::Geschlecht);
    // One year past the upper end, 1995.
    QTest::newRow("too young") << 'W' << false << true << 1 << "1996"
                               << "" << int(Sperrgrund::Jahrgang);
    QTest::newRow("another class") << 'x' << false << false << 2 << ""
                                   << "Masters" << int(Sperrgrund::Altersklasse);
  }
  void sperre() {
    QFETCH(char, wk);
    QFETCH(bool, nichtMeldbar);
    QFETCH(bool, einzel);
    QFETCH(int, geschlecht);
    QFETCH(QString, jahrgang);
    QFETCH(QString, klasse);
    TWettkampf w =
        Ereignis(QStringLiteral("1"), wk, QStringLiteral("1990"), QStringLiteral("1995"), {QStringLiteral("Offen")});
    w.NichtMeldbar = nichtMeldbar;
    // QTEST fetches the column "grund" itself, which is why it has no QFETCH above. The reason is
    // compared as an int, the type of the column.
    QTEST(int(Sperre(w, {einzel, geschlecht, jahrgang, klasse})), "grund");
  }

  // Padded to four, sorted as text: "   0" first, then 1, 2, 10; relay events left out.
  void slotliste() {
    // Index 0 is a default entry, as in the other event lists here; real events start at 1.
    const QList<TWettkampf> w{TWettkampf{},
                              Ereignis("10", 'X'),
                              Ereignis("2", 'W'),
                              Ereignis("1", 'M'),
                              Ereignis("7", 'm', "u.ä.", "u.j.", {"Jugend A"}),
                              Ereignis("4a", 'X'),
                              Ereignis("3B", 'X')};
    // A blank sorts before a digit, so numbers padded to the same width come in numeric order.
    // Letters count as part of the text: "  10" stands before "  3B" because '1' is less than '3'.
    QCOMPARE(MoeglicheWkNummern(w, {true, 0, "2008", ""}), QStringList({"   0", "   1", "  10", "  3B", "  4a"}));
    QCOMPARE(MoeglicheWkNummern(w, {true, 1, "2008", ""}), QStringList({"   0", "   2", "  10", "  3B", "  4a"}));
    // In team mode just the relay is left; the individual events drop out whatever their sex.
    QCOMPARE(MoeglicheWkNummern(w, {false, 0, "", "Jugend A"}), QStringList({"   0", "   7"}));
    // "   0" is offered even when the meet has no events.
    QCOMPARE(MoeglicheWkNummern({TWettkampf{}}, {true, 0, "2008", ""}), QStringList{"   0"});
    // Unpadded, "10" would sort before "2".
    const QList<TWettkampf> zahlen{TWettkampf{}, Ereignis("10", 'X'), Ereignis("2", 'X'), Ereignis("1", 'X')};
    QCOMPARE(MoeglicheWkNummern(zahlen, {true, 0, "2008", ""}), QStringList({"   0", "   1", "   2", "  10"}));
  }

  // The result is an index into the list, with 0 for not found. Index 0 holds a "7" on purpose:
  // the search for 7 has to pass over it and find " 7 " at index 2, which also shows that blanks
  // on both sides are ignored.
  void sucheWkNrNum_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("padded") << "   7" << 2;
    QTest::newRow("bare") << "7" << 2;
    // "12" at index 3 and "12 " at index 4 are equal once trimmed; the lower index is returned.
    QTest::newRow("first of two equal numbers") << "  12" << 3;
    // The list has 12 but no 1, so a match on the beginning would wrongly give 3.
    QTest::newRow("exact, not a prefix") << "1" << 0;
    QTest::newRow("none") << "   0" << 0;
  }
  void sucheWkNrNum() {
    QFETCH(QString, text);
    QFETCH(int, index);
    const QList<TWettkampf> w{Ereignis("7", 'X'), Ereignis("5", 'X'), Ereignis(" 7 ", 'X'), Ereignis("12", 'X'),
                              Ereignis("12 ", 'X')};
    QCOMPARE(SucheWkNrNum(w, text), index);
  }

  void doppelt_data() {
    QTest::addColumn<QList<int>>("belegt");
    QTest::addColumn<bool>("doppelt");
    QTest::newRow("none") << QList<int>{} << false;
    QTest::newRow("different") << QList<int>{3, 4, 9} << false;
    // The pair sits in the first and the last of twenty slots, so comparing neighbours or stopping
    // early would miss it.
    QTest::newRow("same event in slots 1 and 20")
        << QList<int>{5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 5} << true;
    // Index 0 occurs twice but means an empty slot, not an event.
    QTest::newRow("empty slots do not count") << QList<int>{0, 0, 3} << false;
  }
  void doppelt() {
    QFETCH(QList<int>, belegt);
    QFETCH(bool, doppelt);
    QCOMPARE(HatDoppelteMeldung(Slots(belegt)), doppelt);
  }

  // The classes are gathered from relay events in order of first appearance, trimmed and without
  // repeats. Empty places, the row of # and the class of the individual event are left out, while
  // "jugend a" stays beside "Jugend A" because case counts.
  void altersklassen() {
    const QString platzhalter(16, QLatin1Char('#'));
    const QList<TWettkampf> w{TWettkampf{}, Ereignis("1", 'X', "u.ä.", "u.j.", {"Einzelklasse"}),
                              Ereignis("2", 'm', "u.ä.", "u.j.", {"Jugend A", platzhalter, "Offene Klasse"}),
                              Ereignis("3", 'w', "u.ä.", "u.j.", {"Offene Klasse", " Jugend B ", "", "Jugend A "}),
                              Ereignis("4", 'x', "u.ä.", "u.j.", {"jugend a"})};
    QCOMPARE(StaffelAltersklassen(w), QStringList({"Jugend A", "Offene Klasse", "Jugend B", "jugend a"}));
    QCOMPARE(StaffelAltersklassen({TWettkampf{}, Ereignis("1", 'W', "u.ä.", "u.j.", {"Jugend A"})}), QStringList{});
    // Exactly 20 characters are still allowed; the class with 24 is reported.
    QCOMPARE(ZuLangeAltersklassen({A20, A20 + "s 84", "kurz"}), QStringList{A20 + "s 84"});
  }

  // Finds a stored class in the list of the meet's classes, or gives -1. An equal text wins first;
  // only a stored text of 20 characters may also match the beginning of a longer class.
  void altersklassenIndex_data() {
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<int>("index");
    const QStringList l{"Jugend A", "Offene Klasse", A20 + "s 84", "Jugend"};
    QTest::newRow("equal") << l << "Offene Klasse" << 1;
    QTest::newRow("outer blanks") << l << " Jugend A " << 0;
    // "Offene" begins "Offene Klasse" but has just 6 characters, so it was not cut off and names a
    // different class.
    QTest::newRow("no prefix match below 20") << l << "Offene" << -1;
    QTest::newRow("case counts") << l << "jugend a" << -1;
    QTest::newRow("template") << l << "????" << -1;
    // Even an empty item in the list is no match for an empty stored class.
    QTest::newRow("empty") << QStringList{""} << "" << -1;
    QTest::newRow("20 characters kept of a longer one") << l << A20 << 2;
    // Both classes begin with these 20 characters, so none is chosen rather than perhaps the wrong
    // one.
    QTest::newRow("20 characters, two candidates") << QStringList{A20 + "s 84", A20 + "s 89"} << A20 << -1;
    // The equal text at index 1 goes before the longer class at index 0.
    QTest::newRow("20 characters, itself listed") << QStringList{A20 + "s 84", A20} << A20 << 1;
  }
  void altersklassenIndex() {
    QFETCH(QStringList, liste);
    QFETCH(QString, gespeichert);
    QFETCH(int, index);
    QCOMPARE(AltersklassenIndex(liste, gespeichert), index);
  }

  // Valid are four digits from 1900 up to the current year. That year is handed in as 2026, so the
  // rows do not depend on the clock.
  void jahrgang_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::newRow("1899") << "1899" << false;
    QTest::newRow("1900") << "1900" << true;
    QTest::newRow("this year") << "2026" << true;
    QTest::newRow("next year") << "2027" << false;
    QTest::newRow("three digits") << "199" << false;
    // Four characters long, so the length alone does not refuse it.
    QTest::newRow("blank inside") << "19 5" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("template") << "????" << false;
    // These are digits to Unicode too, but only 0 to 9 are taken, which the comparison of years as
    // text relies on.
    QTest::newRow("other digits") << QString::fromUtf8("١٩٩٠") << false;
  }
  void jahrgang() {
    QFETCH(QString, text);
    QFETCH(bool, gueltig);
    QCOMPARE(JahrgangGueltig(text, 2026), gueltig);
  }

  void name_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("vollstaendig");
    QTest::newRow("template") << "???" << false;
    // A single question mark anywhere marks the name as not yet filled in.
    QTest::newRow("one ?") << "Ann?" << false;
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("name") << " Anna " << true;
  }
  void name() {
    QFETCH(QString, text);
    QFETCH(bool, vollstaendig);
    QCOMPARE(NameVollstaendig(text), vollstaendig);
  }

  // The stored sex byte and the dialog's sex item, per mode; a byte the mode does
  // not know selects nothing, and the swimmer or team built from it fits no event
  // that asks for a sex.
  void geschlecht_data() {
    QTest::addColumn<bool>("einzel");
    QTest::addColumn<char>("byte");
    QTest::addColumn<int>("index");
    QTest::newRow("swimmer M") << true << 'M' << 0;
    QTest::newRow("swimmer W") << true << 'W' << 1;
    QTest::newRow("swimmer X") << true << 'X' << -1;
    QTest::newRow("swimmer w") << true << 'w' << -1;
    QTest::newRow("swimmer none") << true << '\0' << -1;
    // The same byte has another index per mode: teams have the mixed item X at 2, which moves D to
    // 3.
    QTest::newRow("swimmer D") << true << 'D' << 2;
    QTest::newRow("team M") << false << 'M' << 0;
    QTest::newRow("team W") << false << 'W' << 1;
    QTest::newRow("team X") << false << 'X' << 2;
    QTest::newRow("team x") << false << 'x' << -1;
    QTest::newRow("team Q") << false << 'Q' << -1;
    QTest::newRow("team D") << false << 'D' << 3;
  }
  void geschlecht() {
    QFETCH(bool, einzel);
    QFETCH(char, byte);
    QFETCH(int, index);
    QCOMPARE(Geschlechtsangabe(byte).Index(einzel), index);
    // The way back from index to byte is tested for known bytes only; -1 stands for many bytes and
    // cannot return the one it came from.
    if (index >= 0) QCOMPARE(Geschlechtsangabe::AusIndex(index, einzel).Byte(), byte);
    TEinzelmeldung schwimmer;
    schwimmer.Geschlecht = byte;
    schwimmer.Jahrgang = QStringLiteral("2000");
    TStaffelmeldung team;
    team.Geschlecht = byte;
    // The overloads take a swimmer's record alone, but a team's record together with its age
    // class.
    const Meldender m = einzel ? AlsMeldender(schwimmer) : AlsMeldender(team, QStringLiteral("Offen"));
    QCOMPARE(m.Einzelmodus, einzel);
    QCOMPARE(m.Geschlecht, index);
    // Open years and the class Offen leave the sex as the one thing that can refuse this event.
    TWettkampf w;
    w.JahrgangVon = QStringLiteral("u.ä.");
    w.JahrgangBis = QStringLiteral("u.j.");
    w.Altersklassen[0] = QStringLiteral("Offen");
    // The letters stand in the order of the indices, so exactly the event at the entrant's own
    // index may be open, and none for -1. A team D has index 3: m, w and x refuse it, d takes it.
    // The individual X is left out because it takes several sexes and would break this rule.
    for (int g = 0; g < (einzel ? 3 : 4); ++g) {
      w.Geschlecht = QByteArrayView(einzel ? "MWD" : "mwxd")[g];
      QCOMPARE(IstMeldbar(w, m), g == index);
    }
  }
  // The first index past the end differs per mode, 3 for swimmers and 4 for teams. These and -1
  // give the byte 0 instead of a letter.
  void geschlechtAusserhalb() {
    QCOMPARE(Geschlechtsangabe::AusIndex(3, true).Byte(), '\0');
    QCOMPARE(Geschlechtsangabe::AusIndex(4, false).Byte(), '\0');
    QCOMPARE(Geschlechtsangabe::AusIndex(-1, false).Byte(), '\0');
  }
};

QEL_KERNTEST_MAIN(TestWettkampfeignung)
#include "test_wettkampfeignung.moc"
