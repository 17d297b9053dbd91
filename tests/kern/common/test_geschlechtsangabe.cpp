// The sex byte of the records in each of its forms: selector item, word, letter.
#include <QTest>

#include "Testumgebung.h"

#include "kern/common/Geschlechtsangabe.h"

// Upper-case bytes belong to swimmers, teams and individual events, lower-case ones to relay
// events. The tests follow a byte to its selector item and back, and check which item an event
// asks for.
class TestGeschlechtsangabe : public QObject {
  Q_OBJECT

 private slots:
  void formen_data() {
    QTest::addColumn<char>("byte");
    QTest::addColumn<QString>("woerter");     // D|E|F
    QTest::addColumn<QString>("buchstaben");  // formats 5, 7, 8
    QTest::addColumn<int>("schwimmer");       // the selector items
    QTest::addColumn<int>("team");
    // -2 says that the event is of the other kind, -1 that no item of the selector fits. So 'X'
    // gives -1 for a swimmer, whose selector has no mixed item, and -2 for a team, as it is no
    // relay byte.
    QTest::addColumn<int>("einzelGefordert");  // what an event of the byte asks for
    QTest::addColumn<int>("staffelGefordert");
    QTest::newRow("M") << 'M' << "männlich|male|masculin"
                       << "MMM" << 0 << 0 << 0 << -2;
    QTest::newRow("W") << 'W' << "weiblich|female|féminin"
                       << "WWW" << 1 << 1 << 1 << -2;
    QTest::newRow("X") << 'X' << "mixed|mixed|mixed"
                       << "XXX" << -1 << 2 << -1 << -2;
    // A team is stored with 'M', so 'm' has no selector item of its own. As a relay event it still
    // asks for item 0, the one of 'M'.
    QTest::newRow("relay m") << 'm' << "männlich|male|masculin"
                             << "MMM" << -1 << -1 << -2 << 0;
    QTest::newRow("relay w") << 'w' << "weiblich|female|féminin"
                             << "WWW" << -1 << -1 << -2 << 1;
    QTest::newRow("relay x") << 'x' << "mixed|mixed|mixed"
                             << "XXX" << -1 << -1 << -2 << 2;
    // The letter depends on the format: 7 writes X where 5 and 8 write D. The item is 2 for a
    // swimmer but 3 for a team, where mixed already takes 2.
    QTest::newRow("diverse") << 'D' << "divers|diverse|divers"
                             << "DXD" << 2 << 3 << 2 << -2;
    QTest::newRow("relay d") << 'd' << "divers|diverse|divers"
                             << "DXD" << -1 << -1 << -2 << 3;
    // The word falls back to mixed, while the letter passes the byte on unchanged.
    QTest::newRow("unknown byte") << 'Q' << "mixed|mixed|mixed"
                                  << "QQQ" << -1 << -1 << -1 << -1;
    // Three null characters, not an empty text: each format still gives one character, and the
    // comparison includes the length.
    QTest::newRow("none") << '\0' << "mixed|mixed|mixed" << QString(3, QChar()) << -1 << -1 << -1 << -1;
  }
  void formen() {
    QFETCH(char, byte);
    QFETCH(QString, woerter);
    QFETCH(QString, buchstaben);
    QFETCH(int, schwimmer);
    QFETCH(int, team);
    QFETCH(int, einzelGefordert);
    QFETCH(int, staffelGefordert);
    const Geschlechtsangabe g(byte);
    QCOMPARE(QStringList({g.Wort('D'), g.Wort('E'), g.Wort('F')}).join('|'), woerter);
    // The first letter is made a QString so that the plus signs join text and do not add character
    // values.
    QCOMPARE(QString(g.Buchstabe(5)) + g.Buchstabe(7) + g.Buchstabe(8), buchstaben);
    QCOMPARE(g.Index(true), schwimmer);
    QCOMPARE(g.Index(false), team);
    QCOMPARE(g.GeforderterIndex(true), einzelGefordert);
    QCOMPARE(g.GeforderterIndex(false), staffelGefordert);
    // Only a byte with an item can make the way back. For 'm' the item is -1, from which AusIndex
    // makes '\0'.
    if (schwimmer >= 0) QCOMPARE(Geschlechtsangabe::AusIndex(schwimmer, true).Byte(), byte);
    if (team >= 0) QCOMPARE(Geschlechtsangabe::AusIndex(team, false).Byte(), byte);
  }

