// The club dialog's rules without a screen.
#include <QTest>

#include "kern/club/Verbaende.h"
#include "kern/club/Vereinsangaben.h"
#include "Testumgebung.h"

using Vereinsangaben::Eingaben;

namespace {

// A complete form that OkErlaubt accepts; the tests change single fields of it. Fax stays empty on
// purpose, as it is not required, and VereinsIDAktiv keeps its default.
Eingaben Gueltig() {
  Eingaben e;
  e.Vereinsname = QStringLiteral("SV Poseidon");
  e.Partner = QStringLiteral("Eva Meier");
  e.Strasse = QStringLiteral("Hafenweg 3");
  e.PLZ = QStringLiteral("50667");
  e.Ort = QStringLiteral("Köln");
  e.Land = QStringLiteral("Deutschland");
  e.Telefon = QStringLiteral("+49 221 1234567");
  e.eMail = QStringLiteral("eva@poseidon.de");
  e.VereinsID = QStringLiteral("4711");
  e.Verbandseintrag = QStringLiteral("DSV - Westfalen");
  return e;
}

}  // namespace

// The rules meet in the club number: NummerNachVerband settles it and whether it can be typed,
// OkErlaubt judges the filled form with that in mind, and Vereinssatz turns the form into a
// record.
class TestVereinsangaben : public QObject {
  Q_OBJECT

