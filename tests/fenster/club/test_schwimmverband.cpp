/*
 * Drives the dialog for the three-letter nation code and checks that it stays open until the field
 * holds three letters, then closes as accepted with the code in capitals. One dialog object goes
 * through the whole test, so each step builds on the text typed before it.
 */
#include <QtTest>

#include "kern/common/Sprache.h"
#include "Oberflaechentest.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fenster/club/TSchwimmverband.h"

class TestSchwimmverband : public Oberflaechentest {
  Q_OBJECT
 private slots:
  // Neither OK, Enter, Escape nor closing the window ends it before three letters.
  void schliesstNurMitDreiBuchstaben() {
    Programm::Sprache = 'D';
    TSchwimmverband d;
    d.Scalieren();
    QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(Kind<QLabel>(d, "Label1")->text(),
             QStringLiteral("Bitte geben Sie das 3-stellige Nationen-Kürzel der FINA an:"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The digit is dropped and the letters become capitals: "u1s" leaves "US", one letter short,
    // so OK, Return, Escape and close() must each leave the window open.
    QTest::keyClicks(Kind<QLineEdit>(d, "EditFina"), QStringLiteral("u1s"));
    Kind<QPushButton>(d, "SchalterOK")->click();
    QTest::keyClick(Kind<QLineEdit>(d, "EditFina"), Qt::Key_Return);
    QTest::keyClick(Kind<QLineEdit>(d, "EditFina"), Qt::Key_Escape);
    d.close();
    QVERIFY(d.isVisible());
    QCOMPARE(d.Kuerzel(), QStringLiteral("US"));
    QTest::keyClicks(Kind<QLineEdit>(d, "EditFina"), QStringLiteral("a"));
    Kind<QPushButton>(d, "SchalterOK")->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.Kuerzel(), QStringLiteral("USA"));
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestSchwimmverband)
#include "test_schwimmverband.moc"
