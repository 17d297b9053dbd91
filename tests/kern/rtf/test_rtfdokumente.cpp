/*
 * Checks the RTF entry form and the pages of the entry list down to single bytes. A case changes a
 * few fields of its own Fixtur, has the documents produced and searches the raw output for exact
 * RTF fragments, so blanks, line ends and control words count as much as the text. Expected
 * non-ASCII letters are single Windows-1252 bytes, such as \xdf for ß, although the input is
 * Unicode. The page-break cases rest on a count of lines: 50 still fit on one list page, 51 need a
 * second.
 */
#include <QtTest>

#include "Testumgebung.h"

#include "kern/data/DateiFehler.h"
#include "kern/rtf/Logo.h"
#include "kern/rtf/RtfBausteine.h"
#include "kern/rtf/RtfPruefung.h"

namespace {

// Swimmers with one entry each until the entry list holds `zeilen` counted lines.
void FuelleBis(Fixtur& f, int zeilen) {
  // the fixture counts 1 official + 2 blocks + 3 starts + 4 = 10
  for (int n = 10; n < zeilen; n += 2)
    f.schwimmer.append(Schwimmer(QStringLiteral("Schwimmer%1").arg(n), "Sam", "", "2001", 'M', {{1, " 1:10,00"}}));
}

}  // namespace

class TestRtfDokumente : public QObject {
  Q_OBJECT

  static void Quellen() {
    // Shared by the _data slots that run a test once per source. It is no slot itself, so QtTest
    // does not run it as a test.
    QTest::addColumn<bool>("imSpeicher");
    QTest::newRow("files") << false;
    QTest::newRow("model in memory") << true;
  }

 private slots:
  void KlammernAusgeglichenUndZeilenenden() {
    Fixtur f;
    // Braces and backslash are RTF syntax and must come out escaped. OffeneGruppen skips the
    // character after a backslash, so the escaped ones do not count as groups.
    f.verein.Vereinsname = "SV {Blau} \\ Weiß";
    const Exportdaten d = SchreibeDokumente(f);
    QStringList dateien = Listenseiten(d);
    dateien.prepend(MeldebogenName(d.Vereinsteil));
    for (const QString& name : dateien) {
      const QByteArray rtf = LeseBytes(d.Exportordner + "/" + name);
      QVERIFY2(rtf.startsWith("{\\rtf1\\ansi \\deflang1031\\deff0{\\fonttbl\r\n"), qPrintable(name));
      QCOMPARE(OffeneGruppen(rtf), 0);
      // Equal counts mean that each line feed has its carriage return before it.
      QCOMPARE(rtf.count("\r\n"), rtf.count('\n'));
      QVERIFY(rtf.endsWith("\r\n"));
      QVERIFY(rtf.contains("SV \\{Blau\\} \\\\ Wei\xdf"));
    }
  }

  // From the files, and from a model built in memory without a folder.
  void MeldebogenAngaben_data() { Quellen(); }
  void MeldebogenAngaben() {
    QFETCH(bool, imSpeicher);
    Fixtur f;
    const QByteArray rtf = RtfDokumente(f, imSpeicher).value(MeldebogenName(QStringLiteral("SVMusterstadt")));
    // A \x escape in a C++ literal takes in every hex digit that follows it. It ends properly here
    // because r is none; a letter from a to f would need the literal split.
    QVERIFY(rtf.contains("\r\n{\\plain \\fs18 \\f1\\fs18 DSV - W\xfcrttemberg [18]   ID: 4711}\r\n"));
    QVERIFY(rtf.contains("\r\n{\\plain \\fs18 \\f1\\fs18 12.05.2007  -  13.05.2007\\par\r\n"));
    // Of the six blanks after \fs18 the first ends the control word; the other five pad "15.00" to
    // the ten characters of an amount.
    QVERIFY(rtf.contains("{\\plain \\fs18 \\f1\\fs18      15.00 Euro}"));  // the swimmer: 5 + 10
    QVERIFY(rtf.contains("{\\plain \\fs18 \\f1\\fs18      20.00 Euro}"));  // the flat fee
    // The total: 20.00 flat fee + 15.00 for the swimmer + 12.50 for the relay.
    QVERIFY(rtf.contains("{\\plain \\fs18 \\f1\\fs18      47.50 Euro}"));
    QVERIFY(rtf.contains("\r\n{\\plain \\fs18 \\f1\\fs18 Meldebogen - SVMusterstadt.rtf\\par\r\n"));
    QVERIFY(
        rtf.contains("\r\n{\\plain \\fs16 \\f1\\fs16 -  besitzen Startrecht,}{\\plain \\fs16 \\f1\\fs16 \\par\r\n"));
    QVERIFY(rtf.endsWith("\\cell \\pard \\intbl \\row\r\n\\pard }\r\n"));
  }

