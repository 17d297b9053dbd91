// The remarks: the memo's lines and what the memo may hold.
#include <QTest>

#include "kern/data/Bemerkungen.h"
#include "Testumgebung.h"

// Checks how the memo text is split into lines and how it is cut down to what may be stored.
// AusMemo only splits, whereas Zulaessig also drops characters and limits both the number and the
// length of the lines.
class TestBemerkungen : public QObject {
  Q_OBJECT

 private slots:
  void ausMemo_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("empty memo, no line") << "" << QStringList();
    QTest::newRow("one line") << "Bus" << QStringList{"Bus"};
    // A break separates two lines, so one break alone gives two empty ones. Only the empty text
    // gives no line at all.
    QTest::newRow("a line break alone: two empty lines") << "\n" << QStringList{"", ""};
    QTest::newRow("empty line kept between") << "a\n\nb" << QStringList{"a", "", "b"};
  }
  void ausMemo() {
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);
    QCOMPARE(Bemerkungen::AusMemo(text), zeilen);
  }

  void zulaessig_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("Windows-1252 letters stay")
        << QString::fromUtf8("Grüße € „ok“") << QStringList{QString::fromUtf8("Grüße € „ok“")};
    // The characters are removed without a substitute: the blanks on both sides of the check mark
    // stay and leave "b  c" with two.
    QTest::newRow("CR and what 1252 lacks go") << QString::fromUtf8("a\r\nb ✓ Ωc") << QStringList{"a", "b  c"};
    // Seven lines of at most 90 characters are kept, and the rest is dropped without an error.
    QTest::newRow("eighth line cut") << "1\n2\n3\n4\n5\n6\n7\n8" << QStringList{"1", "2", "3", "4", "5", "6", "7"};
    QTest::newRow("91st character cut") << QString(91, QLatin1Char('x')) << QStringList{QString(90, QLatin1Char('x'))};
  }
  void zulaessig() {
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);
    QCOMPARE(Bemerkungen::Zulaessig(text), zeilen);
  }
};

QEL_KERNTEST_MAIN(TestBemerkungen)
#include "test_bemerkungen.moc"
