// The reader of the federation's lists: what it takes, and what it tells.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "kern/dsv/DsvListe.h"
#include "kern/dsv/DsvSchema.h"

namespace {

// A small meet definition in the canonical form: LF, no blanks, no comments.
const QByteArray Kanonisch =
    "FORMAT:Wettkampfdefinitionsliste;8;\n"
    "VERANSTALTUNG:Stadtmeisterschaft;Köln;25;AUTOMATISCH;\n"
    "AUSSCHREIBUNGIMNETZ:;\n"
    "WETTKAMPF:1;V;1;;100;F;GL;W;SW;;;\n"
    "DATEIENDE\n";

// One element reduced to what the tests compare. It is an aggregate, so the expected rows are
// written in braces and the field order must stay name, values, line.
struct Erwartet {
  QString Name;
  QStringList Attribute;
  int Zeile;
};

// Copies the elements in the order the list holds them. For the canonical text three come out of
// five lines, because FORMAT and DATEIENDE are not kept as elements.
QList<Erwartet> Zerlegt(const DsvListe& l) {
  QList<Erwartet> e;
  for (const DsvElement& x : l.Elemente()) e.append({x.Name, x.Attribute, x.Zeile});
  return e;
}

// Puts severity and text into one string, so a single comparison checks number, order, severity,
// line and wording of the findings. The leading "E " or "W " means error or warning and has
// nothing to do with the language letter. The parentheses are needed: without them the text would
// be appended to the "W " branch alone and an error would come out as a bare "E ".
QStringList Befundtexte(const DsvListe& l, char sprache = 'E') {
  QStringList t;
  for (const DsvBefund& b : l.Befunde()) t.append((b.IstFehler() ? "E " : "W ") + b.Text(sprache));
  return t;
}

}  // namespace

// Qt Test runs each private slot as a test, and one with a partner named _data once per row of
// that table. A failed QCOMPARE or QVERIFY ends the running function, so later lines may rely on
// what earlier ones checked, such as a size before an index.
class TestDsvListe : public QObject {
  Q_OBJECT

