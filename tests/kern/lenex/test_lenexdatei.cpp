// The Lenex reader: what it takes of invitations and results, and what it tells.
#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "kern/data/DateiFehler.h"
#include "kern/lenex/LenexDatei.h"
#include "kern/lenex/LenexWerte.h"

namespace {

// Turns the findings of a file into strings, "E " for an error and "W " for anything else, in the
// order in which the reader lists them. Tests compare the whole list, so an unexpected extra
// finding fails as surely as a missing one.
QStringList Befundtexte(const LenexDatei& d) {
  QStringList t;
  for (const DsvBefund& b : d.Befunde()) t.append((b.IstFehler() ? "E " : "W ") + b.Text('E'));
  return t;
}

// A zip archive of `dateien` (name → content), made with libzip as any packer would.
QByteArray Zip(const QList<QPair<QByteArray, QByteArray>>& dateien) {
  // libzip works on a file, so the archive is built in a temporary folder and its bytes are read
  // back before the folder goes.
  QTemporaryDir ordner;
  const QByteArray pfad = QDir(ordner.path()).filePath(QStringLiteral("a.zip")).toLocal8Bit();
  int fehler = 0;
  zip_t* z = zip_open(pfad.constData(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
  for (const auto& [name, inhalt] : dateien) {
    // The last argument 0 tells libzip not to free the buffer. It does not copy it either: the
    // bytes are read in zip_close, so `dateien` has to stay alive until then. It does, being the
    // caller's argument.
    zip_source_t* q = zip_source_buffer(z, inhalt.constData(), zip_uint64_t(inhalt.size()), 0);
    zip_file_add(z, name.constData(), q, ZIP_FL_ENC_UTF_8);
  }
  // The archive is written to disk here and not before, so the file can be opened for reading only
  // after this call.
  zip_close(z);
  QFile f(QString::fromLocal8Bit(pfad));
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// A small invitation written by hand, every value the reader takes set once.
const QByteArray Einladung = R"(<?xml version="1.0" encoding="UTF-8"?>
<LENEX version="3.0" created="2027-01-01">
  <CONSTRUCTOR name="Portal" registration="SV Hier" version="2.1"><CONTACT email="a@b.example" /></CONSTRUCTOR>
  <MEETS>
    <MEET name="Stadtpokal" city="Köln" nation="GER" course="LCM" timing="MANUAL2" deadline="2027-02-01"
          deadlinetime="20:00" withdrawuntil="2027-02-05" maxentriesathlete="3" maxentriesrelay="2" organizer="Verband"
          hostclub="SV Hier" state="NRW" x-vendor="1">
      <AGEDATE type="DATE" value="2027-12-31" />
      <POOL lanemax="8" />
      <QUALIFY from="2026-01-01" until="2027-01-31" />
      <CONTACT name="Meldestelle" street="Weg 1" zip="50667" city="Köln" country="DE" phone="0221" email="m@hier.example" />
      <FEES><FEE type="CLUB" value="2000" currency="EUR" /><FEE type="RELAY" value="500" currency="EUR" /></FEES>
      <SESSIONS>
        <SESSION number="7" date="2027-02-20" daytime="10:00" warmupfrom="09:00" officialmeeting="09:30" course="SCM">
          <FEES><FEE type="CLUB" value="300" currency="EUR" /></FEES>
          <EVENTS>
            <EVENT eventid="71" number="1" round="PRE" type="MASTERS">
              <SWIMSTYLE distance="100" relaycount="1" stroke="BREAST" />
              <FEE value="650" currency="CHF" />
              <AGEGROUPS>
                <AGEGROUP agegroupid="4" agemin="25" agemax="29" gender="F" name="AK 25" />
                <AGEGROUP agegroupid="5" agemin="-1" agemax="-1" name="offen" />
              </AGEGROUPS>
              <TIMESTANDARDREFS><TIMESTANDARDREF timestandardlistid="9" marker="Q" /></TIMESTANDARDREFS>
            </EVENT>
            <EVENT eventid="72" number="1" gender="M" round="FIN" preveventid="71">
              <SWIMSTYLE distance="100" relaycount="1" stroke="BREAST" />
            </EVENT>
          </EVENTS>
        </SESSION>
        <SESSION number="8" date="2027-02-21">
          <EVENTS>
            <EVENT eventid="81" number="2" gender="X">
              <SWIMSTYLE distance="50" relaycount="4" stroke="MEDLEY" technique="KICK" name="Beine" />
              <AGEGROUPS><AGEGROUP agegroupid="1" agemin="80" agemax="99" calculate="TOTAL" /></AGEGROUPS>
            </EVENT>
          </EVENTS>
        </SESSION>
      </SESSIONS>
    </MEET>
  </MEETS>
  <TIMESTANDARDLISTS>
    <TIMESTANDARDLIST timestandardlistid="9" name="Pflicht" course="LCM" gender="F" type="MINIMUM">
      <AGEGROUP agemin="25" agemax="29" />
      <TIMESTANDARDS>
        <TIMESTANDARD swimtime="00:01:30.00"><SWIMSTYLE distance="100" relaycount="1" stroke="BREAST" /></TIMESTANDARD>
      </TIMESTANDARDS>
    </TIMESTANDARDLIST>
  </TIMESTANDARDLISTS>
</LENEX>
)";

// A file with one meet around `inhalt` (children of MEET), lines from 4 on.
QByteArray ImMeet(const QByteArray& inhalt) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\"><MEETS>\n"
         "<MEET name=\"M\" city=\"C\" nation=\"GER\" course=\"SCM\">\n" +
         inhalt + "\n</MEET></MEETS></LENEX>\n";
}
// One session with one event (id 1) around `inhalt` (children of EVENT), which is line 5.
QByteArray ImEvent(const QByteArray& inhalt, const QByteArray& attribute = "eventid=\"1\" number=\"1\"") {
  return ImMeet("<SESSIONS><SESSION number=\"1\" date=\"2027-01-01\"><EVENTS>\n<EVENT " + attribute +
                "><SWIMSTYLE distance=\"50\" relaycount=\"1\" stroke=\"FREE\" />" + inhalt +
                "</EVENT></EVENTS></SESSION></SESSIONS>");
}
// The event of ImEvent and one club whose athlete holds `inhalt`; the ATHLETE is line 7.
QByteArray MitAthlet(const QByteArray& inhalt,
                     const QByteArray& attribute = "athleteid=\"1\" lastname=\"A\" firstname=\"B\" gender=\"F\"") {
  QByteArray d = ImEvent({});
  d.replace("</SESSIONS>", "</SESSIONS>\n<CLUBS><CLUB name=\"V\">\n<ATHLETES><ATHLETE " + attribute + ">" + inhalt +
                               "</ATHLETE></ATHLETES></CLUB></CLUBS>");
  return d;
}

}  // namespace

// The slots feed bytes to LenexDatei::AusBytes or a path to LenexDatei::LeseDatei, then compare
// the findings and the values read. Slots ending in _data supply the rows for the slot of the same
// name. No state passes from one slot to the next.
class TestLenexDatei : public QObject {
  Q_OBJECT

