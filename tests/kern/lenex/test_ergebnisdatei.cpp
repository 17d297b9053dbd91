// Lenex results as best times: which swims are times, in which pool, and how a result
// file of either kind is told apart.
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "kern/data/Saetze.h"
#include "kern/dsv/Bestzeiten.h"
#include "kern/lenex/Ergebnisdatei.h"

namespace {

// A meet in a 25 m pool whose second session is swum in a 50 m pool, with one club:
// every kind of result once.
const QByteArray Ergebnisse = R"(<?xml version="1.0" encoding="UTF-8"?>
<LENEX version="3.0"><MEETS>
<MEET name="Pokal" city="Bonn" nation="GER" course="SCM">
  <SESSIONS>
    <SESSION number="1" date="2026-05-02"><EVENTS>
      <EVENT eventid="1" number="1" round="PRE"><SWIMSTYLE distance="100" relaycount="1" stroke="FREE" /></EVENT>
      <EVENT eventid="2" number="2"><SWIMSTYLE distance="50" relaycount="1" stroke="BREAST" technique="KICK" /></EVENT>
      <EVENT eventid="3" number="3"><SWIMSTYLE distance="50" relaycount="4" stroke="FREE" /></EVENT>
      <EVENT eventid="4" number="4"><SWIMSTYLE distance="25" relaycount="1" stroke="UNKNOWN" name="Flossen" /></EVENT>
      <EVENT eventid="5" number="5"><SWIMSTYLE distance="50" relaycount="1" stroke="FLY" technique="DIVE" /></EVENT>
    </EVENTS></SESSION>
    <SESSION number="2" date="2026-05-03" course="LCM"><EVENTS>
      <EVENT eventid="6" number="6" round="FIN"><SWIMSTYLE distance="200" relaycount="1" stroke="MEDLEY" /></EVENT>
      <EVENT eventid="7" number="7" round="SOP"><SWIMSTYLE distance="50" relaycount="1" stroke="BACK" /></EVENT>
    </EVENTS></SESSION>
  </SESSIONS>
  <CLUBS><CLUB name="SV Bonn" code="1234"><ATHLETES>
    <ATHLETE athleteid="1" lastname=" Berg " firstname="Ida" gender="F" birthdate="2013-01-01" license="123456"><RESULTS>
      <RESULT resultid="1" eventid="1" swimtime="00:01:10.00" />
      <RESULT resultid="2" eventid="1" swimtime="00:01:09.00" status="EXH" />
      <RESULT resultid="3" eventid="1" swimtime="00:01:05.00" status="DSQ" />
      <RESULT resultid="4" eventid="1" swimtime="00:01:04.00" status="WDR" />
      <RESULT resultid="5" eventid="1" swimtime="NT" status="DNS" />
      <RESULT resultid="6" eventid="1" swimtime="00:00:00.00" />
      <RESULT resultid="7" eventid="2" swimtime="00:00:50.00" />
      <RESULT resultid="8" eventid="3" swimtime="00:02:00.00" />
      <RESULT resultid="9" eventid="4" swimtime="00:00:20.00" />
      <RESULT resultid="10" eventid="5" swimtime="00:00:40.00" />
      <RESULT resultid="11" eventid="6" swimtime="00:03:00.00" />
      <RESULT resultid="12" eventid="99" swimtime="00:00:30.00" />
    </RESULTS></ATHLETE>
    <ATHLETE athleteid="2" lastname="Ohne" firstname="Jahr" gender="M" license="D-77"><RESULTS>
      <RESULT resultid="13" eventid="7" swimtime="00:00:35.50" />
    </RESULTS></ATHLETE>
  </ATHLETES></CLUB></CLUBS>
</MEET></MEETS></LENEX>
)";

// Puts the fields of a result into one line, so that a single comparison covers them all and a
// failure shows the whole result. A time of 1:10.00 appears as 7000 hundredths.
QString Text(const Einzelergebnis& e) {
  // Each arg() call fills the lowest placeholders still open, so the order of the calls has to
  // follow the numbers. The second half is a template of its own and counts from %1 again.
  return QStringLiteral("%1|%2|%3|%4|%5|%6|%7 %8%9")
             .arg(e.DsvId)
             .arg(e.Familienname, e.Vorname)
             .arg(e.Jahrgang)
             .arg(QString(e.Geschlecht))
             .arg(e.Verein + QLatin1Char('/') + QString::number(e.Vereinsnummer))
             .arg(e.Lauf.Meter)
             .arg(QString(e.Lauf.Technik), e.Lauf.Ausuebung) +
         QStringLiteral(" %1 %2 %3 %4%5 %6 %7")
             .arg(e.Bahn, e.Datum.toString(Qt::ISODate), e.Veranstaltung + QLatin1Char('/') + e.Ort)
             .arg(e.Wettkampf)
             .arg(QString(e.Art))
             .arg(e.Hundertstel)
             .arg(e.Lauf.Starter);
}

