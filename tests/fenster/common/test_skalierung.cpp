/*
 * Checks how forms are enlarged by a fraction held in two globals: how it is chosen from the
 * screen size, and what it does to numbers, rectangles and a real window with nested widgets.
 * BerechneSkalierung has to fill the globals before Skaliere or SkaliereFormular is called.
 */
#include <QLabel>
#include <QtTest>

#include "Oberflaechentest.h"

#include "fenster/common/Skalierung.h"

class TestSkalierung : public Oberflaechentest {
  Q_OBJECT

 private slots:
  void Faktor_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("zaehler");
    QTest::addColumn<int>("nenner");
    QTest::newRow("640x480") << 640 << 480 << 640 << 640;
    QTest::newRow("800x600") << 800 << 600 << 800 << 640;
    QTest::newRow("1280x1024") << 1280 << 1024 << 1280 << 640;
    // The smaller ratio wins: 1920 / 640 is 3 but 1080 / 480 is 2.25, so the height decides here.
    QTest::newRow("1920x1080") << 1920 << 1080 << 1080 << 480;
  }
  void Faktor() {
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, zaehler);
    QFETCH(int, nenner);
    int z = 0, n = 0;
    BerechneSkalierung(breite, hoehe, z, n);
    QCOMPARE(z, zaehler);
    QCOMPARE(n, nenner);
  }

  void SchneidetAb() {
    BerechneSkalierung(800, 600, Programm::SkalierZaehler, Programm::SkalierNenner);
    QCOMPARE(Skaliere(13), 16);  // 16.25
    // Each number is cut on its own: 73 * 1.25 = 91.25 gives 91, and 49 * 1.25 = 61.25 gives 61.
    QCOMPARE(Skaliere(QRect(16, 88, 73, 49)), QRect(20, 110, 91, 61));
  }

  void Formular() {
    BerechneSkalierung(1920, 1080, Programm::SkalierZaehler, Programm::SkalierNenner);  // 2.25
    QWidget fenster;
    QFont f(QStringLiteral("Arial"), 8);
    fenster.setFont(f);
    fenster.setGeometry(10, 10, 404, 200);
    fenster.setFixedSize(404, 200);
    QWidget tafel(&fenster);
    tafel.setGeometry(5, 8, 395, 113);
    QLabel innen(&tafel);
    innen.setGeometry(8, 24, 54, 72);
    QLabel gross(&fenster);
    QFont g;
    g.setPixelSize(13);
    gross.setFont(g);
    SkaliereFormular(&fenster);
    // 395 * 2.25 = 888.75 gives 888, so the result is cut and not rounded.
    QCOMPARE(tafel.geometry(), QRect(11, 18, 888, 254));
    QCOMPARE(innen.geometry(), QRect(18, 54, 121, 162));
    QCOMPARE(fenster.size(), QSize(909, 450));
    // The fixed size has to grow too, or the old maximum of 404x200 would hold the window back.
    QCOMPARE(fenster.maximumSize(), QSize(909, 450));
    QCOMPARE(fenster.font().pointSize(), 18);
    QCOMPARE(innen.font().pointSize(), 18);  // follows the window's font
    QCOMPARE(gross.font().pixelSize(), 29);
    QVERIFY(!(fenster.windowFlags() & Qt::WindowCloseButtonHint));
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestSkalierung)
#include "test_skalierung.moc"