 private slots:
  void zeiten_data() {
    QTest::addColumn<QString>("text");
    // Three outcomes have to be told apart: a time in hundredths, -1 for a valid entry that is no
    // time (NT or all zeros), and text that is no swim time at all. The last is an empty optional,
    // for which the test puts in -2.
    QTest::addColumn<qint64>("hundertstel");  // -2: no swim time
    QTest::newRow("minute") << "00:01:05.30" << qint64(6530);
    // 1 h 2 min 3.45 s is 3723 seconds and 45 hundredths, so 372345.
    QTest::newRow("hours") << "01:02:03.45" << qint64(372345);
    QTest::newRow("hundredths only") << "00:00:00.01" << qint64(1);
    QTest::newRow("NT") << "NT" << qint64(-1);
    QTest::newRow("zero is no time") << "00:00:00.00" << qint64(-1);
    QTest::newRow("comma of the federation") << "00:01:05,30" << qint64(-2);
    QTest::newRow("short form") << "1:05.30" << qint64(-2);
    QTest::newRow("one hundredth digit") << "00:01:05.3" << qint64(-2);
    // 60 is refused in the minutes and in the seconds instead of being carried over to the next
    // field.
    QTest::newRow("60 minutes") << "00:60:00.00" << qint64(-2);
    QTest::newRow("60 seconds") << "00:00:60.00" << qint64(-2);
    // This text is as long as a valid time and has its separators in the right places, so checking
    // the length and the separators is not enough: each remaining place must be a digit.
    QTest::newRow("sign") << "-0:01:05.30" << qint64(-2);
    QTest::newRow("lower-case nt") << "nt" << qint64(-2);
    QTest::newRow("empty") << "" << qint64(-2);
  }
  void zeiten() {
    QFETCH(QString, text);
    QFETCH(qint64, hundertstel);
    // value_or makes the empty optional comparable. -2 is free for this because the function's own
    // mark for no time is -1.
    QCOMPARE(LenexZeitInHundertstel(text).value_or(-2), hundertstel);
  }

