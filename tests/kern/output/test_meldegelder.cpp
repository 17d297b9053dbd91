/*
 * Checks the entry fees of a meet from the counting of starts to the printed amount. The fixture's
 * records go through BerechneMeldegelder, either written to files or held in memory, and both ways
 * must give the same numbers. Faulty event positions must be blamed on the right file. The text
 * functions are tested apart from this with amounts set by hand, so a formatting failure does not
 * point at the calculation.
 */
#include <QtTest>

#include "Testumgebung.h"

#include "kern/data/DateiFehler.h"
#include "kern/output/Meldegelder.h"
#include "Wettkampfordner.h"

class TestMeldegelder : public QObject {
  Q_OBJECT

 private slots:
  void ZaehltUndSummiertInSlotreihenfolge_data() {
    QTest::addColumn<bool>("imSpeicher");
    QTest::newRow("files") << false;
    QTest::newRow("model in memory") << true;
  }
  void ZaehltUndSummiertInSlotreihenfolge() {
    QFETCH(bool, imSpeicher);
    Fixtur f;
    // Both slots name event 1 at 5.00 each, on top of the fixture's own 5.00 + 10.00, so the
    // individual fees come to 25.00.
    f.schwimmer.append(Schwimmer("Doppel", "Dora", "", "1990", 'W', {{1, " 1:00,00"}, {1, " 1:00,00"}}));
    f.schwimmer.append(VorlageEinzel(false));  // marked deleted: adds nothing
    const Meldegelder g = BerechneMeldegelder(imSpeicher ? OhneDateien(f).Wettkampf() : f.Schreibe().Wettkampf());
    QCOMPARE(g.AnzahlEinzelstarts, 4);  // the same event twice is two starts
    QCOMPARE(g.AnzahlStaffelstarts, 1);
    QCOMPARE(g.MeldegeldEinzel, 5.0 + 10.0 + 5.0 + 5.0);
    QCOMPARE(g.MeldegeldStaffel, 12.5);
    // The total includes the flat fee of 20.00, which appears in neither of the two partial sums:
    // 20.00 + 25.00 + 12.50 = 57.50.
    QCOMPARE(g.MeldegeldGesamt, 20.0 + 25.0 + 12.5);
  }

  // With nothing but templates left there are no starts, yet the flat fee is still due.
  void OhneMeldungenNurPauschale() {
    Fixtur f;
    f.schwimmer = {VorlageEinzel(false)};
    f.staffeln = {VorlageStaffel(false)};
    const Meldegelder g = BerechneMeldegelder(f.Schreibe().Wettkampf());
    QCOMPARE(g.AnzahlEinzelstarts + g.AnzahlStaffelstarts, 0);
    QCOMPARE(g.MeldegeldEinzel + g.MeldegeldStaffel, 0.0);
    QCOMPARE(g.MeldegeldGesamt, 20.0);
  }

  void PauschaleNull() {
    Fixtur f;
    // Element 0 of the fees is the flat fee; the fees of the events follow from element 1, so an
    // event's position is also its index here.
    f.gebuehren[0] = 0.0;
    const Meldegelder g = BerechneMeldegelder(f.Schreibe().Wettkampf());
    QCOMPARE(g.MeldegeldGesamt, 27.5);
    // Taking both partial sums off the total gives back the flat fee: 27.50 - 15.00 - 12.50 =
    // 0.00.
    QCOMPARE(Betragstext(g.MeldegeldGesamt - g.MeldegeldEinzel - g.MeldegeldStaffel), QStringLiteral("      0.00"));
  }

  // The error names the file that holds the fault: the fee file when it is shorter
  // than the event file, the entry file and its record when the entry names an
  // event that does not exist (the fee file may well be long enough).
  void WkIndexHinterDerGebuehrentabelle_data() {
    QTest::addColumn<int>("wkIndex");
    QTest::addColumn<int>("gebuehren");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("grund");
    // Position 3 is a valid event, but two fee records reach only to position 1, since record 0
    // holds the flat fee.
    QTest::newRow("fee file too short")
        << 3 << 2 << "MeldGeld.Dat"
        << "Sie hat nur 2 Sätze und damit kein Meldegeld für den Wettkampf an Stelle 3.";
    // With 1000 fee records position 999 has a fee, so only the check against the event file can
    // catch this entry.
    QTest::newRow("no such event") << 999 << 1000 << "EMeldung.Dat"
                                   << "Satz 1 nennt den Wettkampf an Stelle 999, es gibt aber nur 3 Wettkämpfe.";
  }
  void WkIndexHinterDerGebuehrentabelle() {
    QFETCH(int, wkIndex);
    QFETCH(int, gebuehren);
    QFETCH(QString, datei);
    QFETCH(QString, grund);
    Fixtur f;
    // Shortens the list or fills it up with fees of 1.00, depending on the row.
    f.gebuehren.resize(gebuehren, 1.0);
    f.schwimmer[1].Meldungen[1].WkIndex = static_cast<qint16>(wkIndex);
    // Reading stays outside the try block: the model must load without an error, and only the
    // calculation may report the fault.
    const Wettkampfmodell modell = f.Schreibe().Wettkampf();
    try {
      BerechneMeldegelder(modell);
      // Reached only when nothing was thrown; without it a missing error would pass as success.
      QFAIL("no error");
    } catch (const DateiFehler& e) {
      QCOMPARE(QFileInfo(e.Datei()).fileName(), datei);
      QCOMPARE(e.Grund('D'), grund);
    }
  }

