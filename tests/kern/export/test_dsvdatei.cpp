/*
 * Writes the DSV entry file from a small fixture and compares its bytes: the whole file line by
 * line, then one changed record at a time with a piece that must be there and one that must not. A
 * row's change works on the fixture in memory; the fixture's files are written after it, and the
 * writer runs on those. The failure rows also check that a broken-off write leaves nothing in the
 * export folder. The web address is a setting outside the fixture, so a test that sets it has to
 * clear it again.
 */
#include <QtTest>

#include "Testumgebung.h"
#include <functional>

#include "kern/common/Einstellungen.h"
#include "kern/data/DateiFehler.h"
#include "kern/export/DsvDatei.h"
#include "Wettkampfordner.h"

using Aenderung = std::function<void(Fixtur&)>;
// Lets a test table carry a function as a column: addColumn and QFETCH need the type known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(Aenderung)

namespace {

// Writes the fixture's files, runs the writer on them and returns the entry file's bytes. If the
// file cannot be opened the result is empty, which then fails the caller's comparison.
QByteArray Schreibe(Fixtur& f) {
  const Exportdaten d = f.Schreibe();
  SchreibeLose(SchreibeDsvDatei, d);
  QFile datei(d.Exportordner + "/" + d.Exportname + ".DSV");
  if (!datei.open(QIODevice::ReadOnly)) return {};
  return datei.readAll();
}

}  // namespace

class TestDsvDatei : public QObject {
  Q_OBJECT

