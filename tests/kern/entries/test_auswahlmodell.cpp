/*
 * Checks a chooser model that is read a second time after its file has changed on disk. Each test
 * fills a folder with records, reads it, changes the file and reads again. The lines are then
 * compared as visible text plus position, with a newly made model or with literal lists. A spy set
 * between two readings counts resets, so a needless refresh of the view fails as a missed one
 * does.
 */
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "Testumgebung.h"
#include "kern/common/Sprache.h"
#include "Wettkampfordner.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Meldedateien.h"
#include "kern/entries/Auswahlmodell.h"

namespace {

// Joins text and position, as in " Abel, Jan@2", so that the right name with the wrong record
// behind it still shows as a difference.
QStringList Sichtbar(const QList<Auswahlzeile>& liste) {
  QStringList z;
  for (const Auswahlzeile& a : liste)
    z.append(SichtbareZeile(a.Zeile) + QLatin1Char('@') + QString::number(a.Position));
  return z;
}

using Aenderung = std::function<void(const Meldeordner&)>;

void SchreibeEinzel(const Meldeordner& o, qint64 position, const TEinzelmeldung& s) {
  Einzelmeldedatei(o.Pfad("EMeldung.Dat")).Schreibe(position, s);
}

}  // namespace
// addColumn and QFETCH need the column's meta-type; the macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Aenderung)

// The chooser read again after a change shows what a fresh reading shows, whether
// the changed records were put in one by one or all sorted anew; the view hears of
// it only when a line changed.
class TestAuswahlmodell : public QObject {
  Q_OBJECT

 private slots:
  // The language is global and staffelnUndSprache leaves it at 'E', so the German lines expected
  // elsewhere need this reset.
  void init() { Programm::Sprache = 'D'; }

  void wieFrischGelesen_data() {
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<bool>("neueZeilen");
    // The line holds name and record number but no time, so the record changes while the model
    // must stay quiet.
    QTest::newRow("an entry time only") << Aenderung([](const Meldeordner& o) {
      TEinzelmeldung s = Einzelmeldedatei(o.Pfad("EMeldung.Dat")).Lese(2);
      s.Meldungen[0].Meldezeit = QStringLiteral(" 2:00,00");
      SchreibeEinzel(o, 2, s);
    }) << false;
    QTest::newRow("renamed to the front")
        << Aenderung([](const Meldeordner& o) { SchreibeEinzel(o, 5, Schwimmer(5, "Aaron", "Zoë", "2010", 'W')); })
        << true;
    // Makes the lines of records 1, 4 and 6 equal but for case; their order must come out as in a
    // fresh reading.
    QTest::newRow("renamed to equal another but for case")
        << Aenderung([](const Meldeordner& o) { SchreibeEinzel(o, 6, Schwimmer(6, "meier", "anna", "2008", 'W')); })
        << true;
    QTest::newRow("marked deleted") << Aenderung([](const Meldeordner& o) {
      Einzelmeldedatei(o.Pfad("EMeldung.Dat")).MarkiereGeloescht(3);
    }) << true;
    QTest::newRow("placed anew, appended") << Aenderung([](const Meldeordner& o) {
      TEinzelmeldung s = Schwimmer(0, "Zander", "Ole", "2012", 'M');
      Einzelmeldedatei(o.Pfad("EMeldung.Dat")).PlatziereNeu(s);
    }) << true;
    // The names stay as they are; a changed position alone has to count as a changed line.
    QTest::newRow("sorted: every position moves") << Aenderung([](const Meldeordner& o) {
      SortiereEinzelmeldungen(o.Pfad("EMeldung.Dat"), o.Pfad("EMeldung.tmp"));
    }) << true;
    QTest::newRow("more new swimmers than are put in one by one") << Aenderung([](const Meldeordner& o) {
      QList<TEinzelmeldung> alle = LeseAlleSaetze<TEinzelmeldung>(o.Pfad("EMeldung.Dat"));
      for (int i = 0; i < 300; ++i) {
        // Names count down while positions count up, so the records do not arrive in sorted order.
        const QByteArray name = "Neu" + QByteArray::number(299 - i);
        // A record's number must equal its position, and the size before the append is the index
        // it gets.
        alle.append(Schwimmer(int(alle.size()), name.constData(), "Eva", "2011", 'W'));
      }
      ErsetzeDatei(o.Pfad("EMeldung.Dat"), o.Pfad("EMeldung.tmp"), alle);
    }) << true;
    QTest::newRow("shortened") << Aenderung([](const Meldeordner& o) {
      QList<TEinzelmeldung> alle = LeseAlleSaetze<TEinzelmeldung>(o.Pfad("EMeldung.Dat"));
      ErsetzeDatei(o.Pfad("EMeldung.Dat"), o.Pfad("EMeldung.tmp"), alle.mid(0, 3));
    }) << true;
  }
  void wieFrischGelesen() {
    QFETCH(Aenderung, aenderung);
    QFETCH(bool, neueZeilen);
    Meldeordner o({}, {Schwimmer(1, "meier", "Anna", "2008", 'W'), Schwimmer(2, "Abel", "Jan", "2009", 'M', {1}),
                       Schwimmer(3, "Hoff", "Kees", "2010", 'M'), Schwimmer(4, "Meier", "anna", "2008", 'W'),
                       Schwimmer(5, "Müller", "Eva", "2011", 'W'), Schwimmer(6, "Zeh", "von#Jan", "2007", 'M')});
    Auswahlmodell modell(true);
    modell.Lies(o.Pfad("EMeldung.Dat"));
    // Held against literals, since two models wrong in the same way would agree below. Records 1
    // and 4 differ only in case and come in file order.
    QCOMPARE(Sichtbar(modell.Zeilen()),
             QStringList({" ### neuer Name ###@0", " Abel, Jan@2", " Hoff, Kees@3", " meier, Anna@1", " Meier, anna@4",
                          " Müller, Eva@5", " Zeh, Jan, von@6"}));
    // Set up after the first reading, whose own reset must not be counted.
    QSignalSpy neu(&modell, &QAbstractItemModel::modelReset);
    aenderung(o);
    modell.Lies(o.Pfad("EMeldung.Dat"));
    Auswahlmodell frisch(true);
    frisch.Lies(o.Pfad("EMeldung.Dat"));
    QCOMPARE(Sichtbar(modell.Zeilen()), Sichtbar(frisch.Zeilen()));
    QCOMPARE(neu.count(), neueZeilen ? 1 : 0);
    QCOMPARE(modell.rowCount(), int(frisch.Zeilen().size()));
    const QModelIndex letzte = modell.index(modell.rowCount() - 1);
    QCOMPARE(modell.data(letzte).toString(), SichtbareZeile(frisch.Zeilen().last().Zeile));
    // The default role gave the visible text; this one gives the whole line, with the record
    // number behind the tab.
    QCOMPARE(modell.data(letzte, Auswahlmodell::ZeileRolle).toString(), frisch.Zeilen().last().Zeile);
  }

