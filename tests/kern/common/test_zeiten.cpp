// The three forms of a swim time and their conversions, both variants.
#include <QTest>

#include "Testumgebung.h"

#include "kern/common/Zeiten.h"

// Checks the conversions between typed digits, shown time and stored time, each with and without
// hours. ZiffernZuZeit and ZeitZuZiffern change their argument in place, and the test runs them
// one after the other to prove the round trip. Syntax messages are caught by a handler installed
// before the first test and collected in m_Meldungen, which has to be cleared before each row that
// counts them.
class TestZeiten : public QObject {
  Q_OBJECT

  QStringList m_Meldungen;

 private slots:
  void initTestCase() {
    SetzeSyntaxmeldung([this](const QString& m) { m_Meldungen << m; });
  }
  // The handler captures this object, so it is taken out again before the object goes away.
  void cleanupTestCase() { SetzeSyntaxmeldung({}); }

  void ziffernZuZeit_data() {
    QTest::addColumn<bool>("mitStunden");
    QTest::addColumn<QString>("ziffern");
    QTest::addColumn<QString>("zeittext");
    QTest::addColumn<bool>("gueltig");
    // Both helpers put the typed digits into the row name, so a failing row can be found by its
    // input.
    auto kurz = [](const char* z, const char* t, bool g) {
      QTest::addRow("kurz %s", z) << false << QString::fromLatin1(z) << QString::fromLatin1(t) << g;
    };
    auto lang = [](const char* z, const char* t, bool g) {
      QTest::addRow("lang %s", z) << true << QString::fromLatin1(z) << QString::fromLatin1(t) << g;
    };
    kurz("12345", " 1:23,45", true);
    kurz("12345 ", " 1:23,45", true);  // the optional place left empty
    // Six typed digits with a leading zero and five digits without it lead to the same shown text.
    kurz("012345", " 1:23,45", true);  // a typed leading zero shows as a blank
    kurz("123456", "12:34,56", true);
    kurz("00000", " 0:00,00", true);
    kurz("000000", " 0:00,00", true);
    kurz("15999", " 1:59,99", true);
    kurz("995999", "99:59,99", true);
    // The text is formatted although 72 seconds are no valid time, so the user can be shown what
    // was understood.
    kurz("17245", " 1:72,45", false);
    kurz("126000", "12:60,00", false);
    lang("1234567", " 1:23:45,67", true);
    lang("1234567 ", " 1:23:45,67", true);
    lang("01234567", " 1:23:45,67", true);
    lang("11234567", "11:23:45,67", true);
    lang("0000000", " 0:00:00,00", true);
    lang("99595999", "99:59:59,99", true);
    // The groups are split from the digits as 1, 60, 30, 00, and the 60 minutes make it invalid.
    // The next row has valid minutes and fails on its 60 seconds.
    lang("1603000", " 1:60:30,00", false);  // tens of minutes
    lang("1056000", " 1:05:60,00", false);  // tens of seconds
  }

  void ziffernZuZeit() {
    QFETCH(bool, mitStunden);
    QFETCH(QString, ziffern);
    QFETCH(QString, zeittext);
    QFETCH(bool, gueltig);
    m_Meldungen.clear();
    QString t = ziffern;
    QCOMPARE(ZiffernZuZeit(t, mitStunden), gueltig);
    QCOMPARE(t, zeittext);  // returned also when not valid
    // An invalid input must raise exactly one message that quotes the formatted text, and a valid
    // one must raise none.
    QCOMPARE(m_Meldungen, gueltig ? QStringList() : QStringList{"Syntax-Error !\n\n\"" + zeittext + "\""});
    if (!gueltig) return;
    // And back: the digits of the shown form, without a leading blank.
    ZeitZuZiffern(t, mitStunden);
    QString normal = ziffern.trimmed();
    // Only a full-length input can carry the optional leading zero, 6 digits without hours and 8
    // with them. So "012345" is expected back as "12345", while "00000" with its 5 digits keeps
    // all its zeros.
    if (normal.size() == (mitStunden ? 8 : 6) && normal.startsWith(QLatin1Char('0'))) normal.remove(0, 1);
    QCOMPARE(t, normal);
  }

