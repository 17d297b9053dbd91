// A club's federation code and what the formats make of it.
#include <QTest>

#include "Testumgebung.h"

#include "kern/common/Verbandscode.h"

// Checks how a federation code is classified and what numbers and texts are derived from it. A
// code beginning with '#' is a regional association with a table number, three capital letters are
// a nation, and other texts are neither. The second test builds codes from numbers and reads them
// back, so both directions must agree.
class TestVerbandscode : public QObject {
  Q_OBJECT

 private slots:
  void formen_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("landesverband");
    QTest::addColumn<bool>("nation");
    QTest::addColumn<int>("tabelle");  // -1: none
    QTest::addColumn<int>("lsv");
    QTest::addColumn<QString>("nationcode");
    QTest::newRow("first of the table") << "#00" << true << false << 0 << 1 << "GER";
    // The digits give table entry 17, and Lsv is one higher, 18, so that 0 stays free for codes
    // that are no regional association.
    QTest::newRow("Nordrhein-Westfalen") << "#17" << true << false << 17 << 18 << "GER";
    QTest::newRow("selection team") << "#98" << true << false << 98 << 99 << "GER";
    QTest::newRow("one digit") << "#5" << true << false << 5 << 6 << "GER";
    // The '#' alone makes it a regional association. Without digits there is no table number, yet
    // Lsv still gives 1, the same as for "#00".
    QTest::newRow("no digits") << "#ab" << true << false << -1 << 1 << "GER";
    QTest::newRow("nation") << "AUT" << false << true << -1 << 0 << "AUT";
    // Nation() hands back the text as it stands even when IstNation() is false, so its result
    // alone does not prove a valid nation.
    QTest::newRow("lower case") << "aut" << false << false << -1 << 0 << "aut";
    QTest::newRow("four letters") << "AUTX" << false << false << -1 << 0 << "AUTX";
    QTest::newRow("empty") << "" << false << false << -1 << 0 << "";
  }
  void formen() {
    QFETCH(QString, code);
    QFETCH(bool, landesverband);
    QFETCH(bool, nation);
    QFETCH(int, tabelle);
    QFETCH(int, lsv);
    QFETCH(QString, nationcode);
    const Verbandscode v(code);
    QCOMPARE(v.IstLandesverband(), landesverband);
    QCOMPARE(v.IstNation(), nation);
    QCOMPARE(v.Tabellennummer().value_or(-1), tabelle);
    QCOMPARE(v.Lsv(), lsv);
    QCOMPARE(v.Nation(), nationcode);
  }

  void landesverband_data() {
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("code");
    QTest::newRow("0") << 0 << "#00";
    // Numbers below 10 are padded to two digits when a code is written, though reading accepts
    // "#5" as well.
    QTest::newRow("9") << 9 << "#09";
    QTest::newRow("17") << 17 << "#17";
    QTest::newRow("98") << 98 << "#98";
  }
  void landesverband() {
    QFETCH(int, nummer);
    QFETCH(QString, code);
    const Verbandscode v = Verbandscode::Landesverband(nummer);
    QCOMPARE(v.Text(), code);
    QCOMPARE(v.Tabellennummer(), std::optional<int>(nummer));
    QCOMPARE(v.Lsv(), nummer + 1);
  }
};

QEL_KERNTEST_MAIN(TestVerbandscode)
#include "test_verbandscode.moc"