  // Every value of the hand-made invitation lands where a club program looks for it.
  void einladung() {
    const LenexDatei d = LenexDatei::AusBytes(Einladung);
    // No finding at all is expected, although MEET carries the attribute x-vendor. An unknown
    // attribute is passed over in silence, whereas an unknown element is told; see the rows of
    // befunde_data.
    QCOMPARE(Befundtexte(d), QStringList{});
    QCOMPARE(d.Version(), QStringLiteral("3.0"));
    QCOMPARE(d.Hersteller().Registrierung, QStringLiteral("SV Hier"));
    QCOMPARE(d.Hersteller().Kontakt.Email, QStringLiteral("a@b.example"));
    QCOMPARE(d.Veranstaltungen().size(), 1);
    const LenexVeranstaltung& m = d.Veranstaltungen().first();
    QCOMPARE(m.Name, QStringLiteral("Stadtpokal"));
    QCOMPARE(m.Ort, QStringLiteral("Köln"));
    QCOMPARE(m.Nation, QStringLiteral("GER"));
    QCOMPARE(m.Bahn, QStringLiteral("LCM"));
    QCOMPARE(m.Zeitmessung, QStringLiteral("MANUAL2"));
    QCOMPARE(m.Meldeschluss, QDate(2027, 2, 1));
    QCOMPARE(m.Meldeschlusszeit, QTime(20, 0));
    QCOMPARE(m.AbmeldungBis, QDate(2027, 2, 5));
    QCOMPARE(m.MaxMeldungenAthlet, 3);
    QCOMPARE(m.MaxMeldungenStaffel, 2);
    QCOMPARE(m.Veranstalter, QStringLiteral("Verband"));
    QCOMPARE(m.Ausrichter, QStringLiteral("SV Hier"));
    QCOMPARE(m.Altersdatumtyp, QStringLiteral("DATE"));
    QCOMPARE(m.Altersdatum, QDate(2027, 12, 31));
    QCOMPARE(m.NachweisVon, QDate(2026, 1, 1));
    QCOMPARE(m.NachweisBis, QDate(2027, 1, 31));
    QCOMPARE(m.Kontakt.Name, QStringLiteral("Meldestelle"));
    QCOMPARE(m.Kontakt.Strasse, QStringLiteral("Weg 1"));
    QCOMPARE(m.Kontakt.Plz, QStringLiteral("50667"));
    QCOMPARE(m.Kontakt.Telefon, QStringLiteral("0221"));
    QCOMPARE(m.Kontakt.Email, QStringLiteral("m@hier.example"));
    // The fees keep the order of the file, and their value stays in cents as written: 500 is 5.00
    // euros.
    QCOMPARE(m.Gebuehren.size(), 2);
    QCOMPARE(m.Gebuehren[1].Typ, QStringLiteral("RELAY"));
    QCOMPARE(m.Gebuehren[1].Cent, 500);

    QCOMPARE(m.Abschnitte.size(), 2);
    const LenexAbschnitt& s = m.Abschnitte[0];
    QCOMPARE(s.Nummer, 7);
    QCOMPARE(s.Datum, QDate(2027, 2, 20));
    QCOMPARE(s.Beginn, QTime(10, 0));
    QCOMPARE(s.Einlass, QTime(9, 0));
    QCOMPARE(s.Kampfrichtersitzung, QTime(9, 30));
    QCOMPARE(m.BahnVon(s), QStringLiteral("SCM"));  // the session's course wins
    // The second session names no course, so BahnVon falls back to the LCM of the meet.
    QCOMPARE(m.BahnVon(m.Abschnitte[1]), QStringLiteral("LCM"));
    // Fees of a session are kept with the session and not mixed into the two of the meet.
    QCOMPARE(s.Gebuehren.size(), 1);
    QCOMPARE(s.Gebuehren[0].Cent, 300);

    QCOMPARE(s.Wettkaempfe.size(), 2);
    const LenexWettkampf& vorlauf = s.Wettkaempfe[0];
    QCOMPARE(vorlauf.EventId, 71);
    QCOMPARE(vorlauf.Nummer, 1);
    QCOMPARE(vorlauf.Geschlecht, QStringLiteral("A"));  // the default
    QCOMPARE(vorlauf.Runde, QStringLiteral("PRE"));
    QCOMPARE(vorlauf.Typ, QStringLiteral("MASTERS"));
    QCOMPARE(vorlauf.Art.Strecke, 100);
    QCOMPARE(vorlauf.Art.Lage, QStringLiteral("BREAST"));
    // HatGebuehr tells an event with a FEE element from one without, as the final further down.
    // The amount alone could not tell a missing fee from a fee of 0.
    QVERIFY(vorlauf.HatGebuehr);
    QCOMPARE(vorlauf.Gebuehr.Cent, 650);
    QCOMPARE(vorlauf.Gebuehr.Waehrung, QStringLiteral("CHF"));
    QCOMPARE(vorlauf.Altersgruppen.size(), 2);
    QCOMPARE(vorlauf.Altersgruppen[0].Id, 4);
    QCOMPARE(vorlauf.Altersgruppen[0].AlterMin, 25);
    QCOMPARE(vorlauf.Altersgruppen[0].AlterMax, 29);
    QCOMPARE(vorlauf.Altersgruppen[0].Geschlecht, QStringLiteral("F"));
    QCOMPARE(vorlauf.Altersgruppen[0].Name, QStringLiteral("AK 25"));
    // -1 is kept as the mark of an open age bound and is not turned into some lowest age.
    QCOMPARE(vorlauf.Altersgruppen[1].AlterMin, -1);
    QCOMPARE(vorlauf.Pflichtzeitlisten, QList<int>{9});
    const LenexWettkampf& finale = s.Wettkaempfe[1];
    QCOMPARE(finale.Runde, QStringLiteral("FIN"));
    // preveventid names the eventid of the heat, 71. The number would not do, since heat and final
    // are both number 1 here.
    QCOMPARE(finale.VorlaufId, 71);
    QVERIFY(!finale.HatGebuehr);
    const LenexWettkampf& staffel = m.Abschnitte[1].Wettkaempfe[0];
    QCOMPARE(staffel.Runde, QStringLiteral("TIM"));  // the default
    QCOMPARE(staffel.Geschlecht, QStringLiteral("X"));
    QCOMPARE(staffel.Art.Staffelanzahl, 4);
    QCOMPARE(staffel.Art.Technik, QStringLiteral("KICK"));
    QCOMPARE(staffel.Art.Name, QStringLiteral("Beine"));
    QCOMPARE(staffel.Altersgruppen[0].Berechnung, QStringLiteral("TOTAL"));
    // The second argument of Wettkampf returns the session in which the event was found; the last
    // call shows that it may be left out.
    const LenexAbschnitt* in = nullptr;
    // Addresses are compared, not contents: the search has to return the event held in the meet's
    // own list and no copy. Such a pointer is good only as long as the file object `d` lives. An
    // id that does not exist gives nullptr.
    QCOMPARE(m.Wettkampf(81, &in), &staffel);
    QCOMPARE(in, &m.Abschnitte[1]);
    QCOMPARE(m.Wettkampf(99), nullptr);

    QCOMPARE(d.Pflichtzeitlisten().size(), 1);
    const LenexPflichtzeitliste& p = d.Pflichtzeitlisten()[0];
    QCOMPARE(p.Id, 9);
    QCOMPARE(p.Bahn, QStringLiteral("LCM"));
    QCOMPARE(p.Geschlecht, QStringLiteral("F"));
    QCOMPARE(p.Typ, QStringLiteral("MINIMUM"));
    // Here too a flag tells whether the list has an age group of its own.
    QVERIFY(p.HatAltersgruppe);
    QCOMPARE(p.Altersgruppe.AlterMin, 25);
    QCOMPARE(p.Zeiten.size(), 1);
    // 1 min 30 s are 90 seconds, so 9000 hundredths.
    QCOMPARE(p.Zeiten[0].Hundertstel, 9000);
    QCOMPARE(p.Zeiten[0].Art.Strecke, 100);
  }

  // Layout is free: the same invitation on one line, with CR LF, with a BOM, reads the same.
  void schreibweisen_data() {
    QTest::addColumn<QByteArray>("bytes");
    // These are copies of the constant, so the rewriting of the line ends does not touch the text
    // that other slots read.
    QByteArray crlf = Einladung;
    crlf.replace("\n", "\r\n");
    QByteArray eineZeile = Einladung;
    eineZeile.replace("\n", " ");
    QTest::newRow("CR LF") << crlf;
    QTest::newRow("one line") << eineZeile;
    // The three bytes are the UTF-8 byte order mark. The reader has to step over it before the XML
    // declaration.
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF" + Einladung);
    QTest::newRow("zipped") << Zip({{"LenexData.lef", Einladung}});
    // The name inside the archive need not end in .lef; that there is exactly one file without a
    // path is what counts, see gepackt_data.
    QTest::newRow("zipped under an odd name") << Zip({{"x.xml", Einladung}});
  }
  void schreibweisen() {
    QFETCH(QByteArray, bytes);
    const LenexDatei d = LenexDatei::AusBytes(bytes);
    QCOMPARE(Befundtexte(d), QStringList{});
    QCOMPARE(d.Veranstaltungen().size(), 1);
    // One value from the second session and one from the time standards after MEETS show that the
    // reading went on to the end of the file.
    QCOMPARE(d.Veranstaltungen()[0].Abschnitte[1].Wettkaempfe[0].EventId, 81);
    QCOMPARE(d.Pflichtzeitlisten()[0].Zeiten[0].Hundertstel, 9000);
  }