  void zeitZuZiffern_data() {
    QTest::addColumn<bool>("mitStunden");
    QTest::addColumn<QString>("zeittext");
    QTest::addColumn<QString>("ziffern");
    QTest::newRow("kurz einstellig") << false << " 1:23,45"
                                     << "12345";
    QTest::newRow("kurz zweistellig") << false << "12:34,56"
                                      << "123456";
    QTest::newRow("kurz null") << false << " 0:00,00"
                               << "00000";
    QTest::newRow("lang null") << true << " 0:00:00,00"
                               << "0000000";
    QTest::newRow("lang zweistellig") << true << "11:23:45,67"
                                      << "11234567";
  }

  void zeitZuZiffern() {
    QFETCH(bool, mitStunden);
    QFETCH(QString, zeittext);
    QFETCH(QString, ziffern);
    QString t = zeittext;
    ZeitZuZiffern(t, mitStunden);
    QCOMPARE(t, ziffern);
  }

  // With hours, the two places and the colon shrink to one character with the code 64 plus the
  // hours, and the colon between minutes and seconds goes too. 1 hour gives 'A' (65), 10 give 'J'
  // (74) and 99 give code 163, which is beyond ASCII. Without hours the text is stored unchanged.
  void satzzeit_data() {
    QTest::addColumn<bool>("mitStunden");
    QTest::addColumn<QString>("zeittext");
    QTest::addColumn<QString>("satzzeit");
    QTest::newRow("lang") << true << " 1:02:03,45"
                          << "A0203,45";
    QTest::newRow("lang null") << true << " 0:00:00,00"
                               << "@0000,00";
    QTest::newRow("lang 9") << true << " 9:59:59,99"
                            << "I5959,99";
    QTest::newRow("lang 10") << true << "10:00:00,00"
                             << "J0000,00";
    QTest::newRow("lang 99") << true << "99:00:00,00" << QStringLiteral("£0000,00");  // code 163
    QTest::newRow("kurz") << false << " 1:23,45"
                          << " 1:23,45";
    QTest::newRow("kurz null") << false << " 0:00,00"
                               << " 0:00,00";
  }

  void satzzeit() {
    QFETCH(bool, mitStunden);
    QFETCH(QString, zeittext);
    QFETCH(QString, satzzeit);
    QCOMPARE(ZeitInSatz(zeittext, mitStunden), satzzeit);
    QCOMPARE(ZeitAusSatz(satzzeit, mitStunden), zeittext);
    // The stored zero must equal the shown zero after conversion, for both variants, so that
    // comparing a record with it finds an empty time.
    QCOMPARE(NullSatzzeit(mitStunden), ZeitInSatz(NullZeittext(mitStunden), mitStunden));
  }

  void stundenKeineZahl_data() {
    QTest::addColumn<QString>("zeittext");
    QTest::newRow("Buchstaben") << "xy:02:03,45";
    QTest::newRow("leer") << "  :02:03,45";
    QTest::newRow("nichts") << "";
    QTest::newRow("negativ") << "-1:02:03,45";
  }

  // The hours have to be a number from 0 on to become a character, so letters, blanks, an empty
  // text and a negative number all throw. Without hours nothing is parsed, and the same texts pass
  // through.
  void stundenKeineZahl() {
    QFETCH(QString, zeittext);
    QVERIFY_THROWS_EXCEPTION(ZeitFehler, ZeitInSatz(zeittext, true));
    QCOMPARE(ZeitInSatz(zeittext, false), zeittext);  // without hours the text is stored as it is
  }
};

QEL_KERNTEST_MAIN(TestZeiten)
#include "test_zeiten.moc"
