/*
 * Builds the demo competition once, has SchreibeDokumente put its documents into the export folder
 * and reads the files back as bytes. Fees and counts are taken from the Exportdaten; the entry
 * file is checked first for the order of its line kinds and then for single lines, the RTF form
 * and list page for closed groups and for a swimmer's name. The steps build on each other: the
 * files exist only after the write, and the line checks need the carriage returns taken off first.
 */
#include <QRegularExpression>
#include <QtTest>

#include "Testumgebung.h"

#include "kern/data/Wettkampfdaten.h"
#include "kern/output/Meldegelder.h"
#include "kern/output/Laufvorbereitung.h"
#include "kern/rtf/RtfPruefung.h"
#include "Wettkampfbeschreibung.h"

// The demo competition with entries, through all three writers.
class TestDemoDokumente : public QObject {
  Q_OBJECT

 private slots:
  void DemoMitMeldungen() {
    QTemporaryDir ordner;
    const Exportdaten d = Demodaten(ordner.path());
    QCOMPARE(d.Exportname, "270418-Koeln-Me-SGNeptunDuesseldorf");
    QCOMPARE(d.Vereinsteil, "SGNeptunDuesseldorf");
    // added up by hand from the demo: 29 individual starts, 3 relay starts, flat fee 15.00
    QCOMPARE(d.Gelder.AnzahlEinzelstarts, 29);
    QCOMPARE(d.Gelder.AnzahlStaffelstarts, 3);
    QCOMPARE(d.Gelder.MeldegeldEinzel, 165.5);
    QCOMPARE(d.Gelder.MeldegeldStaffel, 27.0);
    // 165.50 for the individual starts, 27.00 for the relays and the flat fee of 15.00 make
    // 207.50; the text is padded on the left to ten characters, here with four blanks.
    QCOMPARE(Betragstext(d.Gelder.MeldegeldGesamt), QStringLiteral("    207.50"));
    SchreibeDokumente(d);
    QCOMPARE(d.AnzahlKampfrichter, 2);
    QCOMPARE(d.AnzahlMeldebloecke, 10);
    QCOMPARE(d.AnzahlListen, 1);

    const QByteArray dsv = LeseBytes(d.Exportordner + "/" + d.Exportname + ".DSV");
    QVERIFY(dsv.endsWith("\r\nDATEIENDE\r\n"));
    QList<QByteArray> zeilen = dsv.split('\n');
    // The file ends in a line feed, so split leaves an empty piece behind the last line. It has to
    // go before the loop, which expects a carriage return at the end of each piece.
    zeilen.removeLast();
    for (QByteArray& z : zeilen) {
      QVERIFY(z.endsWith('\r'));
      z.chop(1);
    }
    // every line kind in its place, as many as the demo has
    QByteArray arten;
    const std::pair<const char*, char> kennung[] = {{"(*", 'k'},
                                                    {"VEREINSMELDELISTE:", 'v'},
                                                    {"FORMAT: 5;", 'f'},
                                                    {"VERANSTALTUNG: ", 'a'},
                                                    {"ABSCHNITT: ", 'b'},
                                                    {"WETTKAMPF: ", 'w'},
                                                    {"VEREIN: ", 'c'},
                                                    {"ANSPRECHPARTNER: ", 'p'},
                                                    {"KARIMELDUNG: ", 'r'},
                                                    {"PNMELDUNG: ", 'n'},
                                                    {"STMELDUNG: ", 't'},
                                                    {"STARTS:", 's'},
                                                    {"DATEIENDE", 'e'}};
    for (const QByteArray& z : zeilen) {
      // Each line becomes one letter, so that the order of the whole file can be checked with one
      // pattern. A line of no known kind stays "?", which the pattern below has no place for.
      char art = z.isEmpty() ? '-' : '?';
      for (const auto& [anfang, a] : kennung)
        if (z.startsWith(anfang)) art = a;
      arten += art;
    }
    // Six comment lines, a blank one, the head, 4 sections, 34 events, club, contact and 2
    // officials; then 8 swimmers and 2 teams, each followed directly by its STARTS line. The 8 + 2
    // are the 10 entry blocks counted above.
    QVERIFY2(
        QRegularExpression("^kkkkkk-vfab{4}w{34}cprr(ns){8}(ts){2}e$").match(QString::fromLatin1(arten)).hasMatch(),
        arten.constData());
    // lines written by hand from the demo's description
    for (const QByteArray& z :
         {QByteArray("VERANSTALTUNG: 35. Internationales Fr\xfchjahrsschwimmfest; K\xf6ln;"),
          QByteArray("WETTKAMPF:    1; 1;     200 L W; (* 200 m Lagen, weiblich *)"),
          QByteArray("WETTKAMPF:   27; 3; 4 x 100 L W; (* 4 x 100 m Lagen, weiblich *)"),
          QByteArray("ANSPRECHPARTNER: K\xe4the Sch\xfc\xdfler; Am Wehrhahn 12; 40211; D\xfcsseldorf; Deutschland; "
                     "+49 211 5551234;???; meldewart@sg-neptun.example;"),
          QByteArray("VEREIN: SG Neptun D\xfcsseldorf; VNKENNZAHL: 2345; LSV: 17; NATION: GER;"),
          QByteArray("KARIMELDUNG: Ursula Wei\xdf                   ; 3; ABSCHNITTE: 3; 4;"),
          QByteArray("PNMELDUNG: Meie, rAnna                             ;         123457; W; 2008; ;"),
          QByteArray("PNMELDUNG: Sch\xe4"
                     "fer, Lukas                          ;         000000; M; 2012; ;"),
          QByteArray("PNMELDUNG: Beethoven, van#Ludwig                   ;         345678; M; 2011; ;"),
          QByteArray("STARTS:   7;  5:02,17;  26;  1:18,30;  34; 19:45,60;"),
          QByteArray("STMELDUNG: 2; Jugend 2011 - 2014;"), QByteArray("STARTS:  18;  2:24,75;")})
      QVERIFY2(zeilen.contains(z), z.constData());

    for (const QString& pfad : {Bogenpfad(d), Seitenpfad(d, 1)}) QCOMPARE(OffeneGruppen(LeseBytes(pfad)), 0);
    // the list names the swimmer with the suffix as the entry dialog's chooser does
    const QByteArray liste = LeseBytes(Seitenpfad(d, 1));
    QVERIFY(liste.contains(
        "\\tab Beethoven, Ludwig, van\\ul0 \\tab (2011)\\ul0 \\tab ID: 345678\\tab 7\\tab  5:02,17\\par\r\n"));
    // The "#" parts suffix and first name in the stored record and must not reach the printed
    // list.
    QVERIFY(!liste.contains("van#"));
  }
};

QEL_KERNTEST_MAIN(TestDemoDokumente)
#include "test_demodokumente.moc"