  // A team moved by a new number, and the lines made anew in another language.
  void staffelnUndSprache() {
    Meldeordner o({}, {}, {Staffel(1, 2, "Jugend A", 'M'), Staffel(2, 10, "Jugend A", 'W')});
    Auswahlmodell modell(false);
    modell.Lies(o.Pfad("SMeldung.Dat"));
    // Team numbers sort as text, so 10 comes before 2.
    QCOMPARE(Sichtbar(modell.Zeilen()), QStringList({" ### neuer Name ###@0", " Mannschaft 10, Jugend A, weiblich@2",
                                                     " Mannschaft 2, Jugend A, männlich@1"}));
    Staffelmeldedatei(o.Pfad("SMeldung.Dat")).Schreibe(1, Staffel(1, 1, "Jugend A", 'M'));
    Programm::Sprache = 'E';
    // Record 2 is unchanged in the file, yet its line must be built anew for the language.
    modell.Lies(o.Pfad("SMeldung.Dat"));
    QCOMPARE(Sichtbar(modell.Zeilen()),
             QStringList({" ### new name ###@0", " Team 1, Jugend A, male@1", " Team 10, Jugend A, female@2"}));
  }

  // A record damaged after the first reading is refused, and the lines stay.
  void beschaedigtNachher() {
    Meldeordner o({}, {Schwimmer(1, "Abel", "Jan", "2009", 'M'), Schwimmer(2, "Meier", "Anna", "2008", 'W')});
    Auswahlmodell modell(true);
    modell.Lies(o.Pfad("EMeldung.Dat"));
    const QStringList vorher = Sichtbar(modell.Zeilen());
    // Number 7 at position 2 breaks the rule that a record carries its own position.
    SchreibeEinzel(o, 2, Schwimmer(7, "Meier", "Anna", "2008", 'W'));
    QSignalSpy neu(&modell, &QAbstractItemModel::modelReset);
    QVERIFY_THROWS_EXCEPTION(DateiFehler, modell.Lies(o.Pfad("EMeldung.Dat")));
    QCOMPARE(Sichtbar(modell.Zeilen()), vorher);
    QCOMPARE(neu.count(), 0);
  }
};

QEL_KERNTEST_MAIN(TestAuswahlmodell)
#include "test_auswahlmodell.moc"