  // Control characters in data reach the documents as blanks.
  void SteuerzeichenAlsLeerzeichen() {
    Fixtur f;
    // CR and LF become one blank each, hence the two blanks expected below. A break that got
    // through would put the rest of the name on a line of its own.
    f.verein.Vereinsname = "SG X\r\nPNMELDUNG: Fake";
    f.schwimmer[1].Familienname = "Mus\x01ter";
    const Exportdaten d = SchreibeDokumente(f);
    const QByteArray formular = LeseBytes(Bogenpfad(d));
    QVERIFY(formular.contains("\r\n{\\plain \\fs18 \\f1\\fs18 SG X  PNMELDUNG: Fake\\par\r\n"));
    const QByteArray liste = LeseBytes(Seitenpfad(d, 1));
    QVERIFY(liste.contains("SG X  PNMELDUNG: Fake"));
    QVERIFY(liste.contains("\\tab Mus ter, Max"));
    // CR and LF are left out of the search because they end the lines of the RTF itself. A raw tab
    // counts as an error too: columns are written as the control word \tab.
    for (const QByteArray& rtf : {formular, liste})
      for (char c = 1; c < 32; ++c)
        if (c != '\r' && c != '\n') QVERIFY2(!rtf.contains(c), qPrintable(QString::number(c)));
  }

  void OrtOhnePostleitzahl() {
    Fixtur f;
    // Without a postcode the blank between postcode and town stays, so two blanks follow \fs18:
    // the delimiter and the separator. The club's postcode is trimmed instead, which also tells
    // the two towns apart, since both are Musterstadt.
    f.veranstalter.PLZ = "";
    f.verein.PLZ = " 54321 ";
    const Exportdaten d = SchreibeDokumente(f);
    const QByteArray formular = LeseBytes(Bogenpfad(d));
    QVERIFY(formular.contains("\r\n{\\plain \\fs18 \\b\\f1\\fs18  Musterstadt}{\\plain \\fs18 \\f1\\fs18 \\par\r\n"));
    QVERIFY(
        formular.contains("\r\n{\\plain \\fs18 \\b\\f1\\fs18 54321 Musterstadt}{\\plain \\fs18 \\f1\\fs18 \\par\r\n"));
    f.verein.PLZ = "";
    const QByteArray liste = LeseBytes(Seitenpfad(SchreibeDokumente(f), 1));
    QVERIFY(liste.contains("\r\n{\\plain \\fs18 \\b\\f1\\fs18  Musterstadt}{\\plain \\fs18 \\f1\\fs18 \\par\r\n"));
  }

  void SiebenBemerkungsabsaetze() {
    Fixtur f;
    const QByteArray rtf = LeseBytes(Bogenpfad(SchreibeDokumente(f)));
    // the remarks row: its cell's paragraphs up to the first declaration
    const qsizetype anfang = rtf.indexOf("Remarques");
    // The search text stops before the ä, so it does not depend on how that letter is encoded.
    const qsizetype ende = rtf.indexOf("Versicherungen gem");
    const QList<QByteArray> zeilen = rtf.mid(anfang, ende - anfang).split('\n');
    QStringList laeufe;
    bool imFeld = false;
    for (const QByteArray& z : zeilen) {
      // A line starting with \qj opens the paragraphs of the remarks cell. Runs before it belong
      // to the heading and are not collected.
      if (z.startsWith("\\qj"))
        imFeld = true;
      else if (imFeld && z.startsWith("{\\plain \\fs18"))
        laeufe << QString::fromLatin1(z.trimmed());
    }
    // Three remarks are given, and four empty paragraphs fill the cell up to seven, which keeps
    // the height of the row the same however few remarks there are.
    QCOMPARE(laeufe, QStringList({"{\\plain \\fs18 \\f1\\fs18 Bitte zwei Bahnen\\par",
                                  "{\\plain \\fs18 \\f1\\fs18 Anreise am Vortag\\par",
                                  "{\\plain \\fs18 \\f1\\fs18 R\u00fcckfragen an Erika\\par",
                                  "{\\plain \\fs18 \\f1\\fs18 \\par", "{\\plain \\fs18 \\f1\\fs18 \\par",
                                  "{\\plain \\fs18 \\f1\\fs18 \\par", "{\\plain \\fs18 \\f1\\fs18 \\par"}));
  }

