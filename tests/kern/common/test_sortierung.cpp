// The collated order of the officials' list and the entry files.
#include <QTest>

#include "Testumgebung.h"
#include "kern/common/Sortierung.h"

class TestSortierung : public QObject {
  Q_OBJECT

 private slots:
  // the program collates in German, whatever the user's locale (set at start)
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

  void kollationiert_data() {
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QStringList>("nachher");
    QTest::newRow("case-blind") << QStringList{"Zander", "adler", "Meier, Eva"}
                                << QStringList{"adler", "Meier, Eva", "Zander"};
    QTest::newRow("umlaut beside its letter")
        << QStringList{"Bach", "Ärger", "Apfel"} << QStringList{"Apfel", "Ärger", "Bach"};
    QTest::newRow("equal keys keep their order")
        << QStringList{"huber", "Adam", "Huber", "HUBER"} << QStringList{"Adam", "huber", "Huber", "HUBER"};
    QTest::newRow("empty") << QStringList() << QStringList();
  }
  void kollationiert() {
    QFETCH(QStringList, vorher);
    QFETCH(QStringList, nachher);
    SortiereKollationiert(vorher, [](const QString& s) { return s; });
    QCOMPARE(vorher, nachher);
  }
};

QEL_KERNTEST_MAIN(TestSortierung)
#include "test_sortierung.moc"