 private slots:
  // Test mode turns the standard paths away from the user's own folders. The web address is
  // emptied because a set one adds a line to the file's head, which the full comparison below does
  // not expect.
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    Einstellungen::SetzeWebadresse(QString());
  }

  // From the files, and from a model built in memory whose folder is not there.
  void BeispielZeileFuerZeile_data() {
    QTest::addColumn<bool>("imSpeicher");
    QTest::newRow("files") << false;
    QTest::newRow("model in memory") << true;
  }
  void BeispielZeileFuerZeile() {
    QFETCH(bool, imSpeicher);
    Fixtur f;
    QByteArray datei;
    if (imSpeicher) {
      Speicherablage ablage;
      const Exportdaten d = OhneDateien(f);
      SchreibeDsvDatei(d, ablage);
      QCOMPARE(ablage.Dokumente.keys(), QStringList{d.Exportname + ".DSV"});
      datei = ablage.Dokumente.first();
      // The folder must be missing; otherwise the row could pass by reading files instead of the
      // model.
      QVERIFY(!QFileInfo::exists(d.Wettkampf().Ordner()));
    } else {
      datei = Schreibe(f);
    }
    const QByteArray erwartet =
        "(* -------------------------------------------------- *)\r\n"
        "(*  QEL-SCHWIMM                       Version 4.2.00  *)\r\n"
        "(*                                                    *)\r\n"
        "(* -------------------------------------------------- *)\r\n"
        "(*  Transfer-Modul                                    *)\r\n"
        "(* -------------------------------------------------- *)\r\n"
        "\r\n"
        "VEREINSMELDELISTE:\r\n"
        "FORMAT: 5;\r\n"
        "VERANSTALTUNG: Pokalschwimmen 2007; Musterstadt;\r\n"
        "ABSCHNITT:  1; 12.05.2007; 00:00;\r\n"
        "ABSCHNITT:  2; 13.05.2007; 00:00;\r\n"
        "WETTKAMPF:    3; 1;     100 F W; (* 100 m Freistil, weiblich *)\r\n"
        "WETTKAMPF:    5; 1;   4x100 F M; (* 4x100 m Freistil, m\xe4nnlich *)\r\n"
        "WETTKAMPF:   12; 2;    4x50 L X; (* 4x50 m Lagen, mixed *)\r\n"
        "VEREIN: SV Musterstadt; VNKENNZAHL: 4711; LSV: 18; NATION: GER;\r\n"
        "ANSPRECHPARTNER: Erika Muster; Hauptstra\xdf"
        "e 1; 12345; Musterstadt; Deutschland; 0123 4567;0123 4568; "
        "info@sv-musterstadt.de;\r\n"
        "KARIMELDUNG: Muster, Erika                 ; 1; ABSCHNITTE: 1; 3;\r\n"
        "PNMELDUNG: Muster, Max                             ;         123456; M; 1995; ;\r\n"
        "STARTS:   3;  1:12,45;  12;  0:31,50;\r\n"
        "STMELDUNG: 1; Jugend A;\r\n"
        "STARTS:   5;  2:10,00;\r\n"
        "DATEIENDE\r\n";
    // Compared as lists of lines, so that a mismatch is reported with the index of the first
    // differing line rather than for the whole file.
    QCOMPARE(datei.split('\n'), erwartet.split('\n'));
  }

  void Webadresse() {
    Einstellungen::SetzeWebadresse("www.example.org");
    Fixtur f;
    const QByteArray datei = Schreibe(f);
    // Cleared before the check: QVERIFY leaves the function when it fails, and the address would
    // then stand in the files of the tests that follow.
    Einstellungen::SetzeWebadresse(QString());
    QVERIFY(datei.contains("\r\n(*  www.example.org                                   *)\r\n"));
    // Both comment marks get a blank put between their two characters, so the address grows from
    // 16 to 18 characters. With one blank before it and 31 after it, it still fills the 50 places
    // between the marks of the head line.
    Einstellungen::SetzeWebadresse("example.org/*)(*");
    const QByteArray zweite = Schreibe(f);
    Einstellungen::SetzeWebadresse(QString());
    QVERIFY(zweite.contains("\r\n(*  example.org/* )( *" + QByteArray(31, ' ') + " *)\r\n"));
  }

  void Sonderfaelle_data() {
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<QByteArray>("enthalten");
    QTest::addColumn<QByteArray>("fehlt");
    // The index is the place in the fixture's event list, not the event number: 1 is event 3, 2 is
    // event 5 and 3 is event 12.
    auto zeile = [](Fixtur& f, int i) -> TWettkampf& { return f.wettkaempfe[i]; };
    // Sections are not sorted by number: once event 14 brings section 1 back behind event 12 of
    // section 2, the line of section 2 comes first.
    QTest::newRow("Abschnitte nicht sortiert") << Aenderung([=](Fixtur& f) {
      f.wettkaempfe.append(Wettkampf("14", "50 m Brust", 1, "12.05.2007", 'M'));
      f.gebuehren.append(1.0);
    }) << QByteArray("ABSCHNITT:  2; 13.05.2007; 00:00;\r\nABSCHNITT:  1; 12.05.2007; 00:00;\r\nWETTKAMPF:")
                                               << QByteArray();
    // Blanks at the ends are kept. The one before "Pokal" adds to the blank after the colon, hence
    // two in the expected line.
    QTest::newRow("Veranstaltung wie gespeichert") << Aenderung([](Fixtur& f) {
      f.kopf.Bezeichnung = " Pokal ";
      f.kopf.Veranstaltungsort = "Musterstadt ";
    }) << QByteArray("\r\nVERANSTALTUNG:  Pokal ; Musterstadt ;\r\n")
                                                   << QByteArray();
    // In STARTS the number is padded to three places, which "12 " already fills, so its blank
    // stays. The WETTKAMPF line must not show it in that form.
    QTest::newRow("WkNr mit Blank dahinter")
        << Aenderung([=](Fixtur& f) { zeile(f, 3).WkNr = "12 "; })
        << QByteArray("\r\nSTARTS:   3;  1:12,45; 12 ;  0:31,50;\r\n") << QByteArray("WETTKAMPF:  12 ;");
    QTest::newRow("Abschnitt 12") << Aenderung([=](Fixtur& f) { zeile(f, 3).Abschnitt = 12; })
                                  << QByteArray("\r\nABSCHNITT: 12; 13.05.2007; 00:00;\r\n") << QByteArray();
    // Without an "m" in the title no distance is found and its seven places stay blank, while the
    // stroke is still read from "Freistil-Sprint".
    QTest::newRow("ohne m") << Aenderung([=](Fixtur& f) { zeile(f, 1).BezeichnungD = "Freistil-Sprint"; })
                            << QByteArray("\r\nWETTKAMPF:    3; 1;         F W; (* Freistil-Sprint, weiblich *)\r\n")
                            << QByteArray();
    QTest::newRow("Lagenstaffel") << Aenderung([=](Fixtur& f) {
      zeile(f, 3).BezeichnungD = "4x100 m Lagenstaffel";
    }) << QByteArray("\r\nWETTKAMPF:   12; 2;   4x100 L X; (* 4x100 m Lagenstaffel, mixed *)\r\n")
                                  << QByteArray();
    // With two strokes in the title it is not the first one that counts: "Rücken" stands in front,
    // but the letter is B for "Brust".
    QTest::newRow("Brust und Rücken") << Aenderung([=](Fixtur& f) {
      zeile(f, 1).BezeichnungD = QStringLiteral("100 m Rücken/Brust");
    })
                                      << QByteArray(
                                             "\r\nWETTKAMPF:    3; 1;     100 B W; (* 100 m R\xfc"
                                             "cken/Brust, weiblich *)\r\n")
                                      << QByteArray();
    // "Rückenlage" tells the position for the kick and contains "Rücken"; it must not turn
    // butterfly into backstroke.
    QTest::newRow("Schmetterling Beine Rückenlage")
        << Aenderung(
               [=](Fixtur& f) { zeile(f, 1).BezeichnungD = QStringLiteral("50 m Schmetterling Beine Rückenlage"); })
        << QByteArray(
               "\r\nWETTKAMPF:    3; 1;      50 S W; (* 50 m Schmetterling Beine R\xfc"
               "ckenlage, weiblich *)\r\n")
        << QByteArray();
    QTest::newRow("Lagen Beine Rückenlage")
        << Aenderung([=](Fixtur& f) { zeile(f, 1).BezeichnungD = QStringLiteral("100 m Lagen Beine Rückenlage"); })
        << QByteArray(
               "\r\nWETTKAMPF:    3; 1;     100 L W; (* 100 m Lagen Beine R\xfc"
               "ckenlage, weiblich *)\r\n")
        << QByteArray();
    // A title that names no stroke gets the letter X; the distance of 25 is read all the same.
    QTest::newRow("ohne Lage") << Aenderung([=](Fixtur& f) { zeile(f, 1).BezeichnungD = "25 m Beine"; })
                               << QByteArray("\r\nWETTKAMPF:    3; 1;      25 X W; (* 25 m Beine, weiblich *)\r\n")
                               << QByteArray();
    // The event's own line goes, but section 2 keeps its line although event 12 was its single
    // event.
    QTest::newRow("NichtMeldbar") << Aenderung([=](Fixtur& f) { zeile(f, 3).NichtMeldbar = true; })
                                  << QByteArray("\r\nABSCHNITT:  2; 13.05.2007; 00:00;\r\nWETTKAMPF:    3; 1;")
                                  << QByteArray("WETTKAMPF:   12");
    // An entry already made for the event is still written, so STARTS can name an event that has
    // no WETTKAMPF line.
    QTest::newRow("NichtMeldbar bleibt in STARTS")
        << Aenderung([=](Fixtur& f) { zeile(f, 3).NichtMeldbar = true; })
        << QByteArray("\r\nSTARTS:   3;  1:12,45;  12;  0:31,50;\r\n") << QByteArray();
    // Only entry 0 is left, which is not written as an official. The line after the contact is
    // then the first swimmer's.
    QTest::newRow("keine Kampfrichter") << Aenderung([](Fixtur& f) { f.kampfrichter.resize(1); })
                                        << QByteArray("info@sv-musterstadt.de;\r\nPNMELDUNG: ")
                                        << QByteArray("KARIMELDUNG");
    QTest::newRow("Kampfrichter ohne Abschnitt, 30 Zeichen")
        << Aenderung([](Fixtur& f) {
             // The name fills 30 places: "Schmidt, Hans" has 13 characters and gets 17 blanks, the
             // second name has exactly 30 and gets none. An official without sections still has
             // the word "ABSCHNITTE:" with nothing behind it.
             f.kampfrichter = {f.kampfrichter[0], Kampfrichter("Schmidt, Hans", 2, {}),
                               Kampfrichter("Abcdefghijklmnopqrstuvwxyzabcd", 3, {2, 255})};
           })
        << QByteArray(
               "\r\nKARIMELDUNG: Schmidt, Hans                 ; 2; ABSCHNITTE:\r\n"
               "KARIMELDUNG: Abcdefghijklmnopqrstuvwxyzabcd; 3; ABSCHNITTE: 2; 255;\r\n")
        << QByteArray();
    // 25 + 2 + 14 = 41 characters, one more than the column's 40. The name is not cut; the rest of
    // the line moves one place to the right.
    QTest::newRow("Name mit 41 Zeichen") << Aenderung([](Fixtur& f) {
      f.schwimmer[1].Familienname = "Abcdefghijklmnopqrstuvwxy";
      f.schwimmer[1].Vorname = "von#Maximilian";
    }) << QByteArray("\r\nPNMELDUNG: Abcdefghijklmnopqrstuvwxy, von#Maximilian;         123456; M; 1995; ;\r\n")
                                         << QByteArray();
    // For the club number 9999 the swimmer's own pass number must not appear; the row after this
    // one shows 999999 in its place. The stored "#98" is written as 99.
    QTest::newRow("Auswahlmannschaft 9999") << Aenderung([](Fixtur& f) {
      f.verein.VereinsID = "9999";
      f.verein.Verband = "#98";
    }) << QByteArray("VNKENNZAHL: 9999; LSV: 99; NATION: GER;\r\n")
                                            << QByteArray(";         123456;");
    QTest::newRow("Auswahl ersetzt Pass")
        << Aenderung([](Fixtur& f) { f.verein.VereinsID = "9999"; })
        << QByteArray("Max                             ;         999999; M;") << QByteArray();
    // The number 0000 marks a club from abroad here: its federation text becomes the nation, LSV
    // is 00, and the swimmer's pass number is left out.
    QTest::newRow("Ausland 0000 AUT") << Aenderung([](Fixtur& f) {
      f.verein.VereinsID = "0000";
      f.verein.Verband = "AUT";
    }) << QByteArray("VNKENNZAHL: 0000; LSV: 00; NATION: AUT;\r\n")
                                      << QByteArray("123456");
    QTest::newRow("leerer Pass") << Aenderung([](Fixtur& f) { f.schwimmer[1].WkPass = QString(); })
                                 << QByteArray("Max                             ;         000000; M; 1995; ;\r\n")
                                 << QByteArray();
    // The entry file has one digit for the team number, so 12 comes out as 1.
    QTest::newRow("Staffel 12") << Aenderung([](Fixtur& f) { f.staffeln[1].StaffelNummer = 12; })
                                << QByteArray("\r\nSTMELDUNG: 1; Jugend A;\r\n") << QByteArray();
    QTest::newRow("Staffel 7") << Aenderung([](Fixtur& f) { f.staffeln[1].StaffelNummer = 7; })
                               << QByteArray("\r\nSTMELDUNG: 7; Jugend A;\r\n") << QByteArray();
    QTest::newRow("gelöschte übersprungen")
        << Aenderung([](Fixtur& f) {
             // Two marks of a deleted record: the record number -1 for a swimmer and question
             // marks as the class for a team. Both stand in front of the real ones, so the writer
             // has to pass over them and go on.
             TEinzelmeldung weg = VorlageEinzel(false);
             weg.Satznummer = -1;
             f.schwimmer.insert(1, weg);
             f.staffeln.insert(1, Staffel(2, "????", {}));
           })
        << QByteArray(
               "\r\nSTARTS:   3;  1:12,45;  12;  0:31,50;\r\nSTMELDUNG: 1; Jugend A;\r\nSTARTS:   5;  2:10,00;\r\nDATEIENDE\r\n")
        << QByteArray("???");
    // The STARTS line is written even without entries, as the bare word with its colon.
    QTest::newRow("Schwimmer ohne Meldungen")
        << Aenderung([](Fixtur& f) { SetzeBelegung(f.schwimmer[1].Meldungen, {}); })
        << QByteArray("; M; 1995; ;\r\nSTARTS:\r\nSTMELDUNG:") << QByteArray();
    // With hours the first character of the stored time carries them, "@" for 0 and "A" for 1.
    // "A0234,56" is therefore written as 1h02:34,56 and "@0031,50" as 0h00:31,50.
    QTest::newRow("Stunden") << Aenderung([](Fixtur& f) {
      f.kopf.ZeitMitStunden = true;
      SetzeBelegung(f.schwimmer[1].Meldungen, {{1, "A0234,56"}, {3, "@0031,50"}}, true);
    }) << QByteArray("\r\nSTARTS:   3;  1h02:34,56;  12;  0h00:31,50;\r\n")
                             << QByteArray();
    // A semicolon ends a value in this file, so one inside a name becomes a comma and the number
    // of values in the line stays the same.
    QTest::newRow("Semikolon in Daten") << Aenderung([](Fixtur& f) {
      f.verein.Vereinsname = "SV Blau;Weiß";
      f.schwimmer[1].Vorname = "Max;Moritz";
    }) << QByteArray("\r\nVEREIN: SV Blau,Wei\xdf; VNKENNZAHL:")
                                        << QByteArray("Max;Moritz");
    // A line break in a name must not start a line of its own for the importer.
    QTest::newRow("Steuerzeichen in Daten")
        << Aenderung([](Fixtur& f) { f.verein.Vereinsname = "SG X\r\nPNMELDUNG: Fake"; })
        << QByteArray("\r\nVEREIN: SG X  PNMELDUNG: Fake; VNKENNZAHL: 4711;") << QByteArray("\nPNMELDUNG: Fake");
    // "(*" and "*)" from data would open a comment or end the writer's own early.
    QTest::newRow("Kommentarzeichen im Titel")
        << Aenderung([=](Fixtur& f) { zeile(f, 1).BezeichnungD = "100 m Freistil *) (*Finale"; })
        << QByteArray("\r\nWETTKAMPF:    3; 1;     100 F W; (* 100 m Freistil * ) ( *Finale, weiblich *)\r\n")
        << QByteArray("Freistil *)");
    QTest::newRow("Kommentarzeichen im Namen")
        << Aenderung([](Fixtur& f) { f.schwimmer[1].Vorname = "Max (*Moritz*)"; })
        << QByteArray("\r\nPNMELDUNG: Muster, Max ( *Moritz* )" + QByteArray(16, ' ') +
                      ";         123456; M; 1995; ;\r\n")
        << QByteArray("(*Moritz");
    // A tab and a line feed each become one blank, so the widths hold: "Muster, Max Moritz" has 18
    // characters and is followed by 22 blanks up to the 40 places of the name.
    QTest::newRow("Steuerzeichen im Geschlecht") << Aenderung([](Fixtur& f) {
      f.schwimmer[1].Vorname = "Max\tMoritz";
      f.schwimmer[1].Geschlecht = '\n';
    }) << QByteArray("PNMELDUNG: Muster, Max Moritz" + QByteArray(22, ' ') + ";         123456;  ; 1995; ;\r\n")
                                                 << QByteArray("\t");
  }
  void Sonderfaelle() {
    QFETCH(Aenderung, aenderung);
    QFETCH(QByteArray, enthalten);
    QFETCH(QByteArray, fehlt);
    Fixtur f;
    aenderung(f);
    const QByteArray datei = Schreibe(f);
    // Prints the whole file when the expected piece is missing, since QVERIFY would report no more
    // than the expression.
    if (!datei.contains(enthalten)) qWarning().noquote() << QString::fromLatin1(datei);
    QVERIFY(datei.contains(enthalten));
    if (!fehlt.isEmpty()) QVERIFY(!datei.contains(fehlt));
    QVERIFY(datei.endsWith("\r\nDATEIENDE\r\n"));
  }

  // The error names the file that holds the fault, and the entry file that was
  // being written is not there under its name (no file without its DATEIENDE).
  void Fehler_data() {
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("grund");
    // The team's entry points to place 9 of the event list, but the fixture has three events. The
    // message counts records from 0, so "Satz 1" is the fixture's staffeln[1].
    QTest::newRow("WkIndex hinter WkTitel") << Aenderung([](Fixtur& f) {
      f.staffeln[1].Meldungen[1] = {9, " 1:00,00"};
    }) << "SMeldung.Dat"
                                            << "Satz 1 nennt den Wettkampf an Stelle 9, es gibt aber nur 3 Wettkämpfe.";
    // Nothing is changed in the fixture here: the file exists only once the fixture has been
    // written, so the test itself removes it, by the name in the second column.
    QTest::newRow("WkTitel.Dat fehlt") << Aenderung([](Fixtur&) {}) << "WkTitel.Dat"
                                       << "Die Datei ist nicht vorhanden.";
  }
  void Fehler() {
    QFETCH(Aenderung, aenderung);
    QFETCH(QString, datei);
    QFETCH(QString, grund);
    Fixtur f;
    aenderung(f);
    Exportdaten d = f.Schreibe();
    const QString alt = d.Exportordner + "/" + d.Exportname + ".DSV";
    if (datei == "WkTitel.Dat") QFile::remove(d.Wettkampf().Pfade().Wettkampf);
    // Reads the model again, because the one from f.Schreibe() was made before the file was
    // removed.
    LiesNeu(d);
    try {
      SchreibeLose(SchreibeDsvDatei, d);
      QFAIL("no error");
    } catch (const DateiFehler& e) {
      QVERIFY2(e.Datei().endsWith("/" + datei), qPrintable(e.Datei()));
      QCOMPARE(e.Grund('D'), grund);
    }
    // Hidden files are listed too, so a half-written file left under another name would also be
    // found.
    QCOMPARE(QDir(d.Exportordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFileInfo::exists(alt));
  }
};

QEL_KERNTEST_MAIN(TestDsvDatei)
#include "test_dsvdatei.moc"