  void Seitenzahl_data() {
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("seiten");
    QTest::newRow("50") << 50 << 1;
    QTest::newRow("52") << 52 << 2;
  }
  void Seitenzahl() {
    QFETCH(int, zeilen);
    QFETCH(int, seiten);
    Fixtur f;
    FuelleBis(f, zeilen);
    const Exportdaten d = SchreibeDokumente(f);
    // Proves that FuelleBis reached the intended count before the pages are judged. For 50 it adds
    // 20 swimmers of two lines each, name and start, to the fixture's 10.
    QCOMPARE(
        d.AnzahlMeldebloecke + d.Gelder.AnzahlEinzelstarts + d.Gelder.AnzahlStaffelstarts + d.AnzahlKampfrichter + 4,
        zeilen);
    QCOMPARE(d.AnzahlListen, seiten);
    QCOMPARE(Listenseiten(d).size(), seiten);
  }

  void EinundfuenfzigZeilenZweiSeiten() {
    Fixtur f;
    FuelleBis(f, 50);
    // FuelleBis moves in steps of two and would turn 51 into 52. A second start for the last
    // swimmer adds a line without a new name line.
    f.schwimmer.last().Meldungen[1] = {3, " 0:40,00"};  // one more start: 51
    const Exportdaten d = SchreibeDokumente(f);
    QCOMPARE(d.AnzahlListen, 2);
    QCOMPARE(Listenseiten(d), QStringList({ListenName(d.Vereinsteil, 1), ListenName(d.Vereinsteil, 2)}));
    QVERIFY(LeseBytes(Seitenpfad(d, 2)).contains("{\\plain \\fs36 \\f1\\fs36 2}"));
  }

  void UmbruchWiederholtKopf() {
    Fixtur f;
    FuelleBis(f, 56);  // two pages
    // a swimmer with 20 starts who crosses the page end
    TEinzelmeldung lang = Schwimmer("Lang", "Lena", "A-77", "1999", 'W', {});
    // Fills each of the 20 slots. The value is the position of the event, not its number: position
    // 1 is printed as event 3.
    for (auto& slot : lang.Meldungen) slot = {1, " 1:11,11"};
    f.schwimmer.insert(13, lang);  // starts near the end of page 1
    const Exportdaten d = SchreibeDokumente(f);
    QCOMPARE(d.AnzahlListen, 2);
    const QByteArray seite1 = LeseBytes(Seitenpfad(d, 1));
    const QByteArray seite2 = LeseBytes(Seitenpfad(d, 2));
    // The part of the name line that both pages share. After it the first page writes "ID: A-77",
    // the continuation only "A-77", which is how the checks below tell the two apart.
    const QByteArray kopf = "{\\plain \\fs18 \\f1\\fs18 \\tab Lang, Lena\\ul0 \\tab (1999)\\ul0 \\tab ";
    QVERIFY(seite1.contains(kopf + "ID: A-77\\tab 3\\tab  1:11,11\\par\r\n"));
    QVERIFY(seite2.contains("Meldungen / Entries / Annonces"));
    QVERIFY(seite2.contains(kopf + "A-77\\tab 3\\tab  1:11,11\\par\r\n"));
    QVERIFY(!seite2.contains(kopf + "ID: "));
    // all 20 starts are listed, over both pages
    const QByteArray zeile = "\\tab 3\\tab  1:11,11\\par";
    // The repeated name line carries a start of its own, so a start lost or printed twice at the
    // break would change the sum.
    QCOMPARE(seite1.count(zeile) + seite2.count(zeile), 20);
  }

