// The time masks on a real line edit: digits only, and what text() gives back.
#include <QLineEdit>
#include <QTest>

#include "Oberflaechentest.h"

#include "kern/common/Zeiten.h"

class TestZeitmaske : public Oberflaechentest {
  Q_OBJECT

 private slots:
  void eingabe_data() {
    QTest::addColumn<bool>("mitStunden");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("vollstaendig");
    QTest::addColumn<QString>("zeittext");
    // The last two digits are hundredths and the two before them seconds, so "12345" is 1 minute
    // 23,45 with a blank in front. Without hours 5 or 6 digits are complete, with hours 7 or 8.
    QTest::newRow("kurz 5") << false << "12345"
                            << "12345" << true << " 1:23,45";
    QTest::newRow("kurz 6") << false << "123456"
                            << "123456" << true << "12:34,56";
    // Letters and separators are refused without using up a place, so the five digits close up.
    QTest::newRow("kurz Buchstaben") << false << "1a2:3,4-5"
                                     << "12345" << true << " 1:23,45";
    QTest::newRow("kurz zu viele") << false << "1234567"
                                   << "123456" << true << "12:34,56";
    QTest::newRow("kurz 4") << false << "1234"
                            << "1234" << false << "";
    QTest::newRow("lang 7") << true << "1234567"
                            << "1234567" << true << " 1:23:45,67";
    QTest::newRow("lang 8") << true << "11234567"
                            << "11234567" << true << "11:23:45,67";
    QTest::newRow("lang 6") << true << "123456"
                            << "123456" << false << "";
  }

  void eingabe() {
    QFETCH(bool, mitStunden);
    QFETCH(QString, getippt);
    QFETCH(QString, text);
    QFETCH(bool, vollstaendig);
    QFETCH(QString, zeittext);
    QLineEdit feld;
    feld.setInputMask(Zeitmaske(mitStunden));
    feld.show();
    feld.setFocus();
    // With a mask, typing fills the places from the cursor on, so it has to stand at the start.
    feld.setCursorPosition(0);
    QTest::keyClicks(&feld, getippt);
    QCOMPARE(feld.text(), text);
    QCOMPARE(feld.hasAcceptableInput(), vollstaendig);
    // Too few digits end the test here; they are not converted, and the row's empty time text goes
    // unused.
    if (!vollstaendig) return;
    // ZiffernZuZeit changes the string it is given, so it works on a copy of the field's text.
    QString t = feld.text();
    QVERIFY(ZiffernZuZeit(t, mitStunden));
    QCOMPARE(t, zeittext);
  }

  void leerePlaetzeZeigenUnterstrich() {
    QLineEdit feld;
    feld.setInputMask(Zeitmaske(false));
    // The empty places show only in displayText(); text() leaves them out.
    QCOMPARE(feld.displayText(), QStringLiteral("______"));
    QCOMPARE(feld.text(), QString());
  }

  // Entering a field puts the digits of its time into the mask.
  void ziffernInDieMaske() {
    QLineEdit feld;
    feld.setInputMask(Zeitmaske(true));
    // The leading blank and the separators go, which leaves seven digits for a mask that takes up
    // to eight; the zeros within the time must stay.
    QString t = QStringLiteral(" 1:02:03,45");
    ZeitZuZiffern(t, true);
    feld.setText(t);
    QCOMPARE(feld.text(), QStringLiteral("1020345"));
    QVERIFY(feld.hasAcceptableInput());
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestZeitmaske)
#include "test_zeitmaske.moc"
