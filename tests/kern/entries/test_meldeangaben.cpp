// A slot's memo lines and its time field's text.
#include <QTest>

#include "Testumgebung.h"

#include "kern/entries/Meldeangaben.h"

namespace {

// An event with fixed names, date and section; sex and years vary by row. The German and French
// names have blanks at their ends, which the memo must not show: "  100 m Freistil " comes out as
// "100 m Freistil".
TWettkampf Wettkampf(char geschlecht, const QString& von, const QString& bis) {
  TWettkampf w;
  w.WkNr = QStringLiteral("7");
  w.BezeichnungD = QStringLiteral("  100 m Freistil ");
  w.BezeichnungE = QStringLiteral("100 m freestyle");
  w.BezeichnungF = QStringLiteral("100 m nage libre ");
  w.Abschnitt = 3;
  w.Datum = QStringLiteral("12.05.2007");
  w.Geschlecht = geschlecht;
  w.JahrgangVon = von;
  w.JahrgangBis = bis;
  return w;
}

}  // namespace

class TestMeldeangaben : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the memo's three lines: the name in the chosen language, sex with years, and
  // date with section and fee.
  void memo_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<bool>("einzel");
    QTest::addColumn<char>("geschlecht");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<double>("geld");
    QTest::addColumn<QStringList>("zeilen");
    // These stand in for a missing bound: the first as the lower year, the second as the upper
    // one.
    const QString ua = QStringLiteral("u.ä."), uj = QStringLiteral("u.j.");
    // Only the lower bound is a year, which reads as "1990 und jünger"; the next row has only the
    // upper one and reads as "and older".
    QTest::newRow("D jünger") << 'D' << true << 'M' << "1990" << uj << 2.5
                              << QStringList{"100 m Freistil", "männlich\t\t1990 und jünger",
                                             "12.05.2007, 3\t2,50 Euro"};
    QTest::newRow("E älter") << 'E' << true << 'W' << ua << "1995" << 2.5
                             << QStringList{"100 m freestyle", "female\t\t1995 and older", "12.05.2007, 3\t2.50 Euro"};
    // With both bounds open the years become one phrase. The fee is rounded to two places,
    // 12345.678 to 12345,68, with no separator for thousands; the decimal sign is a comma here and
    // a point in English.
    QTest::newRow("F alle") << 'F' << true << 'X' << ua << uj << 12345.678
                            << QStringList{"100 m nage libre", "mixed\t\ttouts les annuels",
                                           "12.05.2007, 3\t12345,68 Euro"};
    // A fee of zero is still printed, so the third line keeps its form.
    QTest::newRow("D von bis, kein Geld")
        << 'D' << true << 'W' << "1990"
        << "1995" << 0.0 << QStringList{"100 m Freistil", "weiblich\t\t1990 - 1995", "12.05.2007, 3\t0,00 Euro"};
    QTest::newRow("E alle") << 'E' << true << 'M' << ua << uj << 3.0
                            << QStringList{"100 m freestyle", "male\t\tall years", "12.05.2007, 3\t3.00 Euro"};
    QTest::newRow("F älter jünger") << 'F' << true << 'M' << "1990" << uj << 3.0
                                    << QStringList{"100 m nage libre", "masculin\t\t1990 et plus jeune",
                                                   "12.05.2007, 3\t3,00 Euro"};
    // A team's memo leaves the years out even where the event has both, and the small letter 'm'
    // counts like 'M'.
    QTest::newRow("Staffel D") << 'D' << false << 'm' << "1990"
                               << "1995" << 8.0
                               << QStringList{"100 m Freistil", "männlich", "12.05.2007, 3\t8,00 Euro"};
    QTest::newRow("Staffel F") << 'F' << false << 'w' << ua << uj << 8.0
                               << QStringList{"100 m nage libre", "féminin", "12.05.2007, 3\t8,00 Euro"};
    QTest::newRow("Staffel E gemischt") << 'E' << false << 'x' << ua << uj << 8.0
                                        << QStringList{"100 m freestyle", "mixed", "12.05.2007, 3\t8.00 Euro"};
    // A letter the event file should not hold: the event is offered to both sexes.
    QTest::newRow("unbekannter Buchstabe")
        << 'D' << true << 'Z' << ua << uj << 1.0
        << QStringList{"100 m Freistil", "mixed\t\talle Jahrgänge", "12.05.2007, 3\t1,00 Euro"};
  }

  void memo() {
    QFETCH(char, sprache);
    QFETCH(bool, einzel);
    QFETCH(char, geschlecht);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(double, geld);
    QFETCH(QStringList, zeilen);
    QCOMPARE(Meldeangaben(Wettkampf(geschlecht, von, bis), geld, einzel, sprache), zeilen);
  }

  // The date and ", " share 12 places: a longer date than the file's ten characters is cut.
  void datumUndKommaZwoelfZeichen() {
    TWettkampf w = Wettkampf('M', QStringLiteral("u.ä."), QStringLiteral("u.j."));
    // Twelve characters, so the date fills all the places and ", " is cut off whole: the section
    // 12 follows the "x" directly. A date of ten characters leaves just enough room for ", ".
    w.Datum = QStringLiteral("Sa 12.05.07x");
    w.Abschnitt = 12;
    QCOMPARE(Meldeangaben(w, 2.5, true, 'D').at(2), QStringLiteral("Sa 12.05.07x12\t2,50 Euro"));
  }

  void slot_data() {
    QTest::addColumn<bool>("mitStunden");
    QTest::addColumn<bool>("mitWettkampf");
    QTest::addColumn<QString>("meldezeit");
    QTest::addColumn<QString>("zeittext");
    // A slot without an event shows the zero time even though a time is stored in it.
    QTest::newRow("leer") << false << false << " 1:23,45"
                          << " 0:00,00";
    // With hours the stored time keeps its eight characters by packing the hour into one letter,
    // counted from '@' as 0: 'A' is 1 and 'J' is 10. "J0203,45" is therefore shown as
    // "10:02:03,45".
    QTest::newRow("leer mit Stunden") << true << false << "A0203,45"
                                      << " 0:00:00,00";
    QTest::newRow("benutzt") << false << true << " 1:23,45"
                             << " 1:23,45";
    QTest::newRow("benutzt mit Stunden") << true << true << "J0203,45"
                                         << "10:02:03,45";
  }

  void slot() {
    QFETCH(bool, mitStunden);
    QFETCH(bool, mitWettkampf);
    QFETCH(QString, meldezeit);
    QFETCH(QString, zeittext);
    const TWettkampf w = Wettkampf('M', QStringLiteral("u.ä."), QStringLiteral("u.j."));
    // The index is 7 in each row; whether the slot counts as used follows from the event pointer,
    // not from the index.
    const Slotanzeige a = ZeigeSlot({7, meldezeit}, mitWettkampf ? &w : nullptr, 2.5, true, 'D', mitStunden);
    QCOMPARE(a.Benutzt, mitWettkampf);
    QCOMPARE(a.Zeittext, zeittext);
    QCOMPARE(a.Memo.size(), mitWettkampf ? 3 : 0);
  }

  // A limit of 0 means none, and the slots then run from 1 to 20 and round again.
  void naechsterSlot_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("meldezahl");
    QTest::addColumn<int>("naechster");
    QTest::newRow("1 weiter") << 1 << 0 << 2;
    QTest::newRow("20 zu 1") << 20 << 0 << 1;
    // At the limit the next slot is 1, while 4 with the same limit still goes on to 5.
    QTest::newRow("Grenze 5") << 5 << 5 << 1;
    QTest::newRow("vor der Grenze") << 4 << 5 << 5;
    // With a single slot allowed, the slot is its own successor.
    QTest::newRow("Grenze 1") << 1 << 1 << 1;
    QTest::newRow("Grenze 20") << 19 << 20 << 20;
    // There are 20 slots however high the limit is, so 255 must not lead to slot 21.
    QTest::newRow("Grenze ueber 20") << 20 << 255 << 1;
  }

  void naechsterSlot() {
    QFETCH(int, slot);
    QFETCH(int, meldezahl);
    // QTEST compares with the column of the given name in the current row.
    QTEST(NaechsterSlot(slot, meldezahl), "naechster");
  }
};

QEL_KERNTEST_MAIN(TestMeldeangaben)
#include "test_meldeangaben.moc"