  void ListeKampfrichterUndStaffel_data() { Quellen(); }
  void ListeKampfrichterUndStaffel() {
    QFETCH(bool, imSpeicher);
    Fixtur f;
    f.kampfrichter.append(Kampfrichter("Ohne, Abschnitt", 3, {}));
    f.staffeln[1].StaffelNummer = 12;
    TEinzelmeldung weg = f.schwimmer[1];
    // A record number of -1 marks the swimmer as deleted. The copy keeps its starts, so only the
    // mark can keep it off the list; the swimmer Leer below is left out for having no starts.
    weg.Satznummer = -1;
    weg.Familienname = "Weg";
    f.schwimmer.append(weg);
    f.schwimmer.append(Schwimmer("Leer", "Lea", "", "2000", 'W', {}));
    const QMap<QString, QByteArray> dokumente = RtfDokumente(f, imSpeicher);
    // The form and a single list page.
    QCOMPARE(dokumente.size(), 2);
    const QByteArray rtf = dokumente.value(ListenName(QStringLiteral("SVMusterstadt"), 1));
    QVERIFY(rtf.contains("\\tab Muster, Erika\\ul0 \\tab ( Gruppe 1 )\\ul0 \\tab Abschnitte: 1, 3\\par\r\n"));
    QVERIFY(rtf.contains("\\tab Ohne, Abschnitt\\ul0 \\tab ( Gruppe 3 )\\ul0 \\tab Abschnitte:   \\par\r\n"));
    QVERIFY(rtf.contains("\\tab Mannschaft / Team / \xc9quipe 12\\ul0 \\tab (Jugend A)\\tab 5\\tab  2:10,00\\par\r\n"));
    QVERIFY(!rtf.contains("Weg,"));
    QVERIFY(!rtf.contains("Leer,"));
    QVERIFY(
        rtf.endsWith("{\\plain \\fs18 \\f1\\fs18 \\par\r\n}"
                     "\\pard \\fs18\\qj\\tx285\\tx4537\\tx5388\\tqr\\tx7654\\tqr\\tx9639 \r\n"
                     "{\\plain \\fs18 \\f1\\fs18 }}\r\n"));
  }

  // The picture in the form is a Windows metafile in hex, 254 digits a line: its
  // header (type 1, 9 words, version 3.00), its size in words and its closing record.
  // A team's legs stand under its entry, each on its own line in the name's column, indented;
  // a deleted swimmer's emptied leg and a leg of an event not entered are left out.
  void ListeStaffelschwimmer() {
    Fixtur f;
    QDir().mkpath(f.ordner.path());
    // The rows are out of order on purpose: position 3 comes before 1. The list sorts them and
    // prints the stored position, so the emptied leg 2 leaves a gap and the numbers read 1 and 3.
    // In "von#Jörg" the part before the # moves behind the first name.
    SchreibeBytes(f.ordner.path() + "/Staffelpersonen.txt",
                  "StaffelNummer\tAltersklasse\tGeschlecht\tWkNr\tPosition\tFamilienname\tVorname\tJahrgang\n"
                  "1\tJugend A\tM\t5\t3\tM\xc3\xbcller\tvon#J\xc3\xb6rg\t1996\n"
                  "1\tJugend A\tM\t5\t2\t\t\t\n"
                  "1\tJugend A\tM\t12\t1\tMuster\tMax\t1995\n"
                  "1\tJugend A\tM\t5\t1\tMuster\tMax\t1995\n");
    const Exportdaten d = SchreibeDokumente(f);
    const QByteArray rtf = LeseBytes(Seitenpfad(d, 1));
    const QByteArray absatz = "}\\pard \\fs18\\qj\\tx285\\tx4537\\tx5388\\tqr\\tx7654\\tqr\\tx9639 \r\n";
    QVERIFY2(rtf.contains("\\tab Mannschaft / Team / \xc9quipe 1\\ul0 \\tab (Jugend A)\\tab 5\\tab  2:10,00\\par\r\n" +
                          absatz + "{\\plain \\fs18 \\f1\\fs18 \\tab    1. Muster, Max (1995)\\par\r\n" + absatz +
                          "{\\plain \\fs18 \\f1\\fs18 \\tab    3. M\xfcller, J\xf6rg, von (1996)\\par\r\n"),
             rtf.mid(rtf.indexOf("Mannschaft"), 600).constData());
    QCOMPARE(rtf.count(" (1995)\\par"), 1);
  }

