/*
 * Checks that a federation's code, its display text and its position in the selection list fit
 * together. Positions 0 to 18 hold the German entries in all three languages, 19 is a separator,
 * and the nations follow from 20 in an order that depends on the language. A position of a nation
 * therefore means something only together with the list it was taken from, which is why
 * CodeVonPosition is given that list.
 */
#include <QtTest>

#include "Testumgebung.h"

#include "kern/club/Verbaende.h"

class TestVerbaende : public QObject {
  Q_OBJECT
 private slots:
  void verbandText_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    // The number in brackets is the code plus one: #00 shows [01] and #98 shows [99].
    QTest::newRow("Baden") << "#00"
                           << "DSV - Baden [01]";
    QTest::newRow("Niedersachsen") << "#08"
                                   << "DSV - Niedersachsen [09]";
    // The code does not follow the list order: Nordrhein-Westfalen, code #16, sits at position 9
    // and pushes Rheinland, code #09, to 10.
    QTest::newRow("Rheinland after NRW in the list") << "#09"
                                                     << "DSV - Rheinland [10]";
    QTest::newRow("Thueringen") << "#15"
                                << "DSV - Thüringen [16]";
    QTest::newRow("NRW") << "#16"
                         << "DSV - Nordrhein-Westfalen [17]";
    QTest::newRow("Wuerttemberg") << "#17"
                                  << "DSV - Württemberg [18]";
    QTest::newRow("selection team") << "#98"
                                    << "Auswahlmannschaft DSV, LGrp. etc. [99]";
    QTest::newRow("nation") << "AUT"
                            << "FINA-Code:  \"AUT\"";
    // A nation's text is built from the code itself, so it needs no entry in the list.
    QTest::newRow("unlisted nation") << "USA"
                                     << "FINA-Code:  \"USA\"";
    // An unknown number is shown as it is, without the plus one of the known codes.
    QTest::newRow("# outside the table") << "#42"
                                         << "DSV [42]";
  }
  void verbandText() {
    QFETCH(QString, code);
    QFETCH(QString, text);
    QCOMPARE(VerbandText(code), text);
  }

  // Every "#" code leads to the list position whose code it is, and back.
  void positionenUndCodes() {
    const QStringList liste = Verbaende::Liste('D');
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 98}) {
      // Codes 0 to 8 and 17 are their own positions, 9 to 15 move back by one, 16 goes to 9 and 98
      // to 18. So #12 gives 13 and #17 gives 17.
      const int erwartet = n <= 8 || n == 17 ? n : n <= 15 ? n + 1 : n == 16 ? 9 : 18;
      // The number is padded to two digits, 5 becoming "#05".
      const QString code = QStringLiteral("#%1").arg(n, 2, 10, QLatin1Char('0'));
      QCOMPARE(Verbaende::PositionVonCode(code), erwartet);
      QCOMPARE(Verbaende::CodeVonPosition(liste, erwartet), code);
    }
    QCOMPARE(Verbaende::PositionVonCode(QStringLiteral("#42")), -1);
    // The separator can be picked in the list but has no code, so the result is empty.
    QCOMPARE(Verbaende::CodeVonPosition(liste, 19), QString());
    QCOMPARE(Verbaende::CodeVonPosition(liste, 20), QStringLiteral("ALB"));
  }

  void listen_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QString>("erste");
    QTest::addColumn<QString>("lettland");
    QTest::addColumn<QString>("letzte");
    QTest::newRow("D") << 'D' << "Albanien   ( ALB )"
                       << "Lettland  ( LAT )"
                       << "Zypern   ( CYP )";
    QTest::newRow("E") << 'E' << "Albania   ( ALB )"
                       << "Latvia  ( LAT )"
                       << "Yugoslavia   ( YUG )";
    QTest::newRow("F") << 'F' << "Albanie   ( ALB )"
                       << "Lettonie  ( LAT )"
                       << "Yougoslavie   ( YUG )";
  }
  void listen() {
    QFETCH(char, sprache);
    QFETCH(QString, erste);
    QFETCH(QString, lettland);
    QFETCH(QString, letzte);
    const QStringList liste = Verbaende::Liste(sprache);
    // 19 German entries, the separator and 49 nations, at positions 20 to 68.
    QCOMPARE(liste.size(), 69);
    QCOMPARE(liste.at(9), QStringLiteral("DSV - Nordrhein-Westfalen"));
    QCOMPARE(liste.at(18), QStringLiteral("Auswahlmannschaft DSV, LGrp. etc."));
    QCOMPARE(liste.at(19), QStringLiteral("------------------------------"));
    QCOMPARE(liste.at(20), erste);
    // This entry has two blanks before the bracket where the first and last have three, and
    // contains compares the whole entry. Its position is left open because it varies with the
    // language.
    QVERIFY(liste.contains(lettland));
    QCOMPARE(liste.at(68), letzte);
  }
};

QEL_KERNTEST_MAIN(TestVerbaende)
#include "test_verbaende.moc"
