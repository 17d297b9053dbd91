// A swim time read from each of its forms and written in each.
#include <QTest>

#include "Testumgebung.h"

#include "kern/common/Schwimmzeit.h"

namespace {
// Checks that one swim time, held as a count of hundredths, comes out the same whichever text it
// is read from and is written correctly in each target form. Two tests go from text or stored
// record to hundredths. A third goes from hundredths to the written forms and reads most of them
// back through AusText, so parser and writers are held to each other. The last compares times that
// were read from different forms. Rows that must be refused expect this constant, since no listed
// time is negative.
constexpr qint64 Keine = -1;  // the text is no time
}

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table
// for the slot of the same name without the ending. The column names there must match the QFETCH
// variables exactly, because they are looked up by name at run time.
class TestSchwimmzeit : public QObject {
  Q_OBJECT

 private slots:
  void ausText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("hundertstel");
    // 1 minute is 6000, 23 seconds are 2300, plus 45 gives 8345. The leading blank stands for a
    // missing tens digit of the minutes.
    QTest::newRow("field") << " 1:23,45" << qint64(8345);
    QTest::newRow("below 1:15") << " 1:14,99" << qint64(7499);
    QTest::newRow("1:15") << " 1:15,00" << qint64(7500);
    QTest::newRow("last without hours") << "59:59,99" << qint64(359999);
    QTest::newRow("one hour") << " 1:00:00,00" << qint64(360000);
    // Without an hours group the minutes may pass 59: 75 * 6000 + 3000 = 453000, the same value as
    // the next row writes with an hour.
    QTest::newRow("an hour in minutes") << "75:30,00" << qint64(453000);
    QTest::newRow("federation's form") << "01:15:30,00" << qint64(453000);
    QTest::newRow("federation's zero") << "00:00:00,00" << qint64(0);
    QTest::newRow("field's zero") << " 0:00,00" << qint64(0);
    QTest::newRow("99 minutes") << "99:59,99" << qint64(599999);
    QTest::newRow("blanks behind") << "1:23,45  " << qint64(8345);
    QTest::newRow("75 seconds") << " 1:75,00" << Keine;
    QTest::newRow("60 seconds") << " 0:60,00" << Keine;
    // Once an hours group is present the minutes must stay below 60, although 60 and more are fine
    // without one.
    QTest::newRow("60 minutes behind hours") << " 1:60:00,00" << Keine;
    QTest::newRow("three digits of minutes") << "123:00,00" << Keine;
    QTest::newRow("one digit of seconds") << " 1:2,45" << Keine;
    QTest::newRow("one digit of hundredths") << " 1:23,4" << Keine;
    QTest::newRow("point for comma") << " 1:23.45" << Keine;
    // A blank is accepted before or behind the time, never in place of a digit inside it.
    QTest::newRow("blank inside") << " 1: 3,45" << Keine;
    QTest::newRow("seconds alone") << "23,45" << Keine;
    QTest::newRow("four groups") << "1:02:03:04,00" << Keine;
    QTest::newRow("letter behind") << " 1:23,45x" << Keine;
    QTest::newRow("empty") << "" << Keine;
    QTest::newRow("blank record") << "        " << Keine;
  }
  void ausText() {
    QFETCH(QString, text);
    QFETCH(qint64, hundertstel);
    const std::optional<Schwimmzeit> z = Schwimmzeit::AusText(text);
    // An empty optional becomes -1, so refused and accepted rows share one comparison.
    QCOMPARE(z ? z->Hundertstel() : Keine, hundertstel);
  }

  void ausSatz_data() {
    QTest::addColumn<QString>("satz");
    QTest::addColumn<bool>("mitStunden");
    QTest::addColumn<qint64>("hundertstel");
    QTest::newRow("without hours") << " 1:23,45" << false << qint64(8345);
    QTest::newRow("an hour stored without hours") << "75:30,00" << false << qint64(453000);
    // With hours the record holds them as one character, 64 plus the hours: 'A' is 65, so 1 hour,
    // then 15 minutes and 30 seconds without a colon give 360000 + 90000 + 3000 = 453000. '@' is
    // 64 and so means 0 hours.
    QTest::newRow("hours as a letter") << "A1530,00" << true << qint64(453000);
    QTest::newRow("no hours as a letter") << "@0000,00" << true << qint64(0);
    // A record field that was never filled gives no time, unlike a stored zero.
    QTest::newRow("unfilled") << "" << false << Keine;
  }
  void ausSatz() {
    QFETCH(QString, satz);
    QFETCH(bool, mitStunden);
    QFETCH(qint64, hundertstel);
    const std::optional<Schwimmzeit> z = Schwimmzeit::AusSatz(satz, mitStunden);
    QCOMPARE(z ? z->Hundertstel() : Keine, hundertstel);
  }

  void formen_data() {
    QTest::addColumn<qint64>("hundertstel");
    QTest::addColumn<QString>("dsv");
    QTest::addColumn<QString>("ohneStunden");  // empty: the field cannot hold it
    QTest::addColumn<QString>("mitStunden");
    QTest::addColumn<QString>("lenex");
    // Zero is a real text in three of the forms, but Lenex writes NT for it.
    QTest::newRow("zero") << qint64(0) << "00:00:00,00"
                          << " 0:00,00"
                          << " 0:00:00,00"
                          << "NT";
    QTest::newRow("1:14,99") << qint64(7499) << "00:01:14,99"
                             << " 1:14,99"
                             << " 0:01:14,99"
                             << "00:01:14.99";
    QTest::newRow("1:15,00") << qint64(7500) << "00:01:15,00"
                             << " 1:15,00"
                             << " 0:01:15,00"
                             << "00:01:15.00";
    QTest::newRow("59:59,99") << qint64(359999) << "00:59:59,99"
                              << "59:59,99"
                              << " 0:59:59,99"
                              << "00:59:59.99";
    // The form without hours turns the hour into 60 minutes instead of failing. It gives up only
    // when the minutes need a third digit, as at 600000 hundredths, which are 100 minutes.
    QTest::newRow("1:00:00,00") << qint64(360000) << "01:00:00,00"
                                << "60:00,00"
                                << " 1:00:00,00"
                                << "01:00:00.00";
    QTest::newRow("75:30,00") << qint64(453000) << "01:15:30,00"
                              << "75:30,00"
                              << " 1:15:30,00"
                              << "01:15:30.00";
    QTest::newRow("99:59,99") << qint64(599999) << "01:39:59,99"
                              << "99:59,99"
                              << " 1:39:59,99"
                              << "01:39:59.99";
    QTest::newRow("100 minutes") << qint64(600000) << "01:40:00,00"
                                 << ""
                                 << " 1:40:00,00"
                                 << "01:40:00.00";
    QTest::newRow("99 hours") << qint64(99 * 360000 + 5) << "99:00:00,05"
                              << ""
                              << "99:00:00,05"
                              << "99:00:00.05";
    QTest::newRow("last of 99 hours") << qint64(100 * 360000 - 1) << "99:59:59,99"
                                      << ""
                                      << "99:59:59,99"
                                      << "99:59:59.99";
    // Two digits of hours are the limit for both field forms, so neither has a text here, while
    // Dsv and Lenex simply grow to three digits.
    QTest::newRow("100 hours") << qint64(100 * 360000) << "100:00:00,00"
                               << ""
                               << ""
                               << "100:00:00.00";
  }
  void formen() {
    QFETCH(qint64, hundertstel);
    QFETCH(QString, dsv);
    QFETCH(QString, ohneStunden);
    QFETCH(QString, mitStunden);
    QFETCH(QString, lenex);
    const Schwimmzeit z(hundertstel);
    QCOMPARE(z.Dsv(), dsv);
    QCOMPARE(z.Lenex(), lenex);
    // Feldtext gives no value when the field is too narrow, and this turns into an empty string
    // that matches the empty column of the row. The loop below skips these empty texts, and also
    // the 100 hour row, whose three digits of hours are not read back.
    QCOMPARE(z.Feldtext(false).value_or(QString()), ohneStunden);
    QCOMPARE(z.Feldtext(true).value_or(QString()), mitStunden);
    // and back from every form that holds it
    for (const QString& text : {dsv, ohneStunden, mitStunden})
      if (!text.isEmpty() && hundertstel < 100 * 360000) QCOMPARE(Schwimmzeit::AusText(text), std::optional(z));
  }

  void ordnung() {
    QVERIFY(Schwimmzeit(7499) < Schwimmzeit(7500));
    // The order must follow the time and not the text: as a string, the later time with its
    // leading zeros would not compare by its value.
    QVERIFY(Schwimmzeit::AusText(u" 1:14,99") < Schwimmzeit::AusText(u"00:01:15,00"));
    QVERIFY(Schwimmzeit::AusText(u"59:59,99") < Schwimmzeit::AusText(u" 1:00:00,00"));
    QVERIFY(Schwimmzeit().IstNull());
  }
};

QEL_KERNTEST_MAIN(TestSchwimmzeit)
#include "test_schwimmzeit.moc"