  // Results: who swam what, in which status, and which of them are times.
  void ergebnisse() {
    // Each result pairs a time with a status in a way the reader must keep apart: no status, EXH,
    // DSQ, DNS, a time of zero, and WDR.
    const QByteArray d = MitAthlet(
        "<RESULTS>"
        "<RESULT resultid=\"1\" eventid=\"1\" swimtime=\"00:00:30.12\" />"
        "<RESULT resultid=\"2\" eventid=\"1\" swimtime=\"00:00:31.00\" status=\"EXH\" />"
        "<RESULT resultid=\"3\" eventid=\"1\" swimtime=\"00:00:29.50\" status=\"DSQ\" />"
        "<RESULT resultid=\"4\" eventid=\"1\" swimtime=\"NT\" status=\"DNS\" />"
        "<RESULT resultid=\"5\" eventid=\"1\" swimtime=\"00:00:00.00\" />"
        "<RESULT resultid=\"6\" eventid=\"1\" swimtime=\"00:00:28.00\" status=\"WDR\" />"
        "</RESULTS>",
        "athleteid=\"7\" lastname=\"Muster\" firstname=\"Eva\" nameprefix=\"van\" gender=\"F\" "
        "birthdate=\"2012-05-06\" "
        "license_dsv=\"123456\" nation=\"GER\"");
    const LenexDatei l = LenexDatei::AusBytes(d);
    QCOMPARE(Befundtexte(l), QStringList{});
    const LenexVerein& c = l.Veranstaltungen()[0].Vereine[0];
    const LenexAthlet& a = c.Athleten[0];
    QCOMPARE(a.Id, 7);
    QCOMPARE(a.Nachname, QStringLiteral("Muster"));
    QCOMPARE(a.Vorname, QStringLiteral("Eva"));
    QCOMPARE(a.Namenszusatz, QStringLiteral("van"));
    QCOMPARE(a.Geburtsdatum, QDate(2012, 5, 6));
    QCOMPARE(a.Lizenz, QStringLiteral("123456"));  // license_dsv where license is missing
    // Zeile is the line on which the ATHLETE tag stands, 7 in the layout of MitAthlet.
    QCOMPARE(a.Zeile, 7);
    QStringList zeiten;
    for (const LenexErgebnis& r : a.Ergebnisse)
      zeiten.append(QStringLiteral("%1 %2 %3").arg(r.ResultId).arg(r.Hundertstel).arg(r.IstZeit() ? "time" : "-"));
    // The time is kept even where it does not count. DSQ still has its 2950 and WDR its 2800, but
    // IstZeit is false for both, while EXH swims count as times. NT and 00:00:00.00 both become
    // -1. Code that wants swum times therefore has to ask IstZeit and not just look at the
    // hundredths.
    QCOMPARE(zeiten, (QStringList{"1 3012 time", "2 3100 time", "3 2950 -", "4 -1 -", "5 -1 -", "6 2800 -"}));
  }

  // Entries of athletes and relays, relay legs and officials, as an entries file has them.
  void meldungen() {
    // The first ENTRY contains a MEETINFO. It belongs there, so it must not be told as a foreign
    // element.
    QByteArray d = MitAthlet(
        "<ENTRIES><ENTRY eventid=\"1\" entrytime=\"00:00:40.00\" entrycourse=\"LCM\" agegroupid=\"2\">"
        "<MEETINFO name=\"X\" /></ENTRY><ENTRY eventid=\"1\" entrytime=\"NT\" status=\"WDR\" />"
        "</ENTRIES>",
        "athleteid=\"3\" lastname=\"A\" firstname=\"B\" gender=\"M\" birthdate=\"2010-01-01\" license=\"9\"");
    d.replace(
        "</ATHLETES>",
        "</ATHLETES><RELAYS><RELAY number=\"2\" gender=\"X\" agemin=\"10\" agemax=\"13\" agetotalmin=\"-1\" "
        "agetotalmax=\"-1\" name=\"Team\"><ENTRIES><ENTRY eventid=\"1\" entrytime=\"00:02:00.00\"><RELAYPOSITIONS>"
        "<RELAYPOSITION number=\"1\" athleteid=\"3\" /><RELAYPOSITION number=\"-1\" athleteid=\"4\" />"
        "</RELAYPOSITIONS></ENTRY></ENTRIES></RELAY></RELAYS><OFFICIALS><OFFICIAL officialid=\"5\" lastname=\"K\" "
        "firstname=\"R\" gender=\"F\" grade=\"WKR\" /></OFFICIALS>");
    const LenexDatei l = LenexDatei::AusBytes(d);
    // the reserve names a swimmer the file does not hold: told, and read all the same
    QCOMPARE(Befundtexte(l),
             QStringList{"W line 7: RELAYPOSITION -1 names athleteid 4, which is no ATHLETE of this MEET."});
    const LenexVerein& c = l.Veranstaltungen()[0].Vereine[0];
    const LenexAthlet& a = c.Athleten[0];
    QCOMPARE(a.Lizenz, QStringLiteral("9"));
    QCOMPARE(a.Meldungen.size(), 2);
    QCOMPARE(a.Meldungen[0].Hundertstel, 4000);
    QCOMPARE(a.Meldungen[0].Bahn, QStringLiteral("LCM"));
    QCOMPARE(a.Meldungen[0].AltersgruppeId, 2);
    // NT is no error in an entry: the entry is kept with -1 and its status is read as usual.
    QCOMPARE(a.Meldungen[1].Hundertstel, -1);
    QCOMPARE(a.Meldungen[1].Status, QStringLiteral("WDR"));
    QCOMPARE(c.Staffeln.size(), 1);
    const LenexStaffel& r = c.Staffeln[0];
    QCOMPARE(r.Nummer, 2);
    QCOMPARE(r.Geschlecht, QStringLiteral("X"));
    QCOMPARE(r.AlterMax, 13);
    QCOMPARE(r.AltersummeMin, -1);
    QCOMPARE(r.Name, QStringLiteral("Team"));
    // 2 min are 120 seconds, so 12000 hundredths.
    QCOMPARE(r.Meldungen[0].Hundertstel, 12000);
    QCOMPARE(r.Meldungen[0].Positionen.size(), 2);
    // The place -1 of the reserve is kept as written, and so is the id 4 of the swimmer the file
    // does not hold. Code that looks up an athlete by this id must be ready to find none.
    QCOMPARE(r.Meldungen[0].Positionen[1].Nummer, -1);
    QCOMPARE(r.Meldungen[0].Positionen[1].AthletId, 4);
    QCOMPARE(c.Kampfrichter.size(), 1);
    QCOMPARE(c.Kampfrichter[0].Nachname, QStringLiteral("K"));
    QCOMPARE(c.Kampfrichter[0].Stufe, QStringLiteral("WKR"));
  }