// A failed check in here marks the test as failed but returns only from this helper; the calling
// test goes on. The file is flushed and closed when `f` goes out of scope, so it is complete once
// the call returns.
void Schreibe(const QString& pfad, const QByteArray& inhalt) {
  QFile f(pfad);
  QVERIFY(f.open(QIODevice::WriteOnly));
  QCOMPARE(f.write(inhalt), inhalt.size());
}

// `inhalt` zipped under the member name `name`, as any packer writes it.
void SchreibeZip(const QString& pfad, const QByteArray& name, const QByteArray& inhalt) {
  int fehler = 0;
  // ZIP_TRUNCATE starts from an empty archive even if the path already exists, so `name` stays the
  // only member.
  zip_t* z = zip_open(QFile::encodeName(pfad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
  QVERIFY(z);
  // The last 0 of zip_source_buffer leaves the bytes with the caller: libzip neither copies nor
  // frees them. `inhalt` therefore has to live until zip_close, which is when they are read.
  zip_file_add(z, name.constData(), zip_source_buffer(z, inhalt.constData(), zip_uint64_t(inhalt.size()), 0), 0);
  // Only closing writes the archive to disk, so errors in packing or writing show up here.
  QCOMPARE(zip_close(z), 0);
}

}  // namespace

// The first two tests work on the meet above, held in memory; musterErgebnisse follows a sample
// file into the store of best times, and arten goes through Ergebnisdatei::Lies with files it
// writes itself.
class TestErgebnisdatei : public QObject {
  Q_OBJECT

 private slots:
  // Only valid swims (and exhibition swims) above zero in a DSV style; the session's pool.
  void zeiten() {
    // Of the 13 results 5 remain. Left out are the statuses DSQ, WDR and DNS (3, 4, 5), the zero
    // time (6), the relay event (8), the unknown stroke (9), the DIVE technique (10) and the event
    // id 99 that no event has (12).
    const LenexDatei d = LenexDatei::AusBytes(Ergebnisse);
    QStringList texte;
    for (const Einzelergebnis& e : LenexErgebnisse(d)) texte.append(Text(e));
    // Also shown by these lines: blanks around " Berg " are trimmed, a license that is no number
    // ("D-77") gives id 0, and a missing birth date gives year 0. The rounds PRE, FIN and SOP
    // become V, F and A, no round becomes E. KICK turns the GL after the stroke letter into BE.
    QCOMPARE(texte, (QStringList{"123456|Berg|Ida|2013|W|SV Bonn/1234|100 FGL 25 2026-05-02 Pokal/Bonn 1V 7000 1",
                                 "123456|Berg|Ida|2013|W|SV Bonn/1234|100 FGL 25 2026-05-02 Pokal/Bonn 1V 6900 1",
                                 "123456|Berg|Ida|2013|W|SV Bonn/1234|50 BBE 25 2026-05-02 Pokal/Bonn 2E 5000 1",
                                 "123456|Berg|Ida|2013|W|SV Bonn/1234|200 LGL 50 2026-05-03 Pokal/Bonn 6F 18000 1",
                                 "0|Ohne|Jahr|0|M|SV Bonn/1234|50 RGL 50 2026-05-03 Pokal/Bonn 7A 3550 1"}));
  }

  // The pool length as the store keeps it, from each course.
  void bahnen_data() {
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QString>("bahn");
    QTest::newRow("SCM") << "SCM"
                         << "25";
    QTest::newRow("LCM") << "LCM"
                         << "50";
    QTest::newRow("SCM16") << "SCM16"
                           << "16";
    QTest::newRow("SCM20") << "SCM20"
                           << "20";
    QTest::newRow("SCM33") << "SCM33"
                           << "33";
    // From here on the pool is a code and not a length in metres, which is why the column is text.
    QTest::newRow("open water") << "OPEN"
                                << "FW";
    QTest::newRow("yards have no DSV pool") << "SCY"
                                            << "X";
  }
  void bahnen() {
    QFETCH(QString, kurs);
    QFETCH(QString, bahn);
    QByteArray d = Ergebnisse;
    // Only the MEET element carries course="SCM", so the second session keeps its LCM whatever the
    // row puts in.
    d.replace("course=\"SCM\"", "course=\"" + kurs.toLatin1() + "\"");
    const QList<Einzelergebnis> e = LenexErgebnisse(LenexDatei::AusBytes(d));
    // The first result was swum in session 1, which names no course and so takes that of the meet.
    QCOMPARE(e.first().Bahn, bahn);
    QCOMPARE(e.last().Bahn, QStringLiteral("50"));  // the session's own course
  }

  // The synthetic results in the store: the best times the samples' README names.
  void musterErgebnisse_data() {
    // The `<<` of a row needs the exact type of the column, hence the explicit quint32, QChar and
    // qint64 around the literals below. An id of 0 means the swimmer is looked up without one.
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QString>("familienname");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<int>("jahrgang");
    QTest::addColumn<int>("meter");
    QTest::addColumn<QChar>("lage");
    QTest::addColumn<QString>("ausuebung");
    QTest::addColumn<qint64>("bestzeit");  // -1 none
    QTest::addColumn<bool>("nurName");
    // Times are in hundredths of a second: 7234 is 1:12.34.
    QTest::newRow("Erika 100 free") << quint32(100001) << "Musterfrau"
                                    << "Erika" << 2014 << 100 << QChar('F') << "GL" << qint64(7234) << false;
    QTest::newRow("Erika 50 back: the final") << quint32(100001) << "Musterfrau"
                                              << "Erika" << 2014 << 50 << QChar('R') << "GL" << qint64(3841) << false;
    QTest::newRow("Erika 50 breast kick") << quint32(100001) << "Musterfrau"
                                          << "Erika" << 2014 << 50 << QChar('B') << "BE" << qint64(5210) << false;
    // Same swimmer, distance and stroke as the row before, but GL in place of BE: a kick time must
    // not be offered for the full stroke.
    QTest::newRow("Erika 50 breast: only kick") << quint32(100001) << "Musterfrau"
                                                << "Erika" << 2014 << 50 << QChar('B') << "GL" << qint64(-1) << false;
    QTest::newRow("Erika 200 medley: disqualified")
        << quint32(100001) << "Musterfrau"
        << "Erika" << 2014 << 200 << QChar('L') << "GL" << qint64(-1) << false;
    QTest::newRow("Max 100 free") << quint32(100002) << "Mustermann"
                                  << "Max" << 2013 << 100 << QChar('F') << "GL" << qint64(6555) << false;
    QTest::newRow("Max 50 fly: not started") << quint32(100002) << "Mustermann"
                                             << "Max" << 2013 << 50 << QChar('S') << "GL" << qint64(-1) << false;
    // With id 0 only name and year can find the swimmer, so the last column expects the match to
    // be marked as one by name.
    QTest::newRow("Bea by name 100 free") << quint32(0) << "Beispiel"
                                          << "Bea" << 2016 << 100 << QChar('F') << "GL" << qint64(8500) << true;
    QTest::newRow("Bea by name 50 breast") << quint32(0) << "Beispiel"
                                           << "Bea" << 2016 << 50 << QChar('B') << "GL" << qint64(4999) << true;
    QTest::newRow("Moritz: a relay leg only") << quint32(100003) << "Mustermann"
                                              << "Moritz" << 2014 << 50 << QChar('F') << "GL" << qint64(-1) << false;
  }
  // Takes the sample file into an empty store and asks for one best time per row. Each row starts
  // with a store of its own, so no row depends on another.
  void musterErgebnisse() {
    QFETCH(quint32, id);
    QFETCH(QString, familienname);
    QFETCH(QString, vorname);
    QFETCH(int, jahrgang);
    QFETCH(int, meter);
    QFETCH(QChar, lage);
    QFETCH(QString, ausuebung);
    QFETCH(qint64, bestzeit);
    QFETCH(bool, nurName);
    QEL_BRAUCHT_LENEX_PROBEN();
    const QString pfad = LenexProbe(QStringLiteral("synth-results.lef"));
    const Ergebnisdatei datei = Ergebnisdatei::Lies(pfad);
    QVERIFY(!datei.HatFehler());
    Bestzeitenspeicher speicher;
    TVerein verein;
    verein.Vereinsname = QStringLiteral("SV Musterstadt 1920 e.V.");
    verein.VereinsID = QStringLiteral("9901");
    // Without this check the rows that expect no best time would also pass on a store that took in
    // nothing.
    QVERIFY(speicher.NimmAuf(datei.Ergebnisse(), verein) > 0);
    QCOMPARE(speicher.NimmAuf(datei.Ergebnisse(), verein), 0);  // read twice adds nothing
    Strecke lauf;
    lauf.Meter = meter;
    lauf.Technik = lage;
    lauf.Ausuebung = ausuebung;
    // The question is put for the 25 m pool; the last check of this test makes sure the answer was
    // not borrowed from another pool.
    const std::optional<Bestzeitvorschlag> b = speicher.Bestes({id, familienname, vorname, jahrgang}, lauf, "25");
    QCOMPARE(b ? b->Zeit.Hundertstel : -1, bestzeit);
    // Gets here without a value only in rows that expect -1, since the comparison above has
    // already ended the others.
    if (!b) return;
    QCOMPARE(b->NurName, nurName);
    QVERIFY(!b->AndereBahn);
  }

  // Either kind of result file, by name or by content; a Lenex file without a meet is refused.
  void arten_data() {
    // `name` is the file on disk and `zipname` the member inside it, so that the two can disagree
    // about the kind. The 5 results are those that zeiten() lists one by one.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("zipname");  // empty: not packed
    QTest::addColumn<QByteArray>("inhalt");   // empty: a real result list of the federation
    QTest::addColumn<int>("ergebnisse");
    QTest::addColumn<QString>("fehler");
    QTest::newRow(".lef") << "a.lef" << QByteArray() << Ergebnisse << 5 << "";
    // mid() cuts off the first line, the XML declaration, because XML allows no blanks in front of
    // one. What is left has to be recognised by its content, as the name "a" has no extension.
    QTest::newRow("XML without declaration after blanks")
        << "a" << QByteArray() << QByteArray(" \r\n" + Ergebnisse.mid(Ergebnisse.indexOf('\n') + 1)) << 5 << "";
    // The three bytes in front are the UTF-8 byte order mark, which must not hide the start of the
    // XML.
    QTest::newRow("XML under another name")
        << "a.txt" << QByteArray() << QByteArray("\xEF\xBB\xBF" + Ergebnisse) << 5 << "";
    QTest::newRow(".lxf") << "a.lxf" << QByteArray("x.xml") << Ergebnisse << 5 << "";
    QTest::newRow("zip holding a .lef") << "a.zip" << QByteArray("Ergebnisse.LEF") << Ergebnisse << 5 << "";
    QTest::newRow("DSV result list") << "a.dsv7" << QByteArray() << QByteArray() << 28 << "";
    // Packed and unpacked, the same list has to give the same 28 results, although the outer name
    // says DSV8 and the member dsv7.
    QTest::newRow("packed DSV list") << "a.DSV8z" << QByteArray("a.dsv7") << QByteArray() << 28 << "";
    QTest::newRow("Lenex without a meet") << "a.lef" << QByteArray() << QByteArray("<LENEX version=\"3.0\" />") << 0
                                          << "The Lenex file holds no meet (MEET).";
    // The text is 21 characters long and leaves its root element open, so the parser reports the
    // end of the input at column 21.
    QTest::newRow("Lenex not well-formed")
        << "a.lef" << QByteArray() << QByteArray("<LENEX version=\"3.0\">") << 0
        << "line 1: The file is not well-formed XML (column 21): Premature end of document.";
  }
  void arten() {
    QFETCH(QString, name);
    QFETCH(QByteArray, zipname);
    QFETCH(QByteArray, inhalt);
    QFETCH(int, ergebnisse);
    QFETCH(QString, fehler);
    // `inhalt` is the fetched copy of this row, so filling it here leaves the test data as it was.
    if (inhalt.isEmpty()) {
      QEL_BRAUCHT_DSV_PROBEN();
      inhalt = LeseBytes(DsvProbe(QStringLiteral("erg/sh-real-dsc-2026-07-01-Dresden-Pr.dsv7")));
    }
    // The folder is deleted together with this object, so it has to outlive the reading below.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(name);
    if (zipname.isEmpty())
      Schreibe(pfad, inhalt);
    else
      SchreibeZip(pfad, zipname, inhalt);
    const Ergebnisdatei d = Ergebnisdatei::Lies(pfad);
    QCOMPARE(d.Ergebnisse().size(), ergebnisse);
    // Only findings that are errors are compared; others may occur without failing the row. The
    // list must then hold exactly the one expected text, or nothing if the row names none.
    QStringList fehlerTexte;
    for (const DsvBefund& b : d.Befunde())
      if (b.IstFehler()) fehlerTexte.append(b.Text('E'));
    QCOMPARE(fehlerTexte, fehler.isEmpty() ? QStringList{} : QStringList{fehler});
  }
};

// The test class is declared in this source file and not in a header, so the moc output has to be
// included after it for its slots to be found.
QEL_KERNTEST_MAIN(TestErgebnisdatei)
#include "test_ergebnisdatei.moc"
