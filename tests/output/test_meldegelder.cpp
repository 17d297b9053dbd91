/*
 * Checks how the entry fees are counted and added up, and how amounts are turned into text. The
 * fee cases write a changed Fixtur to disk and call BerechneMeldegelder, which takes no argument
 * and works on the current program folder, so f.Schreibe() has to come first.
 */
#include <QtTest>

#include "Testumgebung.h"

#include "data/DateiFehler.h"
#include "Wettkampfordner.h"
#include "output/Meldegelder.h"

class TestMeldegelder : public QObject {
  Q_OBJECT

 private slots:
  void ZaehltUndSummiertInSlotreihenfolge() {
    Fixtur f;
    f.schwimmer.append(Schwimmer("Doppel", "Dora", "", "1990", 'W', {{1, " 1:00,00"}, {1, " 1:00,00"}}));
    f.schwimmer.append(VorlageEinzel(false));  // marked deleted: adds nothing
    f.Schreibe();
    const Meldegelder g = BerechneMeldegelder();
    QCOMPARE(g.AnzahlEinzelstarts, 4);  // the same event twice is two starts
    QCOMPARE(g.AnzahlStaffelstarts, 1);
    // Max's starts cost 5 and 10, Dora's two 5 each: 25 in all. With 20 flat and 12.50 for the
    // relay the total is 57.50.
    QCOMPARE(g.MeldegeldEinzel, 5.0 + 10.0 + 5.0 + 5.0);
    QCOMPARE(g.MeldegeldStaffel, 12.5);
    QCOMPARE(g.MeldegeldGesamt, 20.0 + 25.0 + 12.5);
  }

  void OhneMeldungenNurPauschale() {
    Fixtur f;
    f.schwimmer = {VorlageEinzel(false)};
    f.staffeln = {VorlageStaffel(false)};
    f.Schreibe();
    const Meldegelder g = BerechneMeldegelder();
    QCOMPARE(g.AnzahlEinzelstarts + g.AnzahlStaffelstarts, 0);
    QCOMPARE(g.MeldegeldEinzel + g.MeldegeldStaffel, 0.0);
    QCOMPARE(g.MeldegeldGesamt, 20.0);
  }

  void PauschaleNull() {
    Fixtur f;
    // Index 0 holds the flat fee; the fee of an event stands at the event's own position.
    f.gebuehren[0] = 0.0;
    f.Schreibe();
    const Meldegelder g = BerechneMeldegelder();
    QCOMPARE(g.MeldegeldGesamt, 27.5);
    // The flat fee is worked out as what remains of the total: 27.50 - 15.00 - 12.50.
    QCOMPARE(Betragstext(g.MeldegeldGesamt - g.MeldegeldEinzel - g.MeldegeldStaffel), QStringLiteral("      0.00"));
  }

  void WkIndexHinterDerGebuehrentabelle() {
    Fixtur f;
    f.gebuehren = {20.0, 5.0};  // event 3 has no fee record
    f.Schreibe();
    try {
      BerechneMeldegelder();
      QFAIL("no error");
    } catch (const DateiFehler& e) {
      // An entry without a fee record must not count as free of charge; the error names the fee
      // file.
      QCOMPARE(e.Datei(), Programm::Pfade.Meldegeld);
    }
  }

  void Betragstexte_data() {
    QTest::addColumn<double>("betrag");
    QTest::addColumn<QString>("formular");
    QTest::addColumn<QString>("deutsch");
    QTest::addColumn<QString>("englisch");
    QTest::newRow("47.5") << 47.5 << "     47.50" << "     47,50" << "     47.50";
    QTest::newRow("12") << 12.0 << "     12.00" << "     12,00" << "     12.00";
    QTest::newRow("null") << 0.0 << "      0.00" << "      0,00" << "      0.00";
    // Such a remainder can come from subtracting sums and must not print as "-0.00".
    QTest::newRow("Rest unter einem halben Cent") << -1e-12 << "      0.00" << "      0,00" << "      0.00";
    QTest::newRow("negativ") << -3.5 << "     -3.50" << "     -3,50" << "     -3.50";
    QTest::newRow("zehn Stellen") << 1234567.5 << "1234567.50" << "1234567,50" << "1234567.50";
    QTest::newRow("länger") << 12345678.0 << "12345678.00" << "12345678,00" << "12345678.00";
    // The summary cuts after 16 characters, here right behind the decimal sign; the form keeps all
    // 18.
    QTest::newRow("auf 16 gekürzt") << 123456789012345.0 << "123456789012345.00" << "123456789012345," << "123456789012345.";
  }
  void Betragstexte() {
    QFETCH(double, betrag);
    QFETCH(QString, formular);
    QFETCH(QString, deutsch);
    QFETCH(QString, englisch);
    QCOMPARE(Betragstext(betrag), formular);
    QCOMPARE(BetragstextZusammenfassung(betrag, 'D'), deutsch);
    // French uses the decimal comma as German does, so both share a column.
    QCOMPARE(BetragstextZusammenfassung(betrag, 'F'), deutsch);
    QCOMPARE(BetragstextZusammenfassung(betrag, 'E'), englisch);
  }
};

QEL_KERNTEST_MAIN(TestMeldegelder)
#include "test_meldegelder.moc"
