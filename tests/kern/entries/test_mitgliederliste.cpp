// The member list read as a spreadsheet saves it: encodings, separators, header
// languages, sexes, and the rows refused with their line and reason.
#include <QTest>

#include "Testumgebung.h"

#include "kern/entries/Mitgliederliste.h"

using namespace Mitgliederliste;

namespace {

// Checks how the bytes of a member list become swimmers. Zerlege splits the bytes into rows with
// their line numbers, ErkenneKopfzeile maps header names to columns, and Werte turns the rows from
// a given index on into accepted swimmers and refused rows. Most tests go through Lies, which
// chains the three, and compare the accepted rows as short texts. The year is fixed here, not
// taken from the clock, because rows with a later birth year are refused and the expected results
// would otherwise shift.
constexpr int Jahr = 2026;

// The swimmers read, one "Familienname|Vorname|Zusatz|Jahrgang|G@Zeile" each.
QStringList Gute(const Ergebnis& e) {
  // The arg overload that fills several places at once takes only strings, so the line number goes
  // into %6 with a second call.
  QStringList l;
  for (const Zeile& z : e.Gute)
    l << QStringLiteral("%1|%2|%3|%4|%5@%6")
             .arg(z.Schwimmer.Familienname, z.Schwimmer.Vorname, z.Schwimmer.Namenzusatz, z.Schwimmer.Jahrgang,
                  QString(QLatin1Char(z.Schwimmer.Geschlecht)))
             .arg(z.Nummer);
  return l;
}

Ergebnis Lies(const QByteArray& bytes) {
  const Tabelle t = Zerlege(bytes);
  // value(0) yields an empty row for a table without rows, where an index access would be out of
  // range.
  const Spalten s = ErkenneKopfzeile(t.Zeilen.value(0));
  // An incomplete header gives an empty result, so in the tests an unrecognised column name
  // appears as missing swimmers.
  if (!s.Vollstaendig()) return {};
  // Row 0 is the header, so evaluation starts at 1. The 'E' has to match the one in Abgelehnt(),
  // which compares the reason texts.
  return Werte(t, s, 1, Jahr, 'E');
}

}  // namespace

class TestMitgliederliste : public QObject {
  Q_OBJECT