 private slots:
  // Every way real files write the same list reads as the same elements.
  void schreibweisen_data() {
    // QFETCH finds a column by its name and type, so a change here must be made in the test
    // function as well.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("zeilenversatz");  // lines before FORMAT
    QTest::addColumn<QStringList>("befunde");
    QByteArray crlf = Kanonisch;
    crlf.replace("\n", "\r\n");
    QTest::newRow("LF") << Kanonisch << 0 << QStringList{};
    QTest::newRow("CR LF") << crlf << 0 << QStringList{};
    // Only the last LF is cut, so the file ends directly behind the word DATEIENDE and must not
    // count as incomplete.
    QTest::newRow("no line end after DATEIENDE") << Kanonisch.chopped(1) << 0 << QStringList{};
    // The mark takes no line of its own, so the offset stays 0. It is the one spelling in this
    // table that brings a finding, and only a warning.
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF" + crlf) << 0
                         << QStringList{"W line 1: The file begins with a byte order mark (BOM); it is skipped."};
    // Blanks and tabs stand before the name, before the colon and on both sides of values. All
    // must vanish from name and values without a finding, and a value of one blank must read as
    // empty.
    QTest::newRow("blanks after the colon and around values")
        << QByteArray(
               "FORMAT: Wettkampfdefinitionsliste ; 8 ;\r\n"
               "VERANSTALTUNG: Stadtmeisterschaft;  Köln ;25 ;\tAUTOMATISCH;  \r\n"
               "AUSSCHREIBUNGIMNETZ: ;\r\n"
               " WETTKAMPF : 1; V;1;;100;F;GL;W;SW;;;\r\n"
               "DATEIENDE  \r\n")
        << 0 << QStringList{};
    QTest::newRow("comments before FORMAT, behind values, after DATEIENDE")
        << QByteArray(
               "(* Meet Manager 11 *)\n"
               "(* https://example.org *)\n"
               "FORMAT:Wettkampfdefinitionsliste;8;(* eight *)\n"
               "VERANSTALTUNG:Stadtmeisterschaft;Köln;25;AUTOMATISCH;  (* 25 m *)\n"
               "AUSSCHREIBUNGIMNETZ:(*none*);\n"
               "\n"
               "WETTKAMPF:1;V;1;;100;F;GL;W;SW;;;\n"
               "DATEIENDE\n"
               "(* the end *)\n")
        << 2 << QStringList{};
    // The copy is needed because replace() works in place and the shared text is const. The test
    // still asks for the mixed-case name, so the comparison of list names has to ignore case.
    QTest::newRow("list name in capitals")
        << QByteArray(Kanonisch).replace("Wettkampfdefinitionsliste", "WETTKAMPFDEFINITIONSLISTE") << 0
        << QStringList{};
  }
  // Each row must give the same three elements; only the line numbers may shift.
  void schreibweisen() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, zeilenversatz);
    QFETCH(QStringList, befunde);
    const DsvListe l = DsvListe::AusBytes(bytes);
    QCOMPARE(Befundtexte(l), befunde);
    QCOMPARE(l.Format(), 8);
    QVERIFY(l.IstListart(u"Wettkampfdefinitionsliste"));
    const int z = zeilenversatz;
    const int w = z > 0 ? 1 : 0;  // the blank line before WETTKAMPF in the commented form
    // A semicolon closes a value and does not separate two. The WETTKAMPF line therefore has
    // eleven values, the last two empty, and no twelfth behind the final semicolon.
    const QList<Erwartet> soll{
        {"VERANSTALTUNG", {"Stadtmeisterschaft", "Köln", "25", "AUTOMATISCH"}, 2 + z},
        {"AUSSCHREIBUNGIMNETZ", {""}, 3 + z},
        {"WETTKAMPF", {"1", "V", "1", "", "100", "F", "GL", "W", "SW", "", ""}, 4 + z + w},
    };
    const QList<Erwartet> ist = Zerlegt(l);
    // Stops here on a wrong count, before the loop would index past the end of the shorter list.
    QCOMPARE(ist.size(), soll.size());
    // Compares field by field, so a failure names the field that differs and the struct needs no
    // comparison operator.
    for (qsizetype i = 0; i < soll.size(); ++i) {
      QCOMPARE(ist[i].Name, soll[i].Name);
      QCOMPARE(ist[i].Attribute, soll[i].Attribute);
      QCOMPARE(ist[i].Zeile, soll[i].Zeile);
    }
    // Trimming and skipping concern the elements only: the content stays byte for byte as given,
    // with mark, comments, blanks and line ends.
    QCOMPARE(l.Inhalt(), bytes);
  }

  // What the folder keeps when a control character follows a line that begins with a
  // byte order mark: every line as it is read, the mark and the control character gone.
  void steuerzeichen_nach_bom() {
    const QByteArray bytes("FORMAT:Vereinsmeldeliste;8;\r\n\xEF\xBB\xBFVEREIN:A;\r\nABSCHNITT:1\x1B;\nDATEIENDE\n");
    const DsvListe l = DsvListe::AusBytes(bytes);
    // Each line keeps its own ending: the first two stay CR LF and the third stays LF, so dropping
    // characters does not level the line ends.
    QCOMPARE(l.Inhalt(), QByteArray("FORMAT:Vereinsmeldeliste;8;\r\nVEREIN:A;\r\nABSCHNITT:1;\nDATEIENDE\n"));
    QCOMPARE(l.Elemente().size(), 2);
    QCOMPARE(l.Elemente().at(0).Name, "VEREIN");
  }

  // Values are counted from 1. In 1;V;1;;100 the fifth is "100", because the empty fourth counts
  // too.
  void attributzugriff() {
    const DsvListe l = DsvListe::AusBytes(Kanonisch);
    const DsvElement* w = l.Erstes(u"WETTKAMPF");
    // Erstes gives a null pointer for a name the list lacks, as the last check shows, so the
    // pointer is tested before it is used.
    QVERIFY(w);
    QCOMPARE(w->Attribut(1), "1");
    QCOMPARE(w->Attribut(5), "100");
    // Value 11 is present but empty, value 12 does not exist, and both read as "". Only Anzahl()
    // tells them apart.
    QCOMPARE(w->Attribut(11), "");
    QCOMPARE(w->Attribut(12), "");  // beyond the line
    QCOMPARE(w->Attribut(0), "");
    QCOMPARE(w->Anzahl(), 11);
    QCOMPARE(l.Elemente(u"WETTKAMPF").size(), 1);
    QVERIFY(l.Elemente(u"PFLICHTZEIT").isEmpty());
    QVERIFY(!l.Erstes(u"PFLICHTZEIT"));
  }

  // What cannot be taken is a finding with its line and a plain reason.
  void befunde_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The format expected after reading. It is 0 where the file is refused as a whole, and stays 7
    // or 8 where only single lines are at fault.
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("befunde");
    QTest::newRow("format 7") << QByteArray("FORMAT:Wettkampfdefinitionsliste;7;\nDATEIENDE\n") << 7 << QStringList{};
    QTest::newRow("format 6") << QByteArray("FORMAT:Wettkampfdefinitionsliste;6;\nDATEIENDE\n") << 0
                              << QStringList{
                                     "E line 1: The file is written in format \"6\"; formats 7 and 8 are read."};
    QTest::newRow("empty file")
        << QByteArray() << 0
        << QStringList{"E The file has no FORMAT line: it is not a list of the federation's formats 7 or 8."};
    // The finding carries the number of the last line read, 2, although a line end follows it.
    QTest::newRow("no DATEIENDE") << QByteArray(
                                         "FORMAT:Wettkampfdefinitionsliste;8;\r\nVERANSTALTUNG:a;b;25;HANDZEIT;\r\n")
                                  << 8
                                  << QStringList{"E line 2: The file ends without DATEIENDE: it may be incomplete."};
    // One wrapped value gives two findings: its first half lacks the closing semicolon, which is a
    // warning, and its second half has no colon and so no name, which is an error. They are
    // expected in line order.
    QTest::newRow("no element, a value wrapped onto the next line")
        << QByteArray("FORMAT:Wettkampfdefinitionsliste;8;\nBESONDERES:Anfahrt mit\ndem Bus;\nDATEIENDE\n") << 8
        << QStringList{"W line 2: The last value of BESONDERES lacks its closing \";\".",
                       "E line 3: The line is no element of the form NAME:value;value; and is not read: \"dem Bus;\""};
    QTest::newRow("element name with a digit")
        << QByteArray("FORMAT:Wettkampfdefinitionsliste;8;\nWETTKAMPF1:1;\nDATEIENDE\n") << 8
        << QStringList{
               "E line 2: The line is no element of the form NAME:value;value; and is not read: \"WETTKAMPF1:1;\""};
    // The open comment ends with its line. Were it to run on, DATEIENDE would be swallowed and a
    // second finding would appear.
    QTest::newRow("comment not closed")
        << QByteArray("FORMAT:Wettkampfdefinitionsliste;8;\nVERANSTALTER:SV Nord; (* the club\nDATEIENDE\n") << 8
        << QStringList{
               "W line 2: A comment \"(*\" is not closed with \"*)\" on this line; the rest of the line is taken as a comment."};
    QTest::newRow("content after DATEIENDE, told once")
        << QByteArray("FORMAT:Wettkampfdefinitionsliste;8;\nDATEIENDE\nVERANSTALTER:x;\nVERANSTALTER:y;\n") << 8
        << QStringList{"W line 3: There is content after DATEIENDE; it is not read."};
    // The finding stands at the FORMAT line, not at the element before it, and the format is still
    // taken from there.
    QTest::newRow("FORMAT not first") << QByteArray("ERZEUGER:a;b;c;\nFORMAT:Wettkampfdefinitionsliste;8;\nDATEIENDE\n")
                                      << 8 << QStringList{"W line 2: FORMAT should be the first element of the file."};
    // The first FORMAT line wins: the format stays 8 although the second one says 7.
    QTest::newRow("second FORMAT")
        << QByteArray("FORMAT:Wettkampfdefinitionsliste;8;\nFORMAT:Vereinsmeldeliste;7;\nDATEIENDE\n") << 8
        << QStringList{"E line 2: The file has a second FORMAT line."};
    // "Köln" and "Rücken" saved in Windows-1252: refused at the first such line.
    QTest::newRow("Windows-1252")
        << QByteArray("FORMAT:Wettkampfdefinitionsliste;7;\r\nVERANSTALTUNG:Pokal;K\xF6ln;25;HANDZEIT;\r\nX:R\xFC;\r\n")
        << 0
        << QStringList{
               "E line 2: The file is not written in UTF-8 (perhaps Windows-1252); the federation's lists must be "
               "UTF-8. Ask the organiser for a UTF-8 file or save it as UTF-8."};
  }
  void befunde() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, format);
    QFETCH(QStringList, befunde);
    const DsvListe l = DsvListe::AusBytes(bytes);
    QCOMPARE(Befundtexte(l), befunde);
    QCOMPARE(l.Format(), format);
    // The expected flag is derived from the expected texts, so the rows need no column for it. One
    // "E " among them is enough, as with the wrapped value; a row of warnings alone must leave
    // HatFehler() false.
    bool fehler = false;
    for (const QString& b : befunde) fehler = fehler || b.startsWith("E ");
    QCOMPARE(l.HatFehler(), fehler);
  }

  // The list is read once and the language is chosen only when a text is asked for. The French
  // text has its own punctuation, with a blank before the colon and other quotation marks.
  void befunde_in_drei_sprachen() {
    const DsvListe l = DsvListe::AusBytes("FORMAT:Wettkampfdefinitionsliste;8;\nkaputt\nDATEIENDE\n");
    QCOMPARE(Befundtexte(l, 'D'),
             QStringList{
                 "E Zeile 2: Die Zeile ist kein Element der Form NAME:Wert;Wert; und wird nicht gelesen: \"kaputt\""});
    QCOMPARE(
        Befundtexte(l, 'F'),
        QStringList{
            "E ligne 2 : La ligne n'est pas un élément de la forme NOM:valeur;valeur; et n'est pas lue : « kaputt »"});
  }

  // A file of a hundred thousand bad lines lists the first hundred, and still counts as faulty.
  void viele_befunde() {
    QByteArray bytes("FORMAT:Wettkampfdefinitionsliste;8;\n");
    for (int i = 0; i < 100000; ++i) bytes += "VERANSTALTER:ohne Ende\n";
    bytes += "kaputt\n";
    const DsvListe l = DsvListe::AusBytes(bytes);
    QCOMPARE(l.Befunde().size(), 101);
    QCOMPARE(l.Befunde()[99].Zeile, 101);
    QCOMPARE(l.Befunde().last().Text('E'), "Further findings are not listed.");
    // The one error lies far behind the hundredth finding, so errors must be noted even when they
    // are no longer listed.
    QVERIFY(l.HatFehler());
    // The limit holds for findings, not for elements: a value without its closing semicolon is
    // still taken.
    QCOMPARE(l.Elemente(u"VERANSTALTER").size(), 100000);
  }

  // Five megabytes of random bytes: refused with a reason, nothing taken.
  void zufallsbytes() {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator zufall(25);
    QByteArray bytes(5 * 1024 * 1024, Qt::Uninitialized);
    // The array starts uninitialised and is filled in words of four bytes. 5242880 / 4 = 1310720
    // leaves no remainder; a size not divisible by 4 would leave its last bytes undefined.
    zufall.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    const DsvListe l = DsvListe::AusBytes(bytes);
    QVERIFY(l.HatFehler());
    QVERIFY(l.Elemente().isEmpty());
    QCOMPARE(l.Format(), 0);
    // The same behind a zip signature.
    bytes.replace(0, 4, "PK\x03\x04");
    QVERIFY(DsvListe::AusBytes(bytes).HatFehler());
  }

  // The packed variant, made with the real zip; the name's case does not matter.
  void gepackt_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("DSV8z") << "2026-09-12-Koeln-Wk.DSV8z";
    QTest::newRow("lower case") << "2026-09-12-koeln-wk.dsv8z";
  }
  // The file inside keeps its name in both rows; only the archive's name changes. Every finding is
  // compared, so even a warning about the packing would fail the test.
  void gepackt() {
    QFETCH(QString, name);
    QTemporaryDir ordner;
    SchreibeBytes(ordner.filePath("2026-09-12-Koeln-Wk.DSV8"), Kanonisch);
    // With -j the entry is stored without its folders, and -q keeps zip quiet. An exit code other
    // than 0 stops the test before it reads an archive that may not be there.
    QCOMPARE(Starte("zip", {"-q", "-j", ordner.filePath(name), ordner.filePath("2026-09-12-Koeln-Wk.DSV8")}), 0);
    const DsvListe l = DsvListe::LeseDatei(ordner.filePath(name));
    QCOMPARE(Befundtexte(l), QStringList{});
    QCOMPARE(l.Format(), 8);
    // The content is that of the unpacked file, not the bytes of the archive.
    QCOMPARE(l.Inhalt(), Kanonisch);
    QCOMPARE(l.Elemente().size(), 3);
  }
  // Both files hold the same valid list, so the refusal rests on their number alone. It arrives as
  // a finding in the list, not as an exception.
  void gepackt_mit_zwei_dateien() {
    QTemporaryDir ordner;
    SchreibeBytes(ordner.filePath("a.DSV8"), Kanonisch);
    SchreibeBytes(ordner.filePath("b.DSV8"), Kanonisch);
    QCOMPARE(
        Starte("zip", {"-q", "-j", ordner.filePath("x.DSV8z"), ordner.filePath("a.DSV8"), ordner.filePath("b.DSV8")}),
        0);
    QCOMPARE(Befundtexte(DsvListe::LeseDatei(ordner.filePath("x.DSV8z"))),
             QStringList{"E The packed file (.DSV8z) holds 2 files instead of exactly one DSV file."});
  }

  // A list larger than any real one, or no regular file, is refused before it is read
  // whole (a sparse file takes no room on the disk; a pipe would not even open).
  void keine_liste_data() {
    // Three words name something the test has to create; any other value is taken as the path
    // itself, as with /dev/zero.
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("grund");
    QTest::newRow("64 MB and a byte") << "gross"
                                      << "larger than 64 MB";
    QTest::newRow("a folder") << "ordner"
                              << "not a regular file";
    QTest::newRow("a pipe") << "fifo"
                            << "not a regular file";
    QTest::newRow("a device") << "/dev/zero"
                              << "not a regular file";
  }
  void keine_liste() {
    QFETCH(QString, art);
    QFETCH(QString, grund);
    QTemporaryDir ordner;
    QString pfad = ordner.filePath("liste.dsv7");
    if (art == "gross") {
      QFile f(pfad);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // The file starts as a proper list would, so its size is what must get it refused.
      f.write("FORMAT:Wettkampfdefinitionsliste;7;\r\n");
      // One byte above the limit: 64 * 1024 * 1024 + 1 = 67108865. Growing the file by resize
      // writes no data, which keeps the test quick.
      QVERIFY(f.resize(64 * 1024 * 1024 + 1));
    } else if (art == "ordner") {
      QVERIFY(QDir().mkpath(pfad));
    } else if (art == "fifo") {
      // Opening a pipe to read blocks until someone writes to it, so a reader that opened first
      // and checked later would hang here.
      QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0644), 0);
    } else {
      pfad = art;
    }
    // A refusal has to come as DateiFehler. If the call returns, QFAIL records the failure; an
    // exception of another type is not caught here.
    try {
      DsvListe::LeseDatei(pfad);
      QFAIL("read");
    } catch (const DateiFehler& e) {
      QVERIFY2(e.Meldung('E').contains(grund), qPrintable(e.Meldung('E')));
    }
  }

  // A missing file is an exception too, not a list with a finding, and the exception names the
  // path exactly as it was passed in.
  void datei_fehlt() {
    QTemporaryDir ordner;
    try {
      DsvListe::LeseDatei(ordner.filePath("fehlt.dsv8"));
      QFAIL("no error");
    } catch (const DateiFehler& e) {
      QCOMPARE(e.Datei(), ordner.filePath("fehlt.dsv8"));
    }
  }

  // What each type accepts and refuses, character by character.
  void werttyp_data() {
    // The enum travels as an int, so the table needs no metatype for it; the test function casts
    // it back.
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<bool>("passt");
    // Builds one row. The values are decoded as UTF-8 because two of them hold digits outside
    // ASCII; read as Latin-1 each would fall apart into several characters.
    const auto zeile = [](const char* name, DsvSchema::Typ typ, const char* wert, bool passt) {
      QTest::newRow(name) << int(typ) << QString::fromUtf8(wert) << passt;
    };
    using T = DsvSchema::Typ;
    zeile("Zahl one digit", T::Zahl, "0", true);
    // 4294967295 is 2^32 - 1, the largest unsigned 32-bit value.
    zeile("Zahl the largest", T::Zahl, "4294967295", true);
    zeile("Zahl ten digits with zeros", T::Zahl, "0000000001", true);
    zeile("Zahl one above the largest", T::Zahl, "4294967296", false);
    // The value is only 1, yet eleven digits are too many: length and size are limited separately.
    zeile("Zahl eleven digits", T::Zahl, "00000000001", false);
    zeile("Zahl empty", T::Zahl, "", false);
    zeile("Zahl a sign", T::Zahl, "+1", false);
    zeile("Zahl a blank", T::Zahl, "1 ", false);
    // QChar::isDigit() accepts this digit and the next one, so the check has to compare with '0'
    // to '9' itself.
    zeile("Zahl an Arabic digit", T::Zahl, "\u0661", false);
    zeile("Zahl a full-width digit", T::Zahl, "\uff11", false);
    // Form and calendar both count: 2024 is a leap year, 2023 is not, so the same day passes once
    // and fails once.
    zeile("Datum a day", T::Datum, "29.02.2024", true);
    zeile("Datum no leap day", T::Datum, "29.02.2023", false);
    zeile("Datum month 13", T::Datum, "01.13.2024", false);
    zeile("Datum day 00", T::Datum, "00.01.2024", false);
    zeile("Datum one digit of day", T::Datum, "1.01.2024", false);
    zeile("Datum dashes", T::Datum, "01-01-2024", false);
    zeile("Datum a letter", T::Datum, "0a.01.2024", false);
    zeile("Datum year first", T::Datum, "2024.01.01", false);
    zeile("Uhrzeit midnight", T::Uhrzeit, "00:00", true);
    zeile("Uhrzeit the last minute", T::Uhrzeit, "23:59", true);
    zeile("Uhrzeit hour 24", T::Uhrzeit, "24:00", false);
    zeile("Uhrzeit minute 60", T::Uhrzeit, "12:60", false);
    zeile("Uhrzeit one digit of hours", T::Uhrzeit, "9:00", false);
    zeile("Uhrzeit seconds", T::Uhrzeit, "09:00:00", false);
    zeile("Uhrzeit a dot", T::Uhrzeit, "09.00", false);
    zeile("Betrag cents", T::Betrag, "0,50", true);
    zeile("Betrag nine digits of euros", T::Betrag, "123456789,00", true);
    zeile("Betrag ten digits of euros", T::Betrag, "1234567890,00", false);
    zeile("Betrag no euros", T::Betrag, ",50", false);
    zeile("Betrag one digit of cents", T::Betrag, "5,0", false);
    zeile("Betrag a dot", T::Betrag, "5.00", false);
    zeile("Betrag no cents", T::Betrag, "5", false);
    zeile("Betrag a letter", T::Betrag, "5,0a", false);
    zeile("JGAK a year", T::JGAK, "2011", true);
    zeile("JGAK one digit", T::JGAK, "0", true);
    zeile("JGAK five digits", T::JGAK, "20110", false);
    // With a plus only two or three digits pass, while a bare number may have one digit or four.
    // "2000" would do as a year, but "2000+" is refused.
    zeile("JGAK an age and older", T::JGAK, "20+", true);
    zeile("JGAK three digits and older", T::JGAK, "100+", true);
    zeile("JGAK one digit and older", T::JGAK, "2+", false);
    zeile("JGAK four digits and older", T::JGAK, "2000+", false);
    zeile("JGAK only a plus", T::JGAK, "+", false);
    zeile("JGAK class A", T::JGAK, "A", true);
    zeile("JGAK class J", T::JGAK, "J", true);
    zeile("JGAK class F", T::JGAK, "F", false);
    zeile("JGAK a small letter", T::JGAK, "a", false);
    zeile("JGAK two letters", T::JGAK, "AB", false);
    zeile("JGAK empty", T::JGAK, "", false);
    zeile("Zeichen one", T::Zeichen, "W", true);
    zeile("Zeichen two", T::Zeichen, "WM", false);
    zeile("ZK anything", T::ZK, "", true);
  }
  void werttyp() {
    QFETCH(int, typ);
    QFETCH(QString, wert);
    QFETCH(bool, passt);
    QCOMPARE(DsvSchema::PasstZuTyp(wert, DsvSchema::Typ(typ)), passt);
  }

  // A value of the type Zeit is exactly HH:MM:SS,hh.
  void zeittyp_data() {
    // The check does not trim, so a blank on either side is refused.
    QTest::addColumn<QString>("wert");
    QTest::addColumn<bool>("passt");
    QTest::newRow("minutes") << "00:01:15,00" << true;
    QTest::newRow("an hour") << "01:15:30,00" << true;
    // Hours may run to 99, while minutes and seconds stop at 59.
    QTest::newRow("the last") << "99:59:59,99" << true;
    QTest::newRow("one digit of hours") << "1:15:30,00" << false;
    QTest::newRow("without hours") << "01:15,00" << false;
    QTest::newRow("60 minutes") << "00:60:00,00" << false;
    QTest::newRow("60 seconds") << "00:00:60,00" << false;
    QTest::newRow("one digit of hundredths") << "00:01:15,0" << false;
    QTest::newRow("a blank before") << " 00:01:15,00" << false;
    QTest::newRow("a blank behind") << "00:01:15,00 " << false;
  }
  void zeittyp() {
    QFETCH(QString, wert);
    QFETCH(bool, passt);
    QCOMPARE(DsvSchema::PasstZuTyp(wert, DsvSchema::Typ::Zeit), passt);
  }
};

// The class with Q_OBJECT is declared in a .cpp, so the moc output is included at the end, where
// the class is fully known.
QEL_KERNTEST_MAIN(TestDsvListe)
#include "test_dsvliste.moc"
