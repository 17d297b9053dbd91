// The check before sending warns of an entry time more than 10 % faster than the
// swimmer's best time in the club's store: a typing slip, as a rule.
#include <QDir>
#include <QFile>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "Wettkampfordner.h"
#include "kern/dsv/Bestzeiten.h"
#include "kern/export/Bestzeitpruefung.h"

namespace {
// The store of the desktop program, under the tests' XDG_DATA_HOME.
QString Speicher() { return qEnvironmentVariable("XDG_DATA_HOME") + "/QEL-Transfer/Bestzeiten.txt"; }

// Thiele, Lina: 50 m butterfly in 38,62 (Dresden, 50 m pool), written as the store's lines by hand.
const QByteArray Lina =
    "QEL-Transfer Bestzeiten 1\n"
    "436195\tThiele\tLina\t2016\tW\t50\tS\tGL\t50\t01.07.2026\t00:00:38,62\tLetzte Chance\tDresden\t3\tE\tDresdner SC 1898\t3332\n";
}  // namespace

class TestBestzeitpruefung : public QObject {
  Q_OBJECT

 private slots:
  void init() { QFile::remove(Speicher()); }

  // 90 % of 38,62 is 34,758: 34,75 is a slip, 34,76 is not.
  void grenze_data() {
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<bool>("warnung");
    QTest::newRow("far faster") << " 0:30,00" << true;
    QTest::newRow("just over 10 %") << " 0:34,75" << true;
    QTest::newRow("just under 10 %") << " 0:34,76" << false;
    QTest::newRow("slower") << " 0:40,00" << false;
    QTest::newRow("no time") << " 0:00,00" << false;
  }
  void grenze() {
    QFETCH(QString, zeit);
    QFETCH(bool, warnung);
    const QByteArray z = zeit.toUtf8();
    Meldeordner o({Wettkampf("7", "50 m Schmetterling", 1, "01.12.2026", 'W')},
                  {Schwimmer("Thiele", "Lina", "436195", "2016", 'W', {{1, z.constData()}})});
    QTemporaryDir dir;
    SchreibeBytes(dir.filePath("Bestzeiten.txt"), Lina);
    const QList<Befund> b =
        PruefeBestzeiten(Wettkampfmodell::Lies(o.ordner.path()), 'E', dir.filePath("Bestzeiten.txt"));
    QCOMPARE(b.size(), warnung ? 1 : 0);
    if (!warnung) return;
    QCOMPARE(b[0].art, Befund::Art::Warnung);
    QCOMPARE(b[0].Datei, QString("EMeldung.Dat"));
    QCOMPARE(b[0].Satz, 1);
    QCOMPARE(b[0].Ort, QString("Thiele, Lina (2016)"));
    QCOMPARE(b[0].Text, "Event 7: the entry time " + zeit.trimmed() +
                            " is more than 10 % faster than the best time 0:38,62 (50 m) 01.07.2026 Letzte Chance"
                            " \u00b7 other pool. Please check the entry time.");
  }

  // The check before sending takes the store from the user's data folder; a damaged
  // store is a warning, and the other checks still run.
  void imGanzenCheck() {
    Meldeordner o({Wettkampf("7", "50 m Schmetterling", 1, "01.12.2026", 'W')},
                  {Schwimmer("Thiele", "Lina", "436195", "2016", 'W', {{1, " 0:30,00"}})});
    auto texte = [&] {
      QStringList t;
      for (const Befund& b : PruefeWettkampf(Wettkampfmodell::Lies(o.ordner.path()), 'E')) t << b.Text;
      return t.join('\n');
    };
    QVERIFY(!texte().contains("best"));
    QDir().mkpath(QFileInfo(Speicher()).path());
    SchreibeBytes(Speicher(), Lina);
    QVERIFY2(texte().contains("Event 7: the entry time 0:30,00 is more than 10 % faster"), qPrintable(texte()));
    SchreibeBytes(Speicher(), "Name;Zeit\n");
    QVERIFY2(texte().contains("The best times cannot be read, so the entry times are not compared with them: "
                              "The file is no best-time store of this program."),
             qPrintable(texte()));
  }
};

QEL_KERNTEST_MAIN(TestBestzeitpruefung)
#include "test_bestzeitpruefung.moc"
