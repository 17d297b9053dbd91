/*
 * Checks how officials are marked per section and deleted from their file: the placeholder's
 * bytes, the tab stop computed from two numbers, the mapping of list lines to flags, and a
 * deletion in a real folder. The first check carries the last one, which builds its expected file
 * from the same placeholder bytes.
 */
#include <QTest>

#include "Testumgebung.h"

#include "kern/officials/Abschnittsliste.h"
#include "kern/officials/Kampfrichterdatei.h"
#include "Wettkampfordner.h"

class TestKampfrichterdatei : public QObject {
  Q_OBJECT

 private slots:
  void platzhalterBytes() { QCOMPARE(PlatzhalterKampfrichter().zuBytes(), PlatzhalterBytes()); }

  void tabstopp_data() {
    QTest::addColumn<int>("zaehler");
    QTest::addColumn<int>("nenner");
    QTest::addColumn<int>("tabstopp");
    // The expected value is the product rounded to the nearest whole number, plus one: 95.98 gives
    // 96, then 97. The second factor is 65 * zaehler / nenner, as in 65 * 1080 / 480 = 146.25.
    QTest::newRow("640 x 480") << 640 << 640 << 66;
    QTest::newRow("800 x 600") << 800 << 640 << 72;     // 0.875 * 81.25 = 71.09
    QTest::newRow("1280 x 1024") << 1280 << 640 << 66;  // 0.5 * 130 = 65
    QTest::newRow("1920 x 1080") << 1080 << 480 << 97;  // 0.65625 * 146.25 = 95.98
  }
  void tabstopp() {
    QFETCH(int, zaehler);
    QFETCH(int, nenner);
    QFETCH(int, tabstopp);
    QCOMPARE(AbschnittsTabstopp(zaehler, nenner), tabstopp);
  }

  // Lines past 255 have no element to go into; element 0 never holds a section.
  void einsaetzeAusZeilen() {
    QList<bool> zeilen(300, true);
    const auto e = EinsaetzeAusZeilen(zeilen);
    QVERIFY(!e[0]);
    QVERIFY(std::all_of(e.begin() + 1, e.end(), [](bool b) { return b; }));
    const auto zwei = EinsaetzeAusZeilen({false, true});
    QVERIFY(!zwei[1] && zwei[2] && !zwei[3]);
  }

  // The deletion replaces the file in one step, also over a Kari.Neu left by a crash.
  void loeschenUeberAltlast() {
    Kampfrichterordner o({1}, {Kampfrichter("A", 1, {1}), Kampfrichter("B", 2, {1})});
    QFile alt(o.wettkampf.Pfade().KariNeu);
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write("Reste");
    alt.close();
    Kampfrichterdatei(o.wettkampf.Pfade().Kari, o.wettkampf.Pfade().KariNeu).Loesche(1);
    // The placeholder keeps its place in front, and B moves up to where A was.
    QCOMPARE(o.Kari(), PlatzhalterBytes() + Satzbytes("B", 2, {1}));
    QVERIFY(!QFile::exists(o.wettkampf.Pfade().KariNeu));
  }
};

QEL_KERNTEST_MAIN(TestKampfrichterdatei)
#include "test_kampfrichterdatei.moc"
