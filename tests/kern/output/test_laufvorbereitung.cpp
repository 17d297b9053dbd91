#include <QDir>
#include <QTest>

#include "Testumgebung.h"

#include "kern/data/Meldedateien.h"
#include "kern/output/Laufvorbereitung.h"
#include "Wettkampfordner.h"

class TestLaufvorbereitung : public QObject {
  Q_OBJECT

 private slots:
  // Officials are records 1.., entry blocks the swimmers and teams the entry file
  // lists: copies of the template are none.
  void Zaehlen_data() {
    QTest::addColumn<int>("vorlagekopien");
    QTest::addColumn<bool>("ohneDateien");
    QTest::addColumn<int>("kampfrichter");
    QTest::addColumn<int>("bloecke");
    QTest::newRow("the fixture") << 0 << false << 1 << 2;
    QTest::newRow("copies of the templates") << 2 << false << 1 << 2;
    QTest::newRow("no club files") << 0 << true << 0 << 0;
  }
  void Zaehlen() {
    QFETCH(int, vorlagekopien);
    QFETCH(bool, ohneDateien);
    QFETCH(int, kampfrichter);
    QFETCH(int, bloecke);
    Fixtur f;
    for (int i = 0; i < vorlagekopien; ++i) {
      f.schwimmer.append(VorlageEinzel(false));
      f.staffeln.append(VorlageStaffel(false));
    }
    const Meldungszahlen z =
        ohneDateien ? ZaehleMeldungen({}, {}, {}) : ZaehleMeldungen(f.kampfrichter, f.schwimmer, f.staffeln);
    QCOMPARE(z.Kampfrichter, kampfrichter);
    QCOMPARE(z.Meldebloecke, bloecke);
  }

  // 50 counted lines a page, rounded up; the counted lines are entry blocks,
  // starts, the relay legs' lines, officials and four.
  void Seiten_data() {
    QTest::addColumn<int>("bloecke");
    QTest::addColumn<int>("beine");
    QTest::addColumn<int>("seiten");
    QTest::newRow("nothing entered") << 0 << 0 << 1;
    QTest::newRow("50 lines") << 40 << 0 << 1;
    QTest::newRow("51 lines") << 41 << 0 << 2;
    QTest::newRow("120 lines") << 110 << 0 << 3;
    QTest::newRow("51 lines by a leg") << 40 << 1 << 2;
  }
  void Seiten() {
    QFETCH(int, bloecke);
    QFETCH(int, beine);
    QFETCH(int, seiten);
    Exportdaten d;
    d.AnzahlKampfrichter = 1;
    d.Gelder.AnzahlEinzelstarts = 3;
    d.Gelder.AnzahlStaffelstarts = 2;
    d.AnzahlMeldebloecke = bloecke;
    d.AnzahlBeinzeilen = beine;
    QCOMPARE(Seitenzahl(d), seiten);
  }

  // The run's names, fees, counts and pages, from the files alone: nothing is
  // written, not even the Export folder.
  void BereitetVorOhneZuSchreiben() {
    Fixtur f;
    const Dateipfade pfade = f.Schreibe().Wettkampf().Pfade();
    QVERIFY(QDir(pfade.Export).removeRecursively());
    const QStringList vorher = Ordnerinhalt(f.ordner.path());
    const Exportdaten d = BereiteLaufVor(Wettkampfmodell::Lies(f.ordner.path()),
                                         QStringList(9, QString(100, QLatin1Char('r'))), {QStringLiteral("V0")}, 'F');
    QCOMPARE(Ordnerinhalt(f.ordner.path()), vorher);
    QCOMPARE(d.Exportname, QStringLiteral("070513-Musterstadt-Me-SVMusterstadt"));
    QCOMPARE(d.Vereinsteil, QStringLiteral("SVMusterstadt"));
    QCOMPARE(d.Exportordner, pfade.Export);
    // by hand from the fixture: starts 5.00 + 10.00 and 12.50, flat fee 20.00
    QCOMPARE(d.Gelder.AnzahlEinzelstarts, 2);
    QCOMPARE(d.Gelder.AnzahlStaffelstarts, 1);
    QCOMPARE(d.Gelder.MeldegeldGesamt, 47.5);
    QCOMPARE(d.AnzahlKampfrichter, 1);
    QCOMPARE(d.AnzahlMeldebloecke, 2);
    QCOMPARE(d.AnzahlListen, 1);
    QCOMPARE(d.Bemerkungen, QStringList(7, QString(90, QLatin1Char('r'))));
    QCOMPARE(d.Versicherungen, QStringList{QStringLiteral("V0")});
    QCOMPARE(d.Sprache, 'F');
  }

  // The list's lines of relay legs: those of swimmers, in the events their teams are entered in.
  void ZaehltBeinzeilen() {
    Fixtur f;
    const Dateipfade pfade = f.Schreibe().Wettkampf().Pfade();
    SchreibeBytes(pfade.Staffelpersonen,
                  "StaffelNummer\tAltersklasse\tGeschlecht\tWkNr\tPosition\tFamilienname\tVorname\tJahrgang\n"
                  "1\tJugend A\tM\t5\t1\tMuster\tMax\t1995\n"
                  "1\tJugend A\tM\t5\t2\tKurz\tKai\t1996\n"
                  "1\tJugend A\tM\t5\t3\t\t\t\n"
                  "1\tJugend A\tM\t12\t1\tMuster\tMax\t1995\n"
                  "2\tJugend A\tM\t5\t1\tMuster\tMax\t1995\n");
    QCOMPARE(BereiteLaufVor(Wettkampfmodell::Lies(f.ordner.path()), {}, {}, 'D').AnzahlBeinzeilen, 2);
  }
};

QEL_KERNTEST_MAIN(TestLaufvorbereitung)
#include "test_laufvorbereitung.moc"