  void Betragstexte_data() {
    QTest::addColumn<double>("betrag");
    QTest::addColumn<QString>("formular");
    QTest::addColumn<QString>("deutsch");
    QTest::addColumn<QString>("englisch");
    QTest::newRow("47.5") << 47.5 << "     47.50"
                          << "     47,50"
                          << "     47.50";
    QTest::newRow("12") << 12.0 << "     12.00"
                        << "     12,00"
                        << "     12.00";
    QTest::newRow("null") << 0.0 << "      0.00"
                          << "      0,00"
                          << "      0.00";
    // Plain formatting to two decimals would keep the sign and print "-0.00"; a remainder left by
    // subtracting doubles must show as zero.
    QTest::newRow("Rest unter einem halben Cent") << -1e-12 << "      0.00"
                                                  << "      0,00"
                                                  << "      0.00";
    QTest::newRow("negativ") << -3.5 << "     -3.50"
                             << "     -3,50"
                             << "     -3.50";
    QTest::newRow("zehn Stellen") << 1234567.5 << "1234567.50"
                                  << "1234567,50"
                                  << "1234567.50";
    // Ten characters are a minimum width, not a limit: an amount of eleven is printed whole.
    QTest::newRow("länger") << 12345678.0 << "12345678.00"
                            << "12345678,00"
                            << "12345678.00";
    // Only the summary's text is cut, to 16 characters: 15 digits and the separator remain and the
    // cents are lost. The form's text keeps all 18.
    QTest::newRow("auf 16 gekürzt") << 123456789012345.0 << "123456789012345.00"
                                    << "123456789012345,"
                                    << "123456789012345.";
  }
  void Betragstexte() {
    QFETCH(double, betrag);
    QFETCH(QString, formular);
    QFETCH(QString, deutsch);
    QFETCH(QString, englisch);
    QCOMPARE(Betragstext(betrag), formular);
    QCOMPARE(BetragstextZusammenfassung(betrag, 'D'), deutsch);
    // French shares the decimal comma with German; English has the point.
    QCOMPARE(BetragstextZusammenfassung(betrag, 'F'), deutsch);
    QCOMPARE(BetragstextZusammenfassung(betrag, 'E'), englisch);
  }

  // The amount stands right-aligned in its ten-character field, so part of the blanks after the
  // colon are its padding. The lines are compared literally, blank ones included.
  void Zusammenfassung_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("D") << 'D'
                       << QStringList{
                              "Die Meldedatei wird erstellt für", "", "29 Einzelmeldungen", "3 Staffelmeldungen", "",
                              "Meldegeld:       207,50 Euro"};
    QTest::newRow("E") << 'E' << QStringList{"The Entering-File will be created for",
                                             "",
                                             "29 individual entries",
                                             "3 relay-entries",
                                             "",
                                             "Entering-Fee:       207.50 Euro"};
    QTest::newRow("F") << 'F' << QStringList{"le fichier des inscriptions est aménaget pour",
                                             "",
                                             "29 inscriptions particulaires",
                                             "3 inscriptions des relais",
                                             "",
                                             "Droits d'annonces:       207,50 Euro"};
    QTest::newRow("none chosen: English")
        << '\0'
        << QStringList{"The Entering-File will be created for", "", "29 individual entries", "3 relay-entries", "",
                       "Entering-Fee:       207.50 Euro"};
  }
  void Zusammenfassung() {
    QFETCH(char, sprache);
    QFETCH(QStringList, zeilen);
    // Filled by hand, without a fixture: the total is shown as given and need not match any
    // partial sums.
    Meldegelder g;
    g.AnzahlEinzelstarts = 29;
    g.AnzahlStaffelstarts = 3;
    g.MeldegeldGesamt = 207.5;
    // The leading :: is needed because this test method has the same name and would hide the free
    // function.
    QCOMPARE(::Zusammenfassung(g, sprache), zeilen);
  }
};

QEL_KERNTEST_MAIN(TestMeldegelder)
#include "test_meldegelder.moc"