  void auswahl_data() {
    QTest::addColumn<bool>("einzeln");
    QTest::addColumn<char>("sprache");
    QTest::addColumn<bool>("divers");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("swimmer D") << true << 'D' << false << QStringList{" männlich", " weiblich"};
    QTest::newRow("team E") << false << 'E' << false << QStringList{" male", " female", " mixed"};
    QTest::newRow("team F") << false << 'F' << false << QStringList{" masculin", " féminin", " mixed"};
    // The diverse item comes last, so the items before it keep their positions whether it is
    // offered or not.
    QTest::newRow("diverse swimmer D") << true << 'D' << true << QStringList{" männlich", " weiblich", " divers"};
    QTest::newRow("diverse swimmer E") << true << 'E' << true << QStringList{" male", " female", " diverse"};
    QTest::newRow("diverse team F") << false << 'F' << true
                                    << QStringList{" masculin", " féminin", " mixed", " divers"};
  }
  void auswahl() {
    QFETCH(bool, einzeln);
    QFETCH(char, sprache);
    QFETCH(bool, divers);
    QFETCH(QStringList, items);
    const QStringList auswahl = Geschlechtsangabe::Auswahl(einzeln, sprache, divers);
    QCOMPARE(auswahl, items);
    // each item is the word of the byte it stores
    for (int i = 0; i < auswahl.size(); ++i)
      QCOMPARE(QLatin1Char(' ') + Geschlechtsangabe::AusIndex(i, einzeln).Wort(sprache), auswahl[i]);
    // The longest list is taken whatever the row says, because AusIndex is not told whether the
    // diverse item was shown. The first index past it, 3 for a swimmer and 4 for a team, must give
    // no byte.
    QCOMPARE(
        Geschlechtsangabe::AusIndex(int(Geschlechtsangabe::Auswahl(einzeln, sprache, true).size()), einzeln).Byte(),
        '\0');
    // -1 is what a combo box reports when nothing is selected.
    QCOMPARE(Geschlechtsangabe::AusIndex(-1, einzeln).Byte(), '\0');
  }

  void ausWort_data() {
    QTest::addColumn<QString>("wort");
    QTest::addColumn<char>("byte");
    QTest::newRow("M") << "M" << 'M';
    // Case does not matter in the input, and the result is the upper-case byte of a swimmer, not
    // the relay byte 'w'.
    QTest::newRow("w") << "w" << 'W';
    // F is read as the first letter of female, femme or féminin, although the stored byte is 'W'.
    QTest::newRow("F is female") << "F" << 'W';
    QTest::newRow("Männlich") << "Männlich" << 'M';
    QTest::newRow("blanks around") << "  female " << 'W';
    QTest::newRow("homme") << "HOMME" << 'M';
    QTest::newRow("femme") << "femme" << 'W';
    // A swimmer cannot be mixed, so word and letter give '\0', the same answer as an empty text.
    QTest::newRow("mixed is no swimmer's") << "mixed" << '\0';
    QTest::newRow("X") << "X" << '\0';
    QTest::newRow("empty") << "" << '\0';
  }
  void ausWort() {
    QFETCH(QString, wort);
    QFETCH(char, byte);
    QCOMPARE(Geschlechtsangabe::AusWort(wort).Byte(), byte);
  }
};

QEL_KERNTEST_MAIN(TestGeschlechtsangabe)
#include "test_geschlechtsangabe.moc"
