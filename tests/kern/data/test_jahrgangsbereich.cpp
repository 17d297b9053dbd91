// The years of birth an event admits: stored texts, bounds as compared, words.
#include <QTest>

#include "Testumgebung.h"

#include "kern/data/Jahrgangsbereich.h"

// Checks the range of birth years of an event, from its stored bounds to the values used for
// comparing and the words shown in three languages. The bounds are texts, and either may be an
// open marker, "u.ä." below or "u.j." above. A range can be made from an event record, from free
// text, from two texts or from optional numbers, and the tests cover each way. They agree on the
// same pair of stored texts, which is what most expectations name.
class TestJahrgangsbereich : public QObject {
  Q_OBJECT

 private slots:
  void bereich_data() {
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("vonWert");
    QTest::addColumn<QString>("bisWert");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("e");
    QTest::addColumn<QString>("f");
    // For comparing, an open lower bound counts as 1900 and an open upper one as 2100, so a range
    // has two usable values even when nothing was entered.
    QTest::newRow("open") << "u.ä."
                          << "u.j."
                          << "1900"
                          << "2100"
                          << "alle Jahrgänge"
                          << "all years"
                          << "touts les annuels";
    // Only the lower bound is open, so the words name the upper year: born in 1995 or earlier,
    // which is "and older". An open upper bound turns this round and names the lower year as the
    // youngest side's start.
    QTest::newRow("and older") << "u.ä."
                               << "1995"
                               << "1900"
                               << "1995"
                               << "1995 und älter"
                               << "1995 and older"
                               << "1995 et plus vieux";
    QTest::newRow("and younger") << "1990"
                                 << "u.j."
                                 << "1990"
                                 << "2100"
                                 << "1990 und jünger"
                                 << "1990 and younger"
                                 << "1990 et plus jeune";
    QTest::newRow("years") << "2009"
                           << "2012"
                           << "2009"
                           << "2012"
                           << "2009 - 2012"
                           << "2009 - 2012"
                           << "2009 - 2012";
    // only the exact markers are open: "u.j." below is a text that sorts after every year
    QTest::newRow("markers swapped") << "u.j."
                                     << "u.ä."
                                     << "u.j."
                                     << "u.ä."
                                     << "u.j. - u.ä."
                                     << "u.j. - u.ä."
                                     << "u.j. - u.ä.";
  }
  void bereich() {
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QString, vonWert);
    QFETCH(QString, bisWert);
    QFETCH(QString, d);
    QFETCH(QString, e);
    QFETCH(QString, f);
    // Only the two year fields matter for the range, so the rest of the record is left as it is
    // constructed.
    TWettkampf w;
    w.JahrgangVon = von;
    w.JahrgangBis = bis;
    const Jahrgangsbereich b = Jahrgangsbereich::Von(w);
    QCOMPARE(b.VonWert(), vonWert);
    QCOMPARE(b.BisWert(), bisWert);
    QCOMPARE(b.Text('D'), d);
    QCOMPARE(b.Text('E'), e);
    QCOMPARE(b.Text('F'), f);
  }

  // What Text() writes reads back, and so do the ways people write a class's years.
  void aus_text_data() {
    // An empty "von" in a row means that the text must not give a range. The other rows name the
    // bounds as stored, with the markers for an open side.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::newRow("all years") << "alle Jahrgänge"
                               << "u.ä."
                               << "u.j.";
    QTest::newRow("and older") << "1995 und älter"
                               << "u.ä."
                               << "1995";
    QTest::newRow("and younger") << "1990 und jünger"
                                 << "1990"
                                 << "u.j.";
    // The abbreviation "u." is understood like "und", and the "JG" before the year does not
    // disturb the reading.
    QTest::newRow("u. jünger") << "JG 2010 u. jünger"
                               << "2010"
                               << "u.j.";
    QTest::newRow("u. älter") << "JG 2010 u. älter"
                              << "u.ä."
                              << "2010";
    QTest::newRow("years") << "2009 - 2012"
                           << "2009"
                           << "2012";
    QTest::newRow("slash") << "2009/2010"
                           << "2009"
                           << "2010";
    // Two years are put in ascending order, so the lower bound never ends up above the upper one
    // in this reading: 2012 - 2009 gives 2009 to 2012.
    QTest::newRow("years in reverse") << "2012 - 2009"
                                      << "2009"
                                      << "2012";
    // A single year without a word for an open side is both bounds, so it admits just that year.
    QTest::newRow("one year") << "Jahrgang 2012"
                              << "2012"
                              << "2012";
    QTest::newRow("none") << "Kinder"
                          << ""
                          << "";
    // More than two years do not say which are the bounds, so no range is guessed from the first
    // and last.
    QTest::newRow("three years") << "2008, 2009, 2010"
                                 << ""
                                 << "";
    // The two words would open opposite sides of the same year, and such a contradiction gives no
    // range.
    QTest::newRow("both words") << "2010 u. jünger und älter"
                                << ""
                                << "";
  }
  void aus_text() {
    QFETCH(QString, text);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    const std::optional<Jahrgangsbereich> b = Jahrgangsbereich::AusText(text);
    QCOMPARE(b.has_value(), !von.isEmpty());
    // The rows without a range end here, as the optional must not be dereferenced when it is
    // empty.
    if (!b) return;
    QCOMPARE(b->VonText(), von);
    QCOMPARE(b->BisText(), bis);
  }

  void umfasst_data() {
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("jahrgang");
    QTest::addColumn<bool>("drin");
    // Both bounds belong to the range: for 2009 to 2012 these two years are in, 2008 and 2013 are
    // out.
    QTest::newRow("first year") << "2009"
                                << "2012"
                                << "2009" << true;
    QTest::newRow("last year") << "2009"
                               << "2012"
                               << "2012" << true;
    QTest::newRow("a year before") << "2009"
                                   << "2012"
                                   << "2008" << false;
    QTest::newRow("a year after") << "2009"
                                  << "2012"
                                  << "2013" << false;
    // The open side compares as 1900, and the bound itself is included, so 1900 is still admitted.
    QTest::newRow("1900 and older") << "u.ä."
                                    << "1995"
                                    << "1900" << true;
    QTest::newRow("1996 not older") << "u.ä."
                                    << "1995"
                                    << "1996" << false;
    // The open upper side compares as 2100, so 2026 lies within 1990 to 2100.
    QTest::newRow("2026 younger") << "1990"
                                  << "u.j."
                                  << "2026" << true;
    QTest::newRow("1989 not younger") << "1990"
                                      << "u.j."
                                      << "1989" << false;
  }
  void umfasst() {
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QString, jahrgang);
    QFETCH(bool, drin);
    // The range is built straight from the two stored texts, and the year to test is a text as
    // well.
    QCOMPARE(Jahrgangsbereich(von, bis).Umfasst(jahrgang), drin);
  }

  // The import's years as stored, by hand from the record layout.
  void ausJahren_data() {
    QTest::addColumn<int>("von");  // 0: open
    QTest::addColumn<int>("bis");
    QTest::addColumn<QString>("vonText");
    QTest::addColumn<QString>("bisText");
    QTest::newRow("open") << 0 << 0 << "u.ä."
                          << "u.j.";
    QTest::newRow("years") << 2010 << 2012 << "2010"
                           << "2012";
    // No lower year and 1946 as the upper one are stored as "u.ä." and "1946", which reads as 1946
    // and older.
    QTest::newRow("open below") << 0 << 1946 << "u.ä."
                                << "1946";
    QTest::newRow("open above") << 2014 << 0 << "2014"
                                << "u.j.";
  }
  void ausJahren() {
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QString, vonText);
    QFETCH(QString, bisText);
    // The table uses 0 for a missing year, and it must become an empty optional here, or AusJahren
    // would be handed the year 0.
    auto jahr = [](int j) { return j ? std::optional(j) : std::nullopt; };
    const Jahrgangsbereich b = Jahrgangsbereich::AusJahren(jahr(von), jahr(bis));
    QCOMPARE(b.VonText(), vonText);
    QCOMPARE(b.BisText(), bisText);
    // The two flags must agree with the side that was left out, independently of the texts checked
    // above.
    QCOMPARE(b.UntenOffen(), von == 0);
    QCOMPARE(b.ObenOffen(), bis == 0);
  }
};

QEL_KERNTEST_MAIN(TestJahrgangsbereich)
#include "test_jahrgangsbereich.moc"
