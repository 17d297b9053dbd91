/*
 * Builds small meets from a fixture, turns them into the overview of events and sections, and
 * checks its order, counts, relay legs and HTML. A test fills the fixture, has it written to disk
 * or kept in memory, and passes the resulting model to ErstelleUebersicht. It then reads the
 * returned value or the page UebersichtAlsHtml makes of it.
 */
#include <QtTest>

#include "Testumgebung.h"
#include "Wettkampfordner.h"
#include "kern/export/Uebersicht.h"

namespace {

// First name, year and sex are fixed, so "A" comes out as "A, Eva (2001)" and expected lines
// differ only in surname and time. `satznummer` has to fit in 16 bits because of the cast.
TEinzelmeldung Schwimmerin(const QString& name, int satznummer, Belegung belegung) {
  TEinzelmeldung s = Schwimmer(name, QStringLiteral("Eva"), {}, QStringLiteral("2001"), 'W', belegung);
  s.Satznummer = static_cast<qint16>(satznummer);
  return s;
}

// The blank after "=" in the expected texts is part of the time text.
QStringList Namen(const WettkampfMeldungen& w) {
  QStringList namen;
  for (const Startmeldung& m : w.Meldungen) namen << m.Name + QLatin1Char('=') + m.Zeittext;
  return namen;
}

}  // namespace

class TestUebersicht : public QObject {
  Q_OBJECT

 private slots:
  // Events in file order, fastest first, equal times in file order, no time last;
  // a deleted swimmer is not counted.
  void ReihenfolgeUndZahlen_data() {
    QTest::addColumn<bool>("imSpeicher");
    QTest::newRow("files") << false;
    QTest::newRow("model in memory") << true;
  }
  void ReihenfolgeUndZahlen() {
    QFETCH(bool, imSpeicher);
    Fixtur f;
    // The keys are positions in the event list, not event numbers: key 1 leads to the event with
    // WkNr 3. The VorlageEinzel record in front must not turn up as an entry.
    f.schwimmer = {VorlageEinzel(false),
                   Schwimmerin("A", 1, {{1, " 1:12,45"}}),
                   Schwimmerin("B", 2, {{1, " 1:05,00"}, {3, " 0:40,00"}}),
                   Schwimmerin("C", 3, {{1, " 0:00,00"}}),
                   Schwimmerin("D", 4, {{1, " 1:05,00"}}),
                   Schwimmerin("E", 5, {{1, " 0:59,99"}})};
    TEinzelmeldung geloescht = VorlageEinzel(false);
    geloescht.Satznummer = -1;
    f.schwimmer.append(geloescht);
    f.staffeln[1].Satznummer = 1;
    const Uebersicht u = ErstelleUebersicht(imSpeicher ? OhneDateien(f).Wettkampf() : f.Schreibe().Wettkampf(), 'D');
    QCOMPARE(u.Wettkaempfe.size(), 3);
    QCOMPARE(u.Wettkaempfe[0].Wettkampf.WkNr, QStringLiteral("3"));
    QCOMPARE(Namen(u.Wettkaempfe[0]),
             (QStringList{"E, Eva (2001)= 0:59,99", "B, Eva (2001)= 1:05,00", "D, Eva (2001)= 1:05,00",
                          "A, Eva (2001)= 1:12,45", "C, Eva (2001)= 0:00,00"}));
    // 0:00,00 counts as no time; sorted as a number it would put C first.
    QVERIFY(u.Wettkaempfe[0].Meldungen.last().OhneZeit);
    QCOMPARE(Namen(u.Wettkaempfe[1]), QStringList{"Mannschaft 1, Jugend A, männlich= 2:10,00"});
    QCOMPARE(Namen(u.Wettkaempfe[2]), QStringList{"B, Eva (2001)= 0:40,00"});
    QCOMPARE(u.Abschnitte.size(), 2);
    QCOMPARE(u.Abschnitte[0].Abschnitt, 1);
    // Entries are counted, not people: 5 + 1 + 1 over the three events gives 7, split 6 and 1,
    // with B in twice.
    QCOMPARE(u.Abschnitte[0].Meldungen, 6);
    QCOMPARE(u.Abschnitte[1].Meldungen, 1);

    const QString html = UebersichtAlsHtml(u, QStringLiteral("Pokal <2007>"), 'E');
    QVERIFY(html.contains(QStringLiteral("Pokal &lt;2007&gt;")));
    QVERIFY(html.contains(QStringLiteral("no entry time")));
  }

  // A team's legs are named under it in the event they swim; the swimmers keep their own entries.
  void StaffelMitBeinen() {
    Fixtur f;
    f.staffeln[1].Satznummer = 1;
    const Dateipfade pfade = f.Schreibe().Wettkampf().Pfade();
    SchreibeBytes(pfade.Staffelpersonen,
                  "StaffelNummer\tAltersklasse\tGeschlecht\tWkNr\tPosition\tFamilienname\tVorname\tJahrgang\n"
                  "1\tJugend A\tM\t5\t2\tKurz\tKai\t1996\n"
                  "1\tJugend A\tM\t5\t1\tMuster\tMax\t1995\n");
    // Read only now, after the leg file was replaced, so that the model holds the two legs.
    const Uebersicht u = ErstelleUebersicht(Wettkampfmodell::Lies(f.ordner.path()), 'D');
    // The rows were written as position 2, then 1; the overview has to put them in order of
    // position.
    QCOMPARE(u.Wettkaempfe[1].Meldungen.value(0).Beine, (QStringList{"1. Muster, Max (1995)", "2. Kurz, Kai (1996)"}));
    QVERIFY(u.Wettkaempfe[0].Meldungen.value(0).Beine.isEmpty());
    const QString html = UebersichtAlsHtml(u, QStringLiteral("Pokal"), 'D');
    QVERIFY2(html.contains(QStringLiteral("<small>1. Muster, Max (1995), 2. Kurz, Kai (1996)</small>")),
             qPrintable(html));
  }

  // An event's sex byte that is none of M, W, X is shown as open to both.
  void UnbekanntesGeschlecht() {
    Fixtur f;
    f.wettkaempfe[1].Geschlecht = 'Q';
    const QString html =
        UebersichtAlsHtml(ErstelleUebersicht(f.Schreibe().Wettkampf(), 'E'), QStringLiteral("Pokal"), 'E');
    QVERIFY2(html.contains(QStringLiteral("100 m Freistil (mixed)")), qPrintable(html));
  }

  void MitStunden() {
    Fixtur f;
    f.kopf.ZeitMitStunden = true;
    // 1 h 02 min against 59 min: the hour comes first in the stored form
    f.schwimmer = {VorlageEinzel(true), Schwimmerin("Lang", 1, {{1, "A0203,45"}}),
                   Schwimmerin("Kurz", 2, {{1, "@5900,00"}})};
    const Uebersicht u = ErstelleUebersicht(f.Schreibe().Wettkampf(), 'D');
    // "A" prints as hour 1 and "@" as hour 0, so A0203,45 becomes 1:02:03,45 and sorts after
    // @5900,00.
    QCOMPARE(Namen(u.Wettkaempfe[0]), (QStringList{"Kurz, Eva (2001)= 0:59:00,00", "Lang, Eva (2001)= 1:02:03,45"}));
  }
};

QEL_KERNTEST_MAIN(TestUebersicht)
#include "test_uebersicht.moc"