 private slots:
  void vereinsnummer_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("gueltig");
    QTest::newRow("four digits") << "4711" << true;
    QTest::newRow("leading zero") << "0815" << true;
    // A question mark stands for a digit not yet typed, so a length of four is not enough.
    QTest::newRow("partly typed") << "47??" << false;
    QTest::newRow("three digits") << "471" << false;
    QTest::newRow("five digits") << "47110" << false;
    // 0000 and 9999 have four digits but are reserved: NummerNachVerband sets them for nations and
    // for the selection team, so they are refused as a club's own number.
    QTest::newRow("nation's number") << "0000" << false;
    QTest::newRow("selection team's number") << "9999" << false;
    QTest::newRow("letter") << "47a1" << false;
  }
  void vereinsnummer() {
    QFETCH(QString, id);
    QFETCH(bool, gueltig);
    QCOMPARE(Vereinsangaben::IstVereinsnummer(id), gueltig);
  }

  void okErlaubt_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<bool>("ok");
    // The empty field name matches none of the conditions in okErlaubt, so the form stays as
    // Gueltig built it.
    QTest::newRow("all given") << ""
                               << "" << true;
    QTest::newRow("name blanks only") << "Vereinsname"
                                      << "   " << false;
    // A single question mark within the text is enough to refuse the field.
    QTest::newRow("town with ?") << "Ort"
                                 << "K?ln" << false;
    QTest::newRow("fax takes no part") << "Fax"
                                       << "" << true;
    QTest::newRow("no federation chosen") << "Verbandseintrag"
                                          << "" << false;
    // The separator is an item of the federation list and can be selected like the others, so it
    // has to be refused by its text.
    QTest::newRow("the separator") << "Verbandseintrag"
                                   << "------------------------------" << false;
    QTest::newRow("number partly typed") << "VereinsID"
                                         << "47" << false;
    // IstVereinsnummer refuses 9999, yet the form is accepted: a number the user cannot type is
    // not checked as a typed one.
    QTest::newRow("fixed number not typed") << "fest"
                                            << "9999" << true;
  }
  void okErlaubt() {
    QFETCH(QString, feld);
    QFETCH(QString, wert);
    QFETCH(bool, ok);
    Eingaben e = Gueltig();
    // The names in the table must match these conditions exactly. A misspelt one would leave the
    // form valid, and a row that expects true would then pass without testing its field.
    if (feld == QLatin1String("Vereinsname")) e.Vereinsname = wert;
    if (feld == QLatin1String("Ort")) e.Ort = wert;
    if (feld == QLatin1String("Fax")) e.Fax = wert;
    if (feld == QLatin1String("Verbandseintrag")) e.Verbandseintrag = wert;
    if (feld == QLatin1String("VereinsID")) e.VereinsID = wert;
    if (feld == QLatin1String("fest")) {
      e.VereinsID = wert;
      // Only together with this flag does 9999 stand for a number fixed by the federation.
      e.VereinsIDAktiv = false;
    }
    QCOMPARE(Vereinsangaben::OkErlaubt(e), ok);
  }

  // Each text goes through both functions, so a phone number must also fail as an e-mail address,
  // and an address as an international number.
  void rufnummerUndEMail_data() {
    QTest::addColumn<QString>("wert");
    QTest::addColumn<bool>("international");
    QTest::addColumn<bool>("email");
    // Leading blanks are skipped before the plus sign is looked for.
    QTest::newRow("international with blanks") << "   +49 221 1" << true << false;
    QTest::newRow("national") << "0221 1234567" << false << false;
    QTest::newRow("plain address") << "eva@poseidon.de" << false << true;
    QTest::newRow("no dot after @") << "eva@poseidon" << false << false;
    QTest::newRow("two @") << "eva@pos@eidon.de" << false << false;
    QTest::newRow("umlaut") << "eva@pöseidon.de" << false << false;
    // The dot has to come after the @; one in the name before it does not count.
    QTest::newRow("dot only before @") << "eva.m@poseidon" << false << false;
  }
  void rufnummerUndEMail() {
    QFETCH(QString, wert);
    QFETCH(bool, international);
    QFETCH(bool, email);
    QCOMPARE(Vereinsangaben::IstInternational(wert), international);
    QCOMPARE(Vereinsangaben::IstEMailAdresse(wert), email);
  }

  void nummerNachVerband_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("nachher");
    QTest::addColumn<bool>("eintippbar");
    // Position -1 means no choice. For a region the number stays open to typing, and what was
    // typed survives a change of region.
    QTest::newRow("region keeps a typed number") << 9 << "4711"
                                                 << "4711" << true;
    // The nation's number must go when a region is chosen: IstVereinsnummer would refuse it, and
    // the user now has to type a real one.
    QTest::newRow("region clears the nation's") << 9 << "0000"
                                                << "" << true;
    QTest::newRow("region clears the team's") << 0 << "9999"
                                              << "" << true;
    // Without a choice even a half typed number is left alone, so nothing of the input is lost.
    QTest::newRow("nothing chosen keeps") << -1 << "47??"
                                          << "47??" << true;
    // The typed 4711 is overwritten and not kept; going back to a region then clears the 9999 and
    // leaves the field empty.
    QTest::newRow("selection team fixes 9999") << Verbaende::Auswahlposition << "4711"
                                               << "9999" << false;
    QTest::newRow("nation fixes 0000") << Verbaende::ErsteNation << "4711"
                                       << "0000" << false;
  }
  void nummerNachVerband() {
    QFETCH(int, position);
    QFETCH(QString, vorher);
    QFETCH(QString, nachher);
    QFETCH(bool, eintippbar);
    QCOMPARE(Vereinsangaben::NummerNachVerband(position, vorher), (Vereinsangaben::Vereinsnummer{nachher, eintippbar}));
  }

  // Texts trimmed and cut to 40, an empty fax "???", the number cut to 4, the code read
  // kept when none is given, the reserved bytes always those read.
  void vereinssatz() {
    Eingaben e = Gueltig();
    // Two blanks and 45 letters show the order of the steps: trimming first and cutting then
    // leaves 40 letters, cutting first would leave only 38.
    e.Vereinsname = QStringLiteral("  ") + QString(45, QLatin1Char('V'));
    e.Fax = QStringLiteral("   ");
    TVerein gelesen;
    gelesen.Verband = QStringLiteral("#16");
    // Not zero, so that a record built from scratch instead of from gelesen would be noticed.
    gelesen.Reserviert = 0x0201;
    // The empty code stands for no new choice, so #16 has to come from gelesen.
    TVerein v = Vereinsangaben::Vereinssatz(e, QString(), gelesen);
    QCOMPARE(v.Vereinsname, QString(40, QLatin1Char('V')));
    QCOMPARE(v.Fax, QStringLiteral("???"));
    QCOMPARE(v.Verband, QStringLiteral("#16"));
    QCOMPARE(v.Reserviert, gelesen.Reserviert);
    QCOMPARE(v.VereinsID, QStringLiteral("4711"));
    // The same form with a code given: now the code wins over the one read.
    QCOMPARE(Vereinsangaben::Vereinssatz(e, QStringLiteral("AUT"), gelesen).Verband, QStringLiteral("AUT"));
  }
};

QEL_KERNTEST_MAIN(TestVereinsangaben)
#include "test_vereinsangaben.moc"