  // What cannot be taken is told with its line; the rest is read.
  void befunde_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("befunde");
    // The number of events left shows how far a fault reaches: 1 where just a value or a child is
    // dropped, 0 where the event itself or the whole file falls out, or where the row has no event
    // to begin with.
    QTest::addColumn<int>("wettkaempfe");  // events read
    // The unknown element is skipped with all it contains. BAR inside FOO raises no finding of its
    // own, so one foreign block gives one message.
    QTest::newRow("unknown child of EVENT")
        << ImEvent("<FOO><BAR /></FOO>")
        << QStringList{"W line 5: The element FOO does not belong in EVENT and is skipped."} << 1;
    QTest::newRow("text in an element") << ImEvent("hallo") << QStringList{"W line 5: Text in EVENT is skipped."} << 1;
    QTest::newRow("collection holds another element")
        << ImMeet("<SESSIONS><EVENT eventid=\"1\" /></SESSIONS>")
        << QStringList{"W line 4: The element EVENT does not belong in SESSIONS and is skipped."} << 0;
    // Two findings follow from one fault: the first names the missing attribute, the second what
    // comes of it. Without an id nothing could refer to the event, so it is dropped.
    QTest::newRow("no eventid") << ImEvent({}, "number=\"1\"")
                                << QStringList{"W line 5: EVENT has no attribute eventid.",
                                               "W line 5: EVENT without a valid eventid is skipped."}
                                << 0;
    QTest::newRow("eventid no number")
        << ImEvent({}, "eventid=\"x1\" number=\"1\"")
        << QStringList{"W line 5: EVENT@eventid = \"x1\" is not a number; the value is skipped.",
                       "W line 5: EVENT without a valid eventid is skipped."}
        << 0;
    // -1 is allowed as the open bound, so the limit is -1 and not 0. Just the value is lost; the
    // event still counts.
    QTest::newRow("agemin below -1")
        << ImEvent("<AGEGROUPS><AGEGROUP agegroupid=\"1\" agemin=\"-5\" agemax=\"12\" /></AGEGROUPS>")
        << QStringList{"W line 5: AGEGROUP@agemin = \"-5\" is less than -1; the value is skipped."} << 1;
    QTest::newRow("round outside the list")
        << ImEvent({}, "eventid=\"1\" number=\"1\" round=\"HEAT\"")
        << QStringList{"W line 5: EVENT@round = \"HEAT\" is none of the values TIM, PRE, SEM, QUA, FIN, SOP, SOS, SOQ, "
                       "FHT, TIMETRIAL, GER.RES, EXTRAHEATS; the value is skipped."}
        << 1;
    // The value contains what QString::arg takes for place markers. If it were put in first and
    // more arg calls followed, "%4" would be replaced by another text, so the message has to show
    // it untouched.
    QTest::newRow("a placeholder in the value")
        << ImEvent({}, "eventid=\"1\" number=\"1\" gender=\"%1%4\"")
        << QStringList{"W line 5: EVENT@gender = \"%1%4\" is none of the values A, M, F, X; the value is skipped."}
        << 1;
    QTest::newRow("fee in cents with a comma")
        << ImEvent("<FEE value=\"6,00\" />")
        << QStringList{"W line 5: FEE@value = \"6,00\" is not a number; the value is skipped."} << 1;
    QTest::newRow("no SWIMSTYLE")
        << ImMeet(
               "<SESSIONS><SESSION number=\"1\" date=\"2027-01-01\"><EVENTS>\n<EVENT eventid=\"3\" number=\"1\" />"
               "</EVENTS></SESSION></SESSIONS>")
        << QStringList{"W line 5: EVENT 3 has no SWIMSTYLE and is skipped."} << 0;
    // The first event with an id wins, and the message names both lines. Keeping the two would
    // leave it open which of them a result or a preveventid means.
    QTest::newRow("eventid twice")
        << ImMeet(
               "<SESSIONS><SESSION number=\"1\" date=\"2027-01-01\"><EVENTS>\n"
               "<EVENT eventid=\"3\" number=\"1\"><SWIMSTYLE distance=\"50\" relaycount=\"1\" stroke=\"FREE\" "
               "/></EVENT>\n"
               "<EVENT eventid=\"3\" number=\"2\"><SWIMSTYLE distance=\"50\" relaycount=\"1\" stroke=\"FREE\" "
               "/></EVENT>"
               "</EVENTS></SESSION></SESSIONS>")
        << QStringList{"W line 6: EVENT eventid 3 is already given in line 5; this one is skipped."} << 1;
    // -1 stands for no preceding round and is not looked up, unlike the 8 in the next row.
    QTest::newRow("preveventid -1 is none")
        << ImEvent({}, "eventid=\"1\" number=\"1\" preveventid=\"-1\"") << QStringList{} << 1;
    // The event stays although its link leads nowhere, so code that follows VorlaufId has to allow
    // for an event that is not found.
    QTest::newRow("preveventid points nowhere")
        << ImEvent({}, "eventid=\"1\" number=\"1\" preveventid=\"8\"")
        << QStringList{"W line 5: EVENT 1 names 8 as its preceding round (preveventid), which is no EVENT of this MEET."}
        << 1;
    QTest::newRow("bad date and time of day")
        << ImMeet("<SESSIONS><SESSION number=\"1\" date=\"01.02.2027\" daytime=\"9 Uhr\" /></SESSIONS>")
        << QStringList{"W line 4: SESSION@date = \"01.02.2027\" is not a date YYYY-MM-DD; the value is skipped.",
                       "W line 4: SESSION@daytime = \"9 Uhr\" is not a time of day HH:MM; the value is skipped."}
        << 0;
    QTest::newRow("session without number") << ImMeet("<SESSIONS><SESSION date=\"2027-01-01\" /></SESSIONS>")
                                            << QStringList{"W line 4: SESSION has no attribute number.",
                                                           "W line 4: SESSION without a valid number is skipped."}
                                            << 0;
    // This row writes its own file because ImMeet gives the meet a course. The finding names the
    // line of MEET and the number of the session concerned.
    QTest::newRow("no course anywhere")
        << QByteArray(
               "<LENEX version=\"3.0\"><MEETS><MEET name=\"M\" city=\"C\" nation=\"GER\">\n"
               "<SESSIONS><SESSION number=\"2\" date=\"2027-01-01\" /></SESSIONS></MEET></MEETS></LENEX>")
        << QStringList{"W line 1: MEET names no course, and neither does session 2."} << 0;
    QTest::newRow("bad swim time of a result")
        << MitAthlet("<RESULTS><RESULT resultid=\"1\" eventid=\"1\" swimtime=\"0:30,1\" /></RESULTS>")
        << QStringList{"W line 7: RESULT@swimtime = \"0:30,1\" is not a swim time HH:MM:SS.hh or NT; the value is skipped."}
        << 1;
    QTest::newRow("result of an event not in the meet")
        << MitAthlet("<RESULTS><RESULT resultid=\"1\" eventid=\"2\" swimtime=\"NT\" /></RESULTS>")
        << QStringList{"W line 7: RESULT names eventid 2, which is no EVENT of this MEET."} << 1;
    QTest::newRow("leg of a result names no athlete of the meet")
        << MitAthlet(
               "<RESULTS><RESULT resultid=\"1\" eventid=\"1\" swimtime=\"NT\"><RELAYPOSITIONS>\n"
               "<RELAYPOSITION number=\"1\" athleteid=\"1\" />\n<RELAYPOSITION number=\"2\" athleteid=\"9\" />"
               "</RELAYPOSITIONS></RESULT></RESULTS>")
        << QStringList{"W line 9: RELAYPOSITION 2 names athleteid 9, which is no ATHLETE of this MEET."} << 1;
    QTest::newRow("leg without athleteid")
        << MitAthlet(
               "<RESULTS><RESULT resultid=\"1\" eventid=\"1\" swimtime=\"NT\"><RELAYPOSITIONS>\n"
               "<RELAYPOSITION number=\"3\" /></RELAYPOSITIONS></RESULT></RESULTS>")
        << QStringList{"W line 8: RELAYPOSITION has no attribute athleteid."} << 1;
    // All faults of the element are told at once, not just the first. An athlete's gender takes M
    // or F, while an event also allows A and X.
    QTest::newRow("athlete without required values")
        << MitAthlet({}, "athleteid=\"1\" gender=\"W\"")
        << QStringList{"W line 7: ATHLETE has no attribute lastname.", "W line 7: ATHLETE has no attribute firstname.",
                       "W line 7: ATHLETE@gender = \"W\" is none of the values M, F; the value is skipped."}
        << 1;
    // Broken XML is an error and not a warning. Column 8 is the end of </LENEX>, which closes
    // where </MEETS> was due.
    QTest::newRow("not well-formed")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\">\n<MEETS>\n</LENEX>\n")
        << QStringList{"E line 4: The file is not well-formed XML (column 8): Opening and ending tag mismatch."} << 0;
    // The second root is found at its end: <LENEX version="3.0" /> has 23 characters.
    QTest::newRow("a second root")
        << QByteArray("<LENEX version=\"3.0\" />\n<LENEX version=\"3.0\" />")
        << QStringList{"E line 2: The file is not well-formed XML (column 23): Extra content at end of document."} << 0;
    // Time standards may come in a file of their own: a reference to a list not here is no fault.
    QTest::newRow("time standard list elsewhere")
        << ImEvent("<TIMESTANDARDREFS><TIMESTANDARDREF timestandardlistid=\"4\" /></TIMESTANDARDREFS>") << QStringList{}
        << 1;
    QTest::newRow("time standard list without id")
        << QByteArray(
               "<LENEX version=\"3.0\"><TIMESTANDARDLISTS>\n<TIMESTANDARDLIST name=\"P\" course=\"SCM\" "
               "gender=\"F\" /></TIMESTANDARDLISTS></LENEX>")
        << QStringList{"W line 2: TIMESTANDARDLIST has no attribute timestandardlistid.",
                       "W line 2: TIMESTANDARDLIST without a valid timestandardlistid is skipped."}
        << 0;
    QTest::newRow("another root")
        << QByteArray("<?xml version=\"1.0\"?>\n<DSV version=\"3.0\" />")
        << QStringList{"E line 2: The file is no Lenex file: its root element is DSV, not LENEX."} << 0;
    // A version that is named and is not 3 refuses the file; where none is named, the next row
    // shows just a warning and the file is read as version 3.
    QTest::newRow("Lenex 2") << QByteArray("<LENEX version=\"2.0\"><MEETS /></LENEX>")
                             << QStringList{"E line 1: The file is written in Lenex 2.0; Lenex 3 is read."} << 0;
    QTest::newRow("no version") << QByteArray("<LENEX><MEETS /></LENEX>")
                                << QStringList{"W line 1: LENEX names no version; the file is read as Lenex 3."} << 0;
    QTest::newRow("utf8 declared without hyphen")
        << QByteArray("<?xml version=\"1.0\" encoding=\"utf8\"?>\n<LENEX version=\"3.1\" />") << QStringList{} << 0;
    // "3" without a minor number is accepted and "30" in the next row is not, so the number before
    // the point has to be compared as a whole and not by its first digit.
    QTest::newRow("version 3") << QByteArray("<LENEX version=\"3\" />") << QStringList{} << 0;
    QTest::newRow("version 30") << QByteArray("<LENEX version=\"30\" />")
                                << QStringList{"E line 1: The file is written in Lenex 30; Lenex 3 is read."} << 0;
    // The declaration alone is enough to refuse the file: its bytes are plain ASCII and would read
    // the same in UTF-8.
    QTest::newRow("Latin-1 declared")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<LENEX version=\"3.0\" />")
        << QStringList{"E line 1: The file names the encoding ISO-8859-1; Lenex files are read in UTF-8. Ask the "
                       "organiser for a UTF-8 file."}
        << 0;
    QTest::newRow("Windows-1252 bytes")
        << ImMeet("\n<CONTACT name=\"M\xfcller\" />")
        << QStringList{"E line 5: The file is not written in UTF-8 (perhaps Windows-1252); Lenex files must be UTF-8. "
                       "Ask the organiser for a UTF-8 file."}
        << 0;
    // An empty file has no line to point to, so the text has none.
    QTest::newRow("empty") << QByteArray() << QStringList{"E The file has no LENEX element: it is no Lenex file."} << 0;
  }
  void befunde() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, befunde);
    QFETCH(int, wettkaempfe);
    const LenexDatei d = LenexDatei::AusBytes(bytes);
    QCOMPARE(Befundtexte(d), befunde);
    // The events are counted over all meets and sessions. A refused file has to give 0, since
    // nothing of it may be left behind.
    int n = 0;
    for (const LenexVeranstaltung& m : d.Veranstaltungen())
      for (const LenexAbschnitt& s : m.Abschnitte) n += int(s.Wettkaempfe.size());
    QCOMPARE(n, wettkaempfe);
  }

  // Findings stop at a count a person reads; an error among the rest still counts.
  void vieleBefunde() {
    QByteArray viele;
    for (int i = 0; i < 150; ++i) viele += "<X />\n";
    // The 150 unknown elements give a warning each. The extra </MEET> closes the meet early, so
    // the one added by ImMeet no longer matches and the file ends in an error for broken XML,
    // which comes after the warnings.
    const LenexDatei d = LenexDatei::AusBytes(ImMeet(viele + "</MEET>"));
    // The list is cut at MaxBefunde and one closing entry is added. That entry is an error because
    // there was one among the findings left out; as a warning it would make the file look
    // readable.
    QCOMPARE(d.Befunde().size(), DsvBefund::MaxBefunde + 1);
    QVERIFY(d.Befunde().last().IstFehler());
    QCOMPARE(d.Befunde().last().Text('E'), QStringLiteral("Further findings are not listed."));
  }

  // A packed file holds exactly one file without a path, within a sane size.
  void gepackt_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("befund");
    QTest::newRow("two files") << Zip({{"a.lef", Einladung}, {"b.lef", Einladung}})
                               << "E The packed Lenex file (.lxf) holds 2 files instead of exactly one .lef file.";
    // A name ending in "/" is a folder entry and is not counted as a file, so the archive holds 0
    // files.
    QTest::newRow("empty archive") << Zip({{"leer/", {}}})
                                   << "E The packed Lenex file (.lxf) holds 0 files instead of exactly one .lef file.";
    // The content is a valid invitation, so the refusal rests on the name alone. It is shown in
    // the message as it stands in the archive.
    QTest::newRow("a path")
        << Zip({{"../meet.lef", Einladung}})
        << "E The file inside the packed Lenex file (.lxf) has a path in its name (\"../meet.lef\") "
           "and is not read.";
    QTest::newRow("a folder") << Zip({{"dir/meet.lef", Einladung}})
                              << "E The file inside the packed Lenex file (.lxf) has a path in its name "
                                 "(\"dir/meet.lef\") and is not read.";
    // The first four bytes are the signature of a zip entry. They are enough for the bytes to be
    // treated as an archive, so the message speaks of the archive and not of broken XML.
    QTest::newRow("broken archive") << QByteArray("PK\x03\x04 kaputt")
                                    << "E The packed Lenex file (.lxf) is not a readable zip archive.";
    // Blanks compress to very little, so the archive itself stays far below the limit. The size
    // has to be checked on the unpacked bytes; one byte more than MaxGroesse is refused.
    QTest::newRow("swells beyond 64 MB")
        << Zip({{"gross.lef", QByteArray(LenexDatei::MaxGroesse + 1, ' ')}})
        << "E Unpacked, the file inside the packed Lenex file (.lxf) is larger than 64 MB; it is not read.";
  }
  void gepackt() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, befund);
    const LenexDatei d = LenexDatei::AusBytes(bytes);
    QCOMPARE(Befundtexte(d), QStringList{befund});
    QVERIFY(d.Veranstaltungen().isEmpty());
    // A refused archive leaves the content empty too, so no caller can store or pass on bytes that
    // were not accepted.
    QVERIFY(d.Inhalt().isEmpty());
  }

  // The file is read from disk whole or refused with a reason; nothing is half read.
  void datei() {
    QTemporaryDir ordner;
    const QString lef = ordner.filePath(QStringLiteral("einladung.lef"));
    QFile f(lef);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Einladung);
    // Closing writes out what QFile still buffers; before that, LeseDatei could see a shorter
    // file.
    f.close();
    const LenexDatei d = LenexDatei::LeseDatei(lef);
    // Inhalt gives the bytes of the file unchanged, which makes a copy equal to the source
    // possible.
    QCOMPARE(d.Inhalt(), Einladung);
    QCOMPARE(d.Veranstaltungen().size(), 1);
  }

  // What is no file to read is refused with its reason, and nothing waits on it.
  void keineDatei_data() {
    QTest::addColumn<QString>("name");
    // An empty `grund` means that the reason is not compared. For a missing file it is enough that
    // the error is thrown and names the path.
    QTest::addColumn<QString>("grund");
    QTest::newRow("missing") << "fehlt.lef"
                             << "";
    QTest::newRow("a folder") << "ordner"
                              << "It is not a regular file.";
    QTest::newRow("a pipe") << "rohr"
                            << "It is not a regular file.";
    QTest::newRow("larger than 64 MB") << "gross.lef"
                                       << "It is larger than 64 MB, so it is no meet's Lenex file.";
  }
  void keineDatei() {
    QFETCH(QString, name);
    QFETCH(QString, grund);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(name);
    QDir().mkdir(ordner.filePath(QStringLiteral("ordner")));
    // Opening a pipe for reading waits until somebody writes to it. Nobody does here, so a reader
    // that opened the path before checking its kind would hang instead of failing.
    QCOMPARE(mkfifo(QFile::encodeName(ordner.filePath(QStringLiteral("rohr"))).constData(), 0600), 0);
    QFile gross(ordner.filePath(QStringLiteral("gross.lef")));
    // The file is enlarged without writing data, so one byte over 64 MB costs hardly any disk
    // space.
    QVERIFY(gross.open(QIODevice::WriteOnly) && gross.resize(LenexDatei::MaxGroesse + 1));  // sparse
    gross.close();
    try {
      LenexDatei::LeseDatei(pfad);
      // This is reached just when LeseDatei returns without throwing, which is a failure in all
      // four rows.
      QFAIL("no error");
    } catch (const DateiFehler& f) {
      QCOMPARE(f.Datei(), pfad);
      if (!grund.isEmpty()) QCOMPARE(f.Grund('E'), grund);
    }
  }

  // The synthetic invitation: what its README says a reader makes of it.
  void musterEinladung_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("lef") << "synth-invitation.lef";
    QTest::newRow("lxf") << "synth-invitation.lxf";
  }
  void musterEinladung() {
    QFETCH(QString, name);
    QEL_BRAUCHT_LENEX_PROBEN();
    const QString pfad = LenexProbe(name);
    const LenexDatei d = LenexDatei::LeseDatei(pfad);
    QCOMPARE(Befundtexte(d), QStringList{});
    const LenexVeranstaltung& m = d.Veranstaltungen().first();
    QCOMPARE(m.Name, QStringLiteral("Frühjahrsmeeting der Jugend 2027"));
    QCOMPARE(m.Bahn, QStringLiteral("SCM"));
    QCOMPARE(m.Altersdatum, QDate(2027, 3, 13));
    QCOMPARE(m.Meldeschluss, QDate(2027, 3, 1));
    QCOMPARE(m.Meldeschlusszeit, QTime(18, 0));
    QCOMPARE(m.AbmeldungBis, QDate(2027, 3, 8));
    QCOMPARE(m.MaxMeldungenAthlet, 4);
    QCOMPARE(m.Kontakt.Email, QStringLiteral("meldungen@sv-musterstadt.example"));
    QCOMPARE(m.Gebuehren.size(), 2);
    QCOMPARE(m.Gebuehren[0].Typ, QStringLiteral("CLUB"));
    QCOMPARE(m.Gebuehren[0].Cent, 1500);
    QCOMPARE(m.Gebuehren[1].Cent, 800);
    QStringList wettkaempfe;
    // Each event becomes one line of text: number, id, gender, round, swimmers x distance, stroke,
    // session, fee in cents. One comparison then covers the fields and the order of the events
    // over both sessions. -1 stands for an event without a fee, as the final of number 7.
    for (const LenexAbschnitt& s : m.Abschnitte)
      for (const LenexWettkampf& e : s.Wettkaempfe)
        wettkaempfe.append(QStringLiteral("%1 %2 %3 %4 %5x%6 %7 %8 %9")
                               .arg(e.Nummer)
                               .arg(e.EventId)
                               .arg(e.Geschlecht, e.Runde)
                               .arg(e.Art.Staffelanzahl)
                               .arg(e.Art.Strecke)
                               .arg(e.Art.Lage)
                               .arg(s.Nummer)
                               .arg(e.HatGebuehr ? e.Gebuehr.Cent : -1));
    QCOMPARE(wettkaempfe, (QStringList{"1 1101 F TIM 1x100 FREE 1 600", "2 1102 M TIM 1x100 FREE 1 600",
                                       "3 1103 A TIM 1x50 BACK 1 600", "4 1104 F TIM 1x200 MEDLEY 1 700",
                                       "5 1105 X TIM 4x50 FREE 1 1200", "6 1201 F TIM 1x50 BREAST 2 600",
                                       "7 1202 M PRE 1x50 FLY 2 600", "7 1203 M FIN 1x50 FLY 2 -1",
                                       "8 1204 M TIM 1x400 FREE 2 800", "9 1205 M TIM 4x50 MEDLEY 2 1200"}));
    // The pointers are used without a check because the list compared above has already shown that
    // the events 1203 and 1104 exist.
    QCOMPARE(m.Wettkampf(1203)->VorlaufId, 1202);
    QCOMPARE(m.Wettkampf(1104)->Pflichtzeitlisten, QList<int>{1});
    // 20000 hundredths are 200 seconds, so 3 min 20 s.
    QCOMPARE(d.Pflichtzeitlisten()[0].Zeiten[0].Hundertstel, 20000);
    QCOMPARE(m.Abschnitte[0].Datum, QDate(2027, 3, 13));
    QCOMPARE(m.Abschnitte[1].Datum, QDate(2027, 3, 14));
  }

  // The synthetic results: the swims of the README's table, statuses and the kick event.
  void musterErgebnisse() {
    QEL_BRAUCHT_LENEX_PROBEN();
    const QString pfad = LenexProbe(QStringLiteral("synth-results.lef"));
    const LenexDatei d = LenexDatei::LeseDatei(pfad);
    QCOMPARE(Befundtexte(d), QStringList{});
    const LenexVeranstaltung& m = d.Veranstaltungen().first();
    QCOMPARE(m.Vereine.size(), 2);
    QCOMPARE(m.Vereine[0].Code, QStringLiteral("9901"));
    QCOMPARE(m.Vereine[0].Region, QStringLiteral("14"));
    const LenexAthlet& erika = m.Vereine[0].Athleten[0];
    QCOMPARE(erika.Lizenz, QStringLiteral("100001"));
    QCOMPARE(erika.Geburtsdatum.year(), 2014);
    QStringList zeiten;
    for (const LenexErgebnis& r : erika.Ergebnisse)
      if (r.IstZeit()) {
        // The search cannot come back empty here: a result that names an unknown event raises a
        // finding, and the list of findings was empty.
        const LenexWettkampf* e = m.Wettkampf(r.EventId);
        zeiten.append(
            QStringLiteral("%1 %2%3 %4").arg(e->Art.Strecke).arg(e->Art.Lage, e->Art.Technik).arg(r.Hundertstel));
      }
    // Stroke and technique are joined without a blank, so the kick event shows as BREASTKICK and
    // differs from a BREAST swim. The two times for 50 BACK are separate results and both are
    // kept. 7234 is 1 min 12.34 s.
    QCOMPARE(zeiten, (QStringList{"100 FREE 7234", "50 BACK 3890", "50 BACK 3841", "50 BREASTKICK 5210"}));
  }

  // The anonymised real files read without an error.
  void echteDateien_data() {
    QTest::addColumn<QString>("name");
    // Entries as well as results, packed files as well as a plain one, so both kinds of content
    // below CLUB are read from files that were not made by the helpers above.
    for (const char* n : {"real/bigcurl-16032025_Erlangen_lenex3_results.lxf", "real/bigcurl-example-entries.lxf",
                          "real/tiim-example-entries.lxf", "real/tiim-example-results.lxf", "synth-entries.lef"})
      QTest::newRow(n) << QString::fromLatin1(n);
  }
  void echteDateien() {
    QFETCH(QString, name);
    QEL_BRAUCHT_LENEX_PROBEN();
    const QString pfad = LenexProbe(name);
    const LenexDatei d = LenexDatei::LeseDatei(pfad);
    // Not even a warning is allowed. A stricter check in the reader that starts to complain about
    // such files shows up here first.
    QCOMPARE(Befundtexte(d), QStringList{});
    QCOMPARE(d.Veranstaltungen().size(), 1);
    QVERIFY(!d.Veranstaltungen()[0].Abschnitte.isEmpty());
    // Sessions and clubs must both be there, so a reader that skipped a whole branch without a
    // finding would still be noticed.
    QVERIFY(!d.Veranstaltungen()[0].Vereine.isEmpty());
  }
};

QEL_KERNTEST_MAIN(TestLenexDatei)
#include "test_lenexdatei.moc"