  void LogoBilddaten() {
    Fixtur f;
    const QByteArray rtf = LeseBytes(Bogenpfad(SchreibeDokumente(f)));
    // The picture is in the form twice, and the line break in the search text picks the copy
    // without an identifier. The one with \blipuid is checked at the end.
    const qsizetype anfang = rtf.indexOf("\\wmetafile8\r\n");
    QVERIFY(anfang > 0);
    const qsizetype ende = rtf.indexOf('}', anfang);
    // 13 is the length of the search text: 11 characters of \wmetafile8 plus CR and LF.
    const QList<QByteArray> zeilen = rtf.mid(anfang + 13, ende - anfang - 13).split('\n');
    QByteArray hex;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
      const QByteArray z = zeilen[i].endsWith('\r') ? zeilen[i].chopped(1) : zeilen[i];
      if (i + 1 < zeilen.size()) QCOMPARE(z.size(), 254);
      // An empty last line would mean a line break before the closing brace; the brace has to
      // follow the last digit directly.
      QVERIFY(!z.isEmpty() && z.size() <= 254);
      hex += z;
    }
    QVERIFY(hex.startsWith("010009000003"));
    QVERIFY(hex.endsWith("030000000000"));
    const QByteArray wmf = QByteArray::fromHex(hex);
    // fromHex skips characters that are no hex digits, so only the way back to text reveals them.
    // It also demands lower case, which toHex writes.
    QCOMPARE(wmf.toHex(), hex);  // hex digits only
    // The size field starts at byte 6, after type, header size and version of two bytes each. It
    // counts 16-bit words, hence the factor 2.
    QCOMPARE(qFromLittleEndian<quint32>(wmf.constData() + 6) * 2, quint32(wmf.size()));
    QCOMPARE(LogoKennung().size(), 32);
    QVERIFY(rtf.contains("\\wmetafile8{\\*\\blipuid " + LogoKennung().toLatin1() + "}\r\n"));
  }

  // A missing officials file is an empty one; a missing event file and a team
  // entered for an event that does not exist are named, and no page is left.
  void FehlendeDateiNenntSie() {
    Fixtur f;
    Exportdaten d = f.Schreibe();
    QFile::remove(d.Wettkampf().Pfade().Kari);
    LiesNeu(d);
    SchreibeLose(SchreibeMeldelisteRtf, d);
    QVERIFY(!LeseBytes(Seitenpfad(d, 1)).contains("Muster, Erika"));
    QFile::remove(d.Wettkampf().Pfade().Wettkampf);
    LiesNeu(d);
    try {
      SchreibeLose(SchreibeMeldelisteRtf, d);
      // QFAIL leaves the function by return, not by an exception, so the catch block below cannot
      // swallow it.
      QFAIL("no error");
    } catch (const DateiFehler& e) {
      QCOMPARE(e.Datei(), d.Wettkampf().Pfade().Wettkampf);
    }
    f.staffeln[1].Meldungen[0].WkIndex = 9;
    d = f.Schreibe();
    // Removes the page left by the earlier runs. Otherwise the last check would find that one and
    // not show whether the failed run left a page.
    QFile::remove(Seitenpfad(d, 1));
    try {
      SchreibeLose(SchreibeMeldelisteRtf, d);
      QFAIL("no error");
    } catch (const DateiFehler& e) {
      // The event file is intact here, so the error has to name the relay entries, where the wrong
      // position is stored.
      QCOMPARE(e.Datei(), d.Wettkampf().Pfade().SMeldung);
      QCOMPARE(e.Grund('E'), QStringLiteral("Record 1 names the event at position 9, but there are only 3 events."));
    }
    QVERIFY(!QFileInfo::exists(Seitenpfad(d, 1)));
  }
};

QEL_KERNTEST_MAIN(TestRtfDokumente)
#include "test_rtfdokumente.moc"