 private slots:
  void Lesen_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("gute");
    const QStringList muellerZoe{"Müller|Zoë||2010|W@2", "Strauß|Jörg|von|2009|M@3"};
    // "ü" "ë" "ß" "ö" in UTF-8 and in Windows-1252.
    QTest::newRow("UTF-8, Semikolon, deutsch")
        << QByteArray(
               "Familienname;Vorname;Namenszusatz;Jahrgang;Geschlecht\r\n"
               "M\xC3\xBCller;Zo\xC3\xAB;;2010;w\r\nStrau\xC3\x9F;J\xC3\xB6rg;von;2009;m\r\n")
        << muellerZoe;
    // The three BOM bytes must be dropped before the header is matched, or the first column would
    // not read "Surname".
    QTest::newRow("UTF-8 mit BOM, Komma, englisch")
        << QByteArray(
               "\xEF\xBB\xBFSurname,First name,Suffix,Year,Sex\n"
               "M\xC3\xBCller,Zo\xC3\xAB,,2010,female\nStrau\xC3\x9F,J\xC3\xB6rg,von,2009,male\n")
        << muellerZoe;
    // The final 'e' of the year column is written as \x65 because a hex escape takes in all hex
    // digits that follow; "\xE9e" would be read as one oversized character.
    QTest::newRow("Windows-1252, Tab, französisch")
        << QByteArray(
               "Nom\tPr\xE9nom\tParticule\tAnn\xE9\x65\tSexe\r\n"
               "M\xFCller\tZo\xEB\t\t2010\tfemme\r\nStrau\xDF\tJ\xF6rg\tvon\t2009\thomme\r\n")
        << muellerZoe;
    // Every character as two bytes, low byte first, after the BOM FF FE.
    QByteArray utf16("\xFF\xFE");
    // The high byte is wrapped in a QByteArray so that + joins two bytes instead of adding
    // numbers: 'ü' is U+00FC and becomes FC 00.
    for (const QChar c : QStringLiteral("Name\tVorname\tZusatz\tJahrgang\tGeschlecht\r\nMüller\tZoë\t\t2010\tW\r\n"
                                        "Strauß\tJörg\tvon\t2009\tM\r\n"))
      utf16 += char(c.unicode() & 0xff) + QByteArray(1, char(c.unicode() >> 8));
    QTest::newRow("UTF-16 mit BOM, Tab") << utf16 << muellerZoe;
    // Columns are found by name, not by place, and the unknown column Verein is ignored. Its
    // quoted value holds a separator and doubled quotes, neither of which may end the field.
    QTest::newRow("Spalten in anderer Reihenfolge, ohne Zusatz, Anführungszeichen")
        << QByteArray(
               "Geschlecht;Jahrgang;Vorname;Nachname;Verein\n"
               "F;2010;\"Zo\xC3\xAB\";\"M\xC3\xBCller\";\"SV \"\"Blau\"\"; Weiß\"\n")
        << QStringList{"Müller|Zoë||2010|W@2"};
    // Letters and words count in either case, and F, Female and Femme are all stored as W.
    QTest::newRow("Geschlechter") << QByteArray(
                                         "Name;Vorname;Jahrgang;Geschlecht\n"
                                         "A;a;2000;M\nB;b;2000;W\nC;c;2000;F\nD;d;2000;m\nE;e;2000;w\nF;f;2000;f\n"
                                         "G;g;2000;Male\nH;h;2000;FEMALE\nI;i;2000;m\xC3\xA4nnlich\nJ;j;2000;Weiblich\n"
                                         "K;k;2000;homme\nL;l;2000;Femme\n")
                                  << QStringList{"A|a||2000|M@2",  "B|b||2000|W@3",  "C|c||2000|W@4",
                                                 "D|d||2000|M@5",  "E|e||2000|W@6",  "F|f||2000|W@7",
                                                 "G|g||2000|M@8",  "H|h||2000|W@9",  "I|i||2000|M@10",
                                                 "J|j||2000|W@11", "K|k||2000|M@12", "L|l||2000|W@13"};
    // Only the year of a birth date is kept. Days and months may lack the leading zero, and blanks
    // around the date are trimmed.
    QTest::newRow("Geburtsdaten statt Jahrgang")
        << QByteArray(
               "Name;Vorname;Geburtsdatum;Geschlecht\n"
               "A;a;12.03.2011;M\nB;b;2011-03-12;W\nC;c;1.2.2009;W\nD;d; 31.12.2000 ;M\nE;e;2012-1-5;M\n")
        << QStringList{"A|a||2011|M@2", "B|b||2011|W@3", "C|c||2009|W@4", "D|d||2000|M@5", "E|e||2012|M@6"};
    // Empty rows, including one of separators and blanks, are neither accepted nor refused but
    // still count as lines: header 1, empty 2 and 3, Meier 4.
    QTest::newRow("Leerzeilen, Leerzeichen, letzte Zeile ohne Umbruch")
        << QByteArray("Name;Vorname;Jahrgang;Geschlecht\n\n ;;;\n  Meier ; Anna ; 2008 ;W")
        << QStringList{"Meier|Anna||2008|W@4"};
    QTest::newRow("Zeilenumbruch im Feld zählt die Zeilen weiter")
        << QByteArray("Name;Vorname;Jahrgang;Geschlecht;Notiz\nMeier;Anna;2008;W;\"zwei\nZeilen\"\nOtt;Max;2007;M;\n")
        << QStringList{"Meier|Anna||2008|W@2", "Ott|Max||2007|M@4"};
  }
  void Lesen() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, gute);
    const Ergebnis e = Lies(bytes);
    QCOMPARE(Gute(e), gute);
    // Also makes sure that skipped empty rows do not turn up as refused ones.
    QVERIFY(e.Abgelehnte.isEmpty());
  }

  // Each bad row is refused with its line and reason; the good rows around it stay.
  void Abgelehnt_data() {
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<int>("grund");
    // The data column holds plain int, so the reason is converted here and back again in the test.
    auto zeile = [](Grund g) { return int(g); };
    QTest::newRow("Jahrgang zweistellig") << QByteArray("Ott;Max;;08;M") << zeile(Grund::JahrgangUngueltig);
    QTest::newRow("Jahrgang mit Buchstaben") << QByteArray("Ott;Max;;20o8;M") << zeile(Grund::JahrgangUngueltig);
    // The shape is right but February has no 30th, so the date itself is checked and not just its
    // last four digits.
    QTest::newRow("Geburtsdatum, das es nicht gibt")
        << QByteArray("Ott;Max;;30.02.2011;M") << zeile(Grund::JahrgangUngueltig);
    QTest::newRow("Geburtsdatum ohne Jahrhundert")
        << QByteArray("Ott;Max;;12.03.11;M") << zeile(Grund::JahrgangUngueltig);
    QTest::newRow("Geburtsdatum nach diesem Jahr")
        << QByteArray("Ott;Max;;01.01.2027;M") << zeile(Grund::JahrgangUngueltig);
    QTest::newRow("Jahrgang vor 1900") << QByteArray("Ott;Max;;1899;M") << zeile(Grund::JahrgangUngueltig);
    // One year above the fixed 2026. The year 2026 itself is still accepted, as the last good row
    // in Abgelehnt() shows.
    QTest::newRow("Jahrgang nach diesem Jahr") << QByteArray("Ott;Max;;2027;M") << zeile(Grund::JahrgangUngueltig);
    QTest::newRow("Geschlecht X") << QByteArray("Ott;Max;;2008;X") << zeile(Grund::GeschlechtUnbekannt);
    QTest::newRow("Geschlecht leer") << QByteArray("Ott;Max;;2008;") << zeile(Grund::GeschlechtUnbekannt);
    QTest::newRow("Familienname 26 Zeichen")
        << QByteArray("Abcdefghijklmnopqrstuvwxyz;Max;;2008;M") << zeile(Grund::FamiliennameZuLang);
    // The suffix shares the first name's space: "von" 3 + '#' 1 + "Maximilian-Friedrich-J" 22 = 26
    // characters, though the first name alone would be shorter.
    QTest::newRow("Vorname mit Zusatz 26 Zeichen")
        << QByteArray("Ott;Maximilian-Friedrich-J;von;2008;M") << zeile(Grund::VornameZuLang);
    QTest::newRow("Familienname fehlt") << QByteArray(";Max;;2008;M") << zeile(Grund::FamiliennameFehlt);
    QTest::newRow("Vorname fehlt") << QByteArray("Ott; ;;2008;M") << zeile(Grund::VornameFehlt);
    // '#' separates suffix and first name in the stored record, so one inside the name would be
    // split in the wrong place later.
    QTest::newRow("Raute im Vorname") << QByteArray("Ott;von#Max;;2008;M") << zeile(Grund::Raute);
    // The bytes C5 81 are valid UTF-8 for "Ł", so the row is read correctly and refused only
    // because Windows-1252 lacks the letter.
    QTest::newRow("nicht in Windows-1252") << QByteArray("Ott;\xC5\x81ukasz;;2008;M") << zeile(Grund::NichtDarstellbar);
    QTest::newRow("Steuerzeichen") << QByteArray("Ott;Ma\x01x;;2008;M") << zeile(Grund::Steuerzeichen);
    // Four fields where the sex is the fifth. With a final ';' the field exists but is empty,
    // which is the separate reason tested above.
    QTest::newRow("Spalten fehlen") << QByteArray("Ott;Max;;2008") << zeile(Grund::ZuWenigSpalten);
    // the character rule of the entry dialog and the check
    QTest::newRow("Semikolon in Anführung") << QByteArray("Ott;\"Ma;x\";;2008;M") << zeile(Grund::Semikolon);
    // C2 A0 is a no-break space. Ordinary blanks at the edge are trimmed, this one leads to a
    // refusal.
    QTest::newRow("geschütztes Leerzeichen am Ende")
        << QByteArray("Ott;Max\xC2\xA0;;2008;M") << zeile(Grund::Randabstand);
    QTest::newRow("geschütztes Leerzeichen am Anfang")
        << QByteArray("\xC2\xA0Ott;Max;;2008;M") << zeile(Grund::Randabstand);
  }
  void Abgelehnt() {
    QFETCH(QByteArray, zeile);
    QFETCH(int, grund);
    const Ergebnis e = Lies("Name;Vorname;Zusatz;Jahrgang;Geschlecht\nMeier;Anna;;2008;W\n" + zeile +
                            "\nOtt;Max-Friedrich-Karl;von;2026;M\n");
    QCOMPARE(Gute(e), (QStringList{"Meier|Anna||2008|W@2", "Ott|Max-Friedrich-Karl|von|2026|M@4"}));
    QCOMPARE(e.Abgelehnte.size(), 1);
    QCOMPARE(e.Abgelehnte[0].Nummer, 3);
    QCOMPARE(int(e.Abgelehnte[0].Ursache), grund);
    QCOMPARE(e.Abgelehnte[0].Text, Grundtext(Grund(grund), 'E'));
  }

  // A UTF-8 file stays UTF-8: each row that is not valid UTF-8 is refused with the
  // line it starts on, the others are read as UTF-8.
  void FremdeZeilen_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("gute");
    QTest::addColumn<QList<int>>("abgelehnt");
    const QByteArray kopf("Name;Vorname;Jahrgang;Geschlecht");
    QTest::newRow("eine Windows-1252-Zeile")
        << kopf + "\r\nM\xC3\xBCller;J\xC3\xBCrgen;2008;M\r\nM\xFCller;J\xFCrgen;2008;M\r\nStrau\xC3\x9F;Eva;2010;W\r\n"
        << QStringList{"Müller|Jürgen||2008|M@2", "Strauß|Eva||2010|W@4"} << QList<int>{3};
    // No row holds a valid multi-byte character, so the BOM is the one sign that the file is
    // UTF-8.
    QTest::newRow("BOM, sonst nur ASCII") << "\xEF\xBB\xBF" + kopf + "\nOtt;Max;2008;M\nM\xFCller;Anna;2009;W\n"
                                          << QStringList{"Ott|Max||2008|M@2"} << QList<int>{3};
    QTest::newRow("nur CR als Zeilenende") << kopf + "\rM\xFCller;Anna;2009;W\rZo\xC3\xAB;Eva;2010;W\r"
                                           << QStringList{"Zoë|Eva||2010|W@3"} << QList<int>{2};
    QTest::newRow("zweite Zeile eines Felds in Anführung")
        << kopf + ";Notiz\nOtt;Max;2008;M;\"eins\nzw\xE9i\"\nZo\xC3\xAB;Eva;2010;W;\n"
        << QStringList{"Zoë|Eva||2010|W@4"} << QList<int>{2};
  }
  void FremdeZeilen() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, gute);
    QFETCH(QList<int>, abgelehnt);
    QVERIFY(Zerlege(bytes).Utf8);
    const Ergebnis e = Lies(bytes);
    QCOMPARE(Gute(e), gute);
    QList<int> zeilen;
    // The qualified name is needed because the test function Abgelehnt hides the type of the same
    // name inside this class.
    for (const Mitgliederliste::Abgelehnt& a : e.Abgelehnte) {
      QCOMPARE(a.Ursache, Grund::KeinUtf8);
      zeilen << a.Nummer;
    }
    QCOMPARE(zeilen, abgelehnt);
  }

  // Bytes that are no text: the file is read as Windows-1252 and every row that
  // holds a control character is refused, none taken half.
  void Binaerbytes() {
    QByteArray bytes("Name;Vorname;Jahrgang;Geschlecht\n");
    // 37 is odd, so each run of 256 steps yields every byte value once, 16 runs in all. The quote
    // is replaced by 0, since an open quote could swallow the line breaks up to the good row at
    // the end.
    for (int i = 0; i < 4096; ++i) bytes += char((i * 37 + 11) % 256 == '"' ? 0 : (i * 37 + 11) % 256);
    bytes += "\nOtt;Max;2008;M\n";
    const Tabelle t = Zerlege(bytes);
    QVERIFY(!t.Utf8);
    const Ergebnis e = Werte(t, ErkenneKopfzeile(t.Zeilen[0]), 1, Jahr, 'D');
    // The filler contains line breaks of its own, so the last row's number is taken from the table
    // instead of being written out.
    QCOMPARE(Gute(e).last(), QStringLiteral("Ott|Max||2008|M@%1").arg(t.Nummern.last()));
    for (const Zeile& z : e.Gute) {
      const Schwimmerangaben& a = z.Schwimmer;
      for (const QChar c : a.Familienname + a.Vorname + a.Namenzusatz + a.Jahrgang)
        QVERIFY(c.category() != QChar::Other_Control);
    }
  }

  // A row of a megabyte is one refused row.
  void LangeZeile() {
    // 1 << 20 is 1,048,576 characters without a line break, far over the 25 a family name may
    // have.
    const Ergebnis e = Lies("Name;Vorname;Jahrgang;Geschlecht\n" + QByteArray(1 << 20, 'x') + ";Max;2008;M\n");
    QCOMPARE(e.Gute.size(), 0);
    QCOMPARE(e.Abgelehnte.size(), 1);
    QCOMPARE(e.Abgelehnte[0].Ursache, Grund::FamiliennameZuLang);
  }

  // Without a recognised header the user gives the columns.
  void Spaltenwahl() {
    const Tabelle t = Zerlege("Meier,Anna,W,2008\nOtt,Max,M,2007\n");
    QCOMPARE(t.Trenner, QLatin1Char(','));
    QVERIFY(!ErkenneKopfzeile(t.Zeilen[0]).Vollstaendig());
    // Columns count from 0. The suffix is left unset, as the list has none.
    Spalten s;
    s[Feld::Familienname] = 0;
    s[Feld::Vorname] = 1;
    s[Feld::Geschlecht] = 2;
    s[Feld::Jahrgang] = 3;
    QCOMPARE(Gute(Werte(t, s, 0, Jahr, 'D')), (QStringList{"Meier|Anna||2008|W@1", "Ott|Max||2007|M@2"}));
  }
};

QEL_KERNTEST_MAIN(TestMitgliederliste)
#include "test_mitgliederliste.moc"
