/*
 * Builds small swim-meet folders on disk, runs PruefeWettkampf over them and compares the findings
 * with the expected kind, file, record, place and wording. The usual path takes a fresh Fixtur,
 * makes it sound with MacheStimmig, applies a change, writes it with Schreibe and reads it back
 * through Wettkampfmodell::Lies, so the check sees what the files hold. The sound starting point
 * yields no finding, so whatever turns up comes from the change. Slots ending in _data supply the
 * rows for the slot of the same name, and the letters D, E and F choose German, English or French
 * texts.
 */
#include <QDirIterator>
#include <QFile>
#include <QtTest>
#include <functional>

#include "Testumgebung.h"
#include "Wettkampfbeschreibung.h"
#include "Wettkampfordner.h"
#include "kern/export/Pruefung.h"
#include "kern/output/Listenangaben.h"

using Aenderung = std::function<void(Fixtur&)>;
using Nacharbeit = std::function<void(const QString& ordner)>;
// Qt Test keeps row values in QVariant-like storage, so a custom column type must be declared as a
// metatype, and this has to happen at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Aenderung)
Q_DECLARE_METATYPE(Nacharbeit)
Q_DECLARE_METATYPE(Befund::Art)
Q_DECLARE_METATYPE(QList<Befund::Art>)

namespace {

// The worked example made sound: every entry fits its swimmer or team, every
// record carries its position, event 7 is open to both sexes.
void MacheStimmig(Fixtur& f) {
  // Positions in the list are not event numbers: index 1 is event 3, index 2 is event 5, index 3
  // is event 12, and the event appended below becomes index 4 with number 7. Entries refer to the
  // index, messages to the number.
  f.wettkaempfe[2].Altersklassen[0] = QStringLiteral("Jugend A");
  f.wettkaempfe[3].Altersklassen[0] = QStringLiteral("Jugend A");
  f.wettkaempfe.append(
      Wettkampf(QStringLiteral("7"), QStringLiteral("50 m Rücken"), 2, QStringLiteral("13.05.2007"), 'X'));
  // The fee table must stay as long as the list of events, so the added event needs its fee; one
  // fee too few is itself an error, as a row of EinBefund_data shows.
  f.gebuehren.append(4.0);
  // Replaces the swimmer as a whole, leaving a single entry, for the event at index 1. Rows that
  // fill Meldungen[1] therefore add a second entry beside a valid first one.
  f.schwimmer[1] = Schwimmer(QStringLiteral("Muster"), QStringLiteral("Erika"), QStringLiteral("123456"),
                             QStringLiteral("1995"), 'W', {{1, " 1:12,45"}});
  // A record's Satznummer has to equal its position in the list. The new swimmer is built without
  // one, so it is set here; a wrong number would give an extra error in the tests that start from
  // this state.
  f.schwimmer[1].Satznummer = 1;
  f.staffeln[1].Satznummer = 1;
}

void Haenge(const QString& pfad, const QByteArray& bytes) {
  QFile d(pfad);
  // A failed QVERIFY leaves only this helper, not the calling test: the failure is recorded, but
  // the caller runs on with the file unchanged.
  QVERIFY(d.open(QIODevice::Append));
  d.write(bytes);
}

// Patches one byte in place and keeps the file's length, so a size check still passes and only the
// content is damaged. The offset must lie inside the file.
void SetzeByte(const QString& pfad, int offset, char wert) {
  QByteArray b = LeseBytes(pfad);
  b[offset] = wert;
  SchreibeBytes(pfad, b);
}

// Every file of the folder with its bytes, to show that the check writes nothing.
QMap<QString, QByteArray> Abbild(const QString& ordner) {
  QMap<QString, QByteArray> abbild;
  // Paths serve as keys, so comparing two snapshots reveals a file that was added, removed or
  // changed, in subfolders too. Only files are listed; a folder that stands in a file's place is
  // passed over and not read.
  for (QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString pfad = it.next();
    abbild.insert(pfad, LeseBytes(pfad));
  }
  return abbild;
}

}  // namespace

// Qt Test calls the private slots in the order they are declared, and runs a data-driven slot once
// per row. The slots build their own folder on each call, so a change made for one row cannot leak
// into the next.
class TestPruefung : public QObject {
  Q_OBJECT

 private slots:
  // The baseline for the tests below: they count findings after a change to this same state, so if
  // this one fails, look here first.
  void StimmigerWettkampfOhneBefund() {
    Fixtur f;
    MacheStimmig(f);
    f.Schreibe();
    const QList<Befund> befunde = PruefeWettkampf(Wettkampfmodell::Lies(f.ordner.path()), 'D');
    // Findings are printed before the check, because a failed QVERIFY would show only that the
    // list was not empty.
    for (const Befund& b : befunde) qWarning() << Befundzeile(b, 'D');
    QVERIFY(befunde.isEmpty());
    QCOMPARE(Pruefzusammenfassung(befunde, 'D'), QStringLiteral("Prüfung: 0 Fehler, 0 Hinweise"));
  }

  void DemoOhneBefund() {
    QTemporaryDir ordner;
    // QEL_QUELLE must be set to the folder that contains demo/, since the path of the description
    // is put together from it.
    ErstelleWettkampf(LeseBeschreibung(qEnvironmentVariable("QEL_QUELLE") + "/demo/demo-mit-meldungen.json"),
                      ordner.path());
    const QList<Befund> befunde = PruefeWettkampf(Wettkampfmodell::Lies(ordner.path()), 'E');
    for (const Befund& b : befunde) qWarning() << Befundzeile(b, 'E');
    QVERIFY(befunde.isEmpty());
  }

  // Each row breaks the sound meet in one way. aenderung alters the model before it is written,
  // nacharbeit damages the files afterwards; the second is for states the model is not used to
  // produce, such as a missing file or a stray byte. A row uses one of them and passes nichts or
  // keine for the other.
  void EinBefund_data() {
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<Nacharbeit>("nacharbeit");
    QTest::addColumn<Befund::Art>("art");
    QTest::addColumn<QString>("datei");
    // Records count from 0, and -1 stands for a finding about the file as a whole. The values need
    // the qint64 cast because Qt Test compares a value's type with the type of its column.
    QTest::addColumn<qint64>("satz");
    QTest::addColumn<QString>("ort");
    const Aenderung nichts = [](Fixtur&) {};
    const Nacharbeit keine = [](const QString&) {};
    const auto F = Befund::Art::Fehler;
    const auto W = Befund::Art::Warnung;
    // The place of a swimmer's finding is built from the data as they stand. Rows that alter the
    // name or the year therefore spell out the altered text instead of using this constant.
    const QString erika = QStringLiteral("Muster, Erika (1995)");
    const QString mannschaft = QStringLiteral("Mannschaft 1, Jugend A, männlich");

    QTest::newRow("organiser's file missing")
        << nichts << Nacharbeit([](const QString& o) { QFile::remove(o + "/WkTitel.Dat"); }) << F << "WkTitel.Dat"
        << qint64(-1) << "WkTitel.Dat";
    QTest::newRow("size not whole records")
        << nichts << Nacharbeit([](const QString& o) { Haenge(o + "/Kari.Dat", "abcde"); }) << F << "Kari.Dat"
        << qint64(-1) << "Kari.Dat";
    // The byte written is number 308, and the finding is expected on record 1. The place names
    // file and record here, not the swimmer.
    QTest::newRow("length byte above its capacity")
        << nichts << Nacharbeit([](const QString& o) { SetzeByte(o + "/EMeldung.Dat", 306 + 2, char(26)); }) << F
        << "EMeldung.Dat" << qint64(1) << "EMeldung.Dat, Satz 1";
    QTest::newRow("Satznummer out of place") << Aenderung([](Fixtur& f) { f.schwimmer[1].Satznummer = 5; }) << keine
                                             << F << "EMeldung.Dat" << qint64(1) << "EMeldung.Dat, Satz 1";
    // The events sit at index 1 to 4, so 5 is the first value past the end.
    QTest::newRow("WkIndex beyond the events") << Aenderung([](Fixtur& f) {
      f.schwimmer[1].Meldungen[1] = {5, QStringLiteral(" 1:00,00")};
    }) << keine << F << "EMeldung.Dat" << qint64(1)
                                               << erika;
    QTest::newRow("fee table shorter than the events") << Aenderung([](Fixtur& f) { f.gebuehren.removeLast(); })
                                                       << keine << F << "MeldGeld.Dat" << qint64(-1) << "MeldGeld.Dat";
    // The text has the form of a date, but February has no 31st day. The record is 3 while the
    // place says 12, as the one is the index and the other the event's number.
    QTest::newRow("a date that is not a date")
        << Aenderung([](Fixtur& f) { f.wettkaempfe[3].Datum = QStringLiteral("31.02.2007"); }) << keine << F
        << "WkTitel.Dat" << qint64(3) << "Wettkampf 12";
    QTest::newRow("semicolon in the club name")
        << Aenderung([](Fixtur& f) { f.verein.Vereinsname = QStringLiteral("SV ;Muster"); }) << keine << F
        << "m_Verein.dat" << qint64(1) << "SV ;Muster";
    QTest::newRow("control character in a name")
        << Aenderung([](Fixtur& f) { f.schwimmer[1].Vorname = QStringLiteral("Er\tika"); }) << keine << F
        << "EMeldung.Dat" << qint64(1) << "Muster, Er\tika (1995)";
    // Only the first 380 bytes are kept, which leaves the organiser's record 0 but no club at
    // record 1. The finding concerns the file, hence -1.
    QTest::newRow("no entering club") << nichts << Nacharbeit([](const QString& o) {
      SchreibeBytes(o + "/m_Verein.dat", LeseBytes(o + "/m_Verein.dat").left(380));
    }) << F << "m_Verein.dat" << qint64(-1)
                                      << "m_Verein.dat";
    // The file has to be removed first, or mkdir could not create a folder of the same name.
    QTest::newRow("entry file is a folder") << nichts << Nacharbeit([](const QString& o) {
      QFile::remove(o + "/EMeldung.Dat");
      QDir(o).mkdir("EMeldung.Dat");
    }) << F << "EMeldung.Dat" << qint64(-1) << "EMeldung.Dat";
    QTest::newRow("no-break space ending a name")
        << Aenderung([](Fixtur& f) { f.schwimmer[1].Vorname = QStringLiteral("Erika\u00A0"); }) << keine << F
        << "EMeldung.Dat" << qint64(1) << "Muster, Erika\u00A0 (1995)";
    // A name made of blanks counts as missing, and with no name to show the place falls back to
    // file and record.
    QTest::newRow("official without a name")
        << Aenderung([](Fixtur& f) { f.kampfrichter[1].Name = QStringLiteral("  "); }) << keine << F << "Kari.Dat"
        << qint64(1) << "Kari.Dat, Satz 1";
    // The organiser is record 0 of m_Verein.dat and the entering club record 1, so this finding
    // carries 0 where the club's row above has 1.
    QTest::newRow("organiser's address of two")
        << Aenderung([](Fixtur& f) { f.veranstalter.eMail = QStringLiteral("o@x.ex>, i2@evil.ex"); }) << keine << F
        << "m_Verein.dat" << qint64(0) << "m_Verein.dat, Satz 0";
    QTest::newRow("year of birth the dialog refuses")
        << Aenderung([](Fixtur& f) { f.schwimmer[1].Jahrgang = QStringLiteral("2099"); }) << keine << F
        << "EMeldung.Dat" << qint64(1) << "Muster, Erika (2099)";
    // X is accepted for an event or a team, but not for a single swimmer. One finding is expected,
    // with no second one about the event's sex.
    QTest::newRow("sex neither M nor W") << Aenderung([](Fixtur& f) { f.schwimmer[1].Geschlecht = 'X'; }) << keine << F
                                         << "EMeldung.Dat" << qint64(1) << erika;
    // The place shows the first name without its #, and what is left does not count as a first
    // name.
    QTest::newRow("first name missing") << Aenderung([](Fixtur& f) { f.schwimmer[1].Vorname = QStringLiteral("von#"); })
                                        << keine << F << "EMeldung.Dat" << qint64(1) << "Muster, von (1995)";
    QTest::newRow("team of no known sex") << Aenderung([](Fixtur& f) { f.staffeln[1].Geschlecht = 'Q'; }) << keine << F
                                          << "SMeldung.Dat" << qint64(1) << "Mannschaft 1, Jugend A, mixed";
    QTest::newRow("event for the other sex") << Aenderung([](Fixtur& f) { f.schwimmer[1].Geschlecht = 'M'; }) << keine
                                             << F << "EMeldung.Dat" << qint64(1) << "Muster, Erika (1995)";
    // The swimmer was born in 1995, one year before the new lower limit of 1996. The event was
    // changed, yet the finding is expected on the swimmer's record.
    QTest::newRow("year no longer fits") << Aenderung([](Fixtur& f) {
      f.wettkaempfe[1].JahrgangVon = QStringLiteral("1996");
    }) << keine << F << "EMeldung.Dat" << qint64(1)
                                         << erika;
    // Age classes are compared with regard to case: the event now says "jugend a", the team still
    // "Jugend A", and that no longer matches.
    QTest::newRow("age class no longer fits")
        << Aenderung([](Fixtur& f) { f.wettkaempfe[2].Altersklassen[0] = QStringLiteral("jugend a"); }) << keine << F
        << "SMeldung.Dat" << qint64(1) << mannschaft;

    // A time of 0:00,00 means that none was given. This is a warning only, unlike the errors
    // above.
    QTest::newRow("no entry time") << Aenderung([](Fixtur& f) {
      f.schwimmer[1].Meldungen[0].Meldezeit = QStringLiteral(" 0:00,00");
    }) << keine << W << "EMeldung.Dat"
                                   << qint64(1) << erika;
    QTest::newRow("team without entries") << Aenderung([](Fixtur& f) { SetzeBelegung(f.staffeln[1].Meldungen, {}); })
                                          << keine << W << "SMeldung.Dat" << qint64(1) << mannschaft;
    QTest::newRow("event takes no entries") << Aenderung([](Fixtur& f) { f.wettkaempfe[1].NichtMeldbar = true; })
                                            << keine << W << "EMeldung.Dat" << qint64(1) << erika;
    QTest::newRow("same event twice") << Aenderung([](Fixtur& f) {
      f.schwimmer[1].Meldungen[1] = {1, QStringLiteral(" 1:10,00")};
    }) << keine << W << "EMeldung.Dat" << qint64(1)
                                      << erika;
    // The second entry goes to index 4, event 7, because that event is open to both sexes. The
    // swimmer fits it, so the limit of one entry is the only thing broken.
    QTest::newRow("more entries than allowed") << Aenderung([](Fixtur& f) {
      f.kopf.MaxEinzelmeldungen = 1;
      f.schwimmer[1].Meldungen[1] = {4, QStringLiteral(" 0:40,00")};
    }) << keine << W << "EMeldung.Dat" << qint64(1)
                                               << erika;
    QTest::newRow("official without a group") << Aenderung([](Fixtur& f) { f.kampfrichter[1].Gruppe = 0; }) << keine
                                              << W << "Kari.Dat" << qint64(1) << "Muster, Erika";
    QTest::newRow("official without a section") << Aenderung([](Fixtur& f) { f.kampfrichter[1].Einsaetze[1] = false; })
                                                << keine << W << "Kari.Dat" << qint64(1) << "Muster, Erika";
    // The copy needs its own Satznummer 2, or the check would also report a record out of place.
    // The finding is expected on the later of the two teams.
    QTest::newRow("team number twice") << Aenderung([](Fixtur& f) {
      f.staffeln.append(f.staffeln[1]);
      f.staffeln[2].Satznummer = 2;
    }) << keine << W << "SMeldung.Dat" << qint64(2)
                                       << mannschaft;
  }

  void EinBefund() {
    QFETCH(Aenderung, aenderung);
    QFETCH(Nacharbeit, nacharbeit);
    Fixtur f;
    MacheStimmig(f);
    aenderung(f);
    f.Schreibe();
    nacharbeit(f.ordner.path());
    // The snapshot is taken after nacharbeit, so that the deliberate damage belongs to the state
    // before the check and only writes by the check itself would show.
    const auto vorher = Abbild(f.ordner.path());

    const QList<Befund> befunde = PruefeWettkampf(Wettkampfmodell::Lies(f.ordner.path()), 'D');
    for (const Befund& b : befunde) qInfo() << Befundzeile(b, 'D');
    // Must stay ahead of the lines below: QCOMPARE leaves the test when it fails, so befunde[0] is
    // not reached with an empty list.
    QCOMPARE(befunde.size(), 1);
    QTEST(befunde[0].art, "art");
    QTEST(befunde[0].Datei, "datei");
    QTEST(befunde[0].Satz, "satz");
    QTEST(befunde[0].Ort, "ort");
    QVERIFY(!befunde[0].Text.isEmpty());
    QCOMPARE(Abbild(f.ordner.path()), vorher);
  }

  // What the entry file writes with a warning, the club entry list cannot hold: an error
  // when a list of format 7 or 8 is made; a diverse swimmer the other way round. Only the
  // swimmer's and team's findings are looked at.
  void NachFormat_data() {
    QTest::addColumn<Aenderung>("aenderung");
    // The lists to be made are flags in one int and can be combined. With 5 and 8 together the
    // stricter result applies: a closed event is a warning for 5 alone, but an error as soon as 8
    // is included.
    QTest::addColumn<int>("listen");
    QTest::addColumn<QList<Befund::Art>>("arten");
    const auto F = Befund::Art::Fehler;
    const auto W = Befund::Art::Warnung;
    const Aenderung gesperrt = [](Fixtur& f) { f.wettkaempfe[1].NichtMeldbar = true; };
    const Aenderung zweimal = [](Fixtur& f) { f.schwimmer[1].Meldungen[1] = {1, QStringLiteral(" 1:10,00")}; };
    // Event and swimmer are both set to D so that they match each other. The two last rows set
    // only one side, and the mismatch is an error even for format 8.
    const Aenderung divers = [](Fixtur& f) {
      f.wettkaempfe[1].Geschlecht = 'D';
      f.schwimmer[1].Geschlecht = 'D';
    };
    const Aenderung teamZweimal = [](Fixtur& f) { f.staffeln[1].Meldungen[1] = {2, QStringLiteral(" 2:11,00")}; };
    QTest::newRow("event takes no entries, 5") << gesperrt << Listen::Dsv5 << QList<Befund::Art>{W};
    QTest::newRow("event takes no entries, 7") << gesperrt << Listen::Dsv7 << QList<Befund::Art>{F};
    QTest::newRow("event takes no entries, 5 and 8")
        << gesperrt << (Listen::Dsv5 | Listen::Dsv8) << QList<Befund::Art>{F};
    QTest::newRow("same event twice, 5") << zweimal << Listen::Dsv5 << QList<Befund::Art>{W};
    QTest::newRow("same event twice, 8") << zweimal << Listen::Dsv8 << QList<Befund::Art>{F};
    QTest::newRow("team twice in an event, 5") << teamZweimal << Listen::Dsv5 << QList<Befund::Art>{W};
    QTest::newRow("team twice in an event, 8") << teamZweimal << Listen::Dsv8 << QList<Befund::Art>{F};
    QTest::newRow("diverse swimmer, 5") << divers << Listen::Dsv5 << QList<Befund::Art>{F};
    QTest::newRow("diverse swimmer, 8") << divers << Listen::Dsv8 << QList<Befund::Art>{};
    QTest::newRow("diverse swimmer in a female event")
        << Aenderung([](Fixtur& f) { f.schwimmer[1].Geschlecht = 'D'; }) << Listen::Dsv8 << QList<Befund::Art>{F};
    QTest::newRow("female swimmer in a diverse event")
        << Aenderung([](Fixtur& f) { f.wettkaempfe[1].Geschlecht = 'D'; }) << Listen::Dsv8 << QList<Befund::Art>{F};
  }
  void NachFormat() {
    QFETCH(Aenderung, aenderung);
    QFETCH(int, listen);
    QFETCH(QList<Befund::Art>, arten);
    Fixtur f;
    MacheStimmig(f);
    aenderung(f);
    f.Schreibe();
    QList<Befund::Art> gefunden;
    for (const Befund& b : PruefeWettkampf(Wettkampfmodell::Lies(f.ordner.path()), 'E', listen))
      if (b.Datei == QLatin1String("EMeldung.Dat") || b.Datei == QLatin1String("SMeldung.Dat")) {
        qInfo() << Befundzeile(b, 'E');
        gefunden << b.art;
      }
    // Number and order of the findings both count, so an empty list demands that no finding at all
    // exists for swimmers and teams.
    QCOMPARE(gefunden, arten);
  }

  // The relay legs: four men without entries of their own swim the men's 4x100 m
  // (event 5) of team 1; a second team, mixed, is entered in the 4x50 m (event 12).
  void Staffelpersonen_data() {
    // Each line of beine is one leg, with tab-separated fields in the order of the header written
    // in Staffelpersonen(). It names the event by its number, 5 or 12, whereas the entries in the
    // model use the index, 2 or 3.
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<QByteArray>("beine");
    QTest::addColumn<QStringList>("befunde");
    const Aenderung nichts = [](Fixtur&) {};
    const QByteArray vier =
        "1\tJugend A\tM\t5\t1\tAdler\tAnton\t1995\n1\tJugend A\tM\t5\t2\tBauer\tBernd\t1996\n"
        "1\tJugend A\tM\t5\t3\tClaus\tCarl\t1994\n1\tJugend A\tM\t5\t4\tDietz\tDirk\t1995\n";
    QTest::newRow("all legs fit: swimmers of relays only are not without entries") << nichts << vier << QStringList{};
    // Bernd loses his only leg and so gets a warning for having no entry, while Erika has one of
    // her own. Findings come in file order, swimmers before teams, not by severity. The copy is
    // needed because replace works in place and vier is const.
    QTest::newRow("a woman in a men's team")
        << nichts << QByteArray(vier).replace("Bauer\tBernd\t1996", "Muster\tErika\t1995")
        << QStringList{
               "W Bauer, Bernd (1996): No entry made. Please choose events in the individual-entries dialog or "
               "delete it.",
               "F team 1, Jugend A, male: Event 5: Muster, Erika (leg 2) does not fit the team by sex or "
               "year of birth. Please choose another in the relay-entries dialog."};
    // Of the years 1995, 1996, 1994 and 1995 only 1994 lies before the new limit, so just leg 3 is
    // reported.
    QTest::newRow("born outside the event's years")
        << Aenderung([](Fixtur& f) { f.wettkaempfe[2].JahrgangVon = QStringLiteral("1995"); }) << vier
        << QStringList{
               "F team 1, Jugend A, male: Event 5: Claus, Carl (leg 3) does not fit the team by sex or "
               "year of birth. Please choose another in the relay-entries dialog."};
    QTest::newRow("one swimmer twice in the team")
        << nichts << QByteArray(vier).replace("Dietz\tDirk\t1995", "Adler\tAnton\t1995")
        << QStringList{
               "W Dietz, Dirk (1995): No entry made. Please choose events in the individual-entries dialog or "
               "delete it.",
               "F team 1, Jugend A, male: Event 5: Adler, Anton swims twice in the team (again on leg "
               "4). Please choose another in the relay-entries dialog."};
    // Cuts the text where its last line begins, which leaves the legs 1 to 3.
    QTest::newRow("some legs but not all")
        << nichts << vier.left(vier.lastIndexOf("1\tJugend A"))
        << QStringList{
               "W Dietz, Dirk (1995): No entry made. Please choose events in the individual-entries dialog or "
               "delete it.",
               "W team 1, Jugend A, male: Event 5: only 3 of 4 swimmers entered. Please complete them "
               "in the relay-entries dialog."};
    // The three fields for the person become empty but the line and its position stay. That gives
    // two warnings: one names the emptied leg, the other counts 3 of 4.
    QTest::newRow("a deleted swimmer's emptied leg")
        << nichts << QByteArray(vier).replace("Claus\tCarl\t1994", "\t\t")
        << QStringList{
               "W Claus, Carl (1994): No entry made. Please choose events in the individual-entries dialog or "
               "delete it.",
               "W team 1, Jugend A, male: Event 5: the swimmer of leg 3 was deleted. Please choose "
               "another in the relay-entries dialog.",
               "W team 1, Jugend A, male: Event 5: only 3 of 4 swimmers entered. Please complete them "
               "in the relay-entries dialog."};
    // Legs are matched to swimmers by their names, so Dora is unknown although a Dietz born in
    // 1995 exists. The leg still counts as filled: no finding says that only 3 of 4 are entered.
    QTest::newRow("a leg's swimmer not among the swimmers")
        << nichts << QByteArray(vier).replace("Dietz\tDirk", "Dietz\tDora")
        << QStringList{
               "W Dietz, Dirk (1995): No entry made. Please choose events in the individual-entries dialog or "
               "delete it.",
               "F team 1, Jugend A, male: Event 5: Dietz, Dora (leg 4) is not among the swimmers. "
               "Please choose another in the relay-entries dialog."};
    // The second team is entered at index 2, which is event 5 again. The clash is reported on team
    // 2, the later one, and its single leg also brings the warning about 1 of 4.
    QTest::newRow("one swimmer in two teams of an event")
        << Aenderung([](Fixtur& f) {
             f.staffeln.append(Staffel(2, QStringLiteral("Jugend A"), {{2, " 2:20,00"}}));
             f.staffeln.last().Satznummer = 2;
           })
        << vier + "2\tJugend A\tM\t5\t1\tClaus\tCarl\t1994\n"
        << QStringList{
               "F team 2, Jugend A, male: Event 5: Claus, Carl also swims in team 1, Jugend A, "
               "male. Please choose another in the relay-entries dialog.",
               "W team 2, Jugend A, male: Event 5: only 1 of 4 swimmers entered. Please complete them "
               "in the relay-entries dialog."};
    // Three men and one woman exceed the two allowed per sex. The men also swim for team 1, but in
    // event 5 and not 12, so no clash between teams is expected.
    QTest::newRow("a mixed team of three men")
        << Aenderung([](Fixtur& f) {
             TStaffelmeldung x = Staffel(2, QStringLiteral("Jugend A"), {{3, " 2:20,00"}});
             x.Geschlecht = 'X';
             x.Satznummer = 2;
             f.staffeln.append(x);
           })
        << vier +
               "2\tJugend A\tX\t12\t1\tAdler\tAnton\t1995\n2\tJugend A\tX\t12\t2\tBauer\tBernd\t1996\n"
               "2\tJugend A\tX\t12\t3\tClaus\tCarl\t1994\n2\tJugend A\tX\t12\t4\tMuster\tErika\t1995\n"
        << QStringList{
               "F team 2, Jugend A, mixed: Event 12: the mixed team has more than 2 swimmers of one "
               "sex. Please change it in the relay-entries dialog."};
    // ages in 2007: 12 + 11 + 13 + 12 = 48
    QTest::newRow("a masters team below its sum of ages")
        << Aenderung([](Fixtur& f) {
             // Event, team and leg lines must all change to the same age class, or the check would
             // report that they do not match instead of the sum: 48 is below 100.
             f.wettkaempfe[2].Altersklassen[0] = QStringLiteral("AK 100+");
             f.staffeln[1].Altersklasse = QStringLiteral("AK 100+");
           })
        << QByteArray(vier).replace("Jugend A", "AK 100+")
        << QStringList{
               "F team 1, AK 100+, male: Event 5: the sum of the ages does not fit the age class "
               "AK 100+. Please change it in the relay-entries dialog."};
  }
  void Staffelpersonen() {
    QFETCH(Aenderung, aenderung);
    QFETCH(QByteArray, beine);
    QFETCH(QStringList, befunde);
    Fixtur f;
    MacheStimmig(f);
    for (const char* name : {"Adler Anton 1995", "Bauer Bernd 1996", "Claus Carl 1994", "Dietz Dirk 1995"}) {
      const QStringList t = QString::fromLatin1(name).split(QLatin1Char(' '));
      TEinzelmeldung s = Schwimmer(t[0], t[1], QString(), t[2], 'M', {});
      // The size before the append is the index the swimmer is about to get, which keeps
      // Satznummer equal to the position. aenderung runs only after the four men have been added.
      s.Satznummer = static_cast<qint16>(f.schwimmer.size());
      f.schwimmer.append(s);
    }
    aenderung(f);
    f.Schreibe();
    SchreibeBytes(f.ordner.path() + "/Staffelpersonen.txt",
                  "StaffelNummer\tAltersklasse\tGeschlecht\tWkNr\tPosition\tFamilienname\tVorname\tJahrgang\n" + beine);
    QStringList ist;
    for (const Befund& b : PruefeWettkampf(Wettkampfmodell::Lies(f.ordner.path()), 'E'))
      ist.append(QLatin1String(b.art == Befund::Art::Fehler ? "F " : "W ") + b.Ort + QStringLiteral(": ") + b.Text);
    // The whole list is compared as text, so a missing, extra or reordered finding fails as well
    // as a changed word.
    QCOMPARE(ist, befunde);
  }

  // The entry file holds one digit of a team number (the entry dialog keeps 1 to 99).
  void Mannschaftsnummer_data() {
    // The rows sit on both sides of each limit: 1 and 9 pass, 0 and 10 fail, and 99 is the highest
    // number the dialog keeps.
    QTest::addColumn<int>("nummer");
    QTest::addColumn<bool>("fehler");
    QTest::newRow("1") << 1 << false;
    QTest::newRow("9") << 9 << false;
    QTest::newRow("10") << 10 << true;
    QTest::newRow("99") << 99 << true;
    QTest::newRow("0") << 0 << true;
  }
  void Mannschaftsnummer() {
    QFETCH(int, nummer);
    QFETCH(bool, fehler);
    Fixtur f;
    MacheStimmig(f);
    f.staffeln[1].StaffelNummer = quint8(nummer);
    // a model built in memory, its folder not there, is checked as the files are
    QCOMPARE(PruefeWettkampf(OhneDateien(f).Wettkampf(), 'E').size(), fehler ? 1 : 0);
    f.Schreibe();
    const QList<Befund> befunde = PruefeWettkampf(Wettkampfmodell::Lies(f.ordner.path()), 'E');
    QCOMPARE(befunde.size(), fehler ? 1 : 0);
    // For a number that passes, the list is empty and there is no befunde[0] to look at.
    if (!fehler) return;
    QCOMPARE(befunde[0].art, Befund::Art::Fehler);
    QCOMPARE(befunde[0].Satz, qint64(1));
    QCOMPARE(befunde[0].Text, QStringLiteral("The entry file (format 5) holds only the team numbers 1 to 9, not %1. "
                                             "Please give the team a number from 1 to 9 in the relay-entries dialog.")
                                  .arg(nummer));
  }

  // Both mails go to the organiser's address: it must be one plain address.
  void Veranstalteradresse_data() {
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<bool>("gut");
    QTest::newRow("plain") << "meldung@ausrichter.de" << true;
    QTest::newRow("empty (shipping asks for it)") << "" << true;
    // Blanks at the ends are tolerated, but a blank inside the text separates two addresses and is
    // refused, as a row below shows.
    QTest::newRow("blanks around") << "  meldung@ausrichter.de " << true;
    QTest::newRow("a bracket and a second address") << "o@x.ex>, i2@evil.ex" << false;
    QTest::newRow("name and brackets") << "Ausrichter <o@x.ex>" << false;
    QTest::newRow("two by semicolon") << "o@x.ex;i2@evil.ex" << false;
    QTest::newRow("two by blank") << "o@x.ex i2@evil.ex" << false;
    QTest::newRow("no at sign") << "ausrichter.de" << false;
    QTest::newRow("two at signs") << "o@x@evil.ex" << false;
    QTest::newRow("nothing before the at sign") << "@x.ex" << false;
  }
  void Veranstalteradresse() {
    QFETCH(QString, adresse);
    QFETCH(bool, gut);
    Fixtur f;
    MacheStimmig(f);
    f.veranstalter.eMail = adresse;
    f.Schreibe();
    const QList<Befund> befunde = PruefeWettkampf(Wettkampfmodell::Lies(f.ordner.path()), 'D');
    QCOMPARE(befunde.size(), gut ? 0 : 1);
    // The sentence must quote the address exactly as it was entered, so that the user can see what
    // was refused.
    if (!gut) QVERIFY2(befunde[0].Text.contains(QStringLiteral("„%1“").arg(adresse)), qPrintable(befunde[0].Text));
  }

  // The sentences and the lines for scripts, once per kind and language.
  void Saetze() {
    // Two changes at once give one error and one warning, which covers both labels and the
    // singular forms of the summary. The fee file's finding comes before the swimmer's, and the
    // indexes below rely on that order.
    Fixtur f;
    MacheStimmig(f);
    f.schwimmer[1].Meldungen[0].Meldezeit = QStringLiteral(" 0:00,00");
    f.gebuehren.removeLast();
    f.Schreibe();
    QList<Befund> d = PruefeWettkampf(Wettkampfmodell::Lies(f.ordner.path()), 'D');
    QCOMPARE(d.size(), 2);
    QCOMPARE(
        Befundzeile(d[0], 'D'),
        QStringLiteral("Fehler: MeldGeld.Dat: Die Datei MeldGeld.Dat enthält 3 Gebühren, es gibt aber 4 Wettkämpfe. "
                       "Bitte die Datei beim Ausrichter neu anfordern."));
    QCOMPARE(Befundzeile(d[1], 'D'),
             QStringLiteral("Hinweis: Muster, Erika (1995): Die Meldung für Wettkampf 3 hat keine Meldezeit. "
                            "Bitte im Dialog Einzelmeldungen eintragen."));
    QCOMPARE(Pruefzusammenfassung(d, 'D'), QStringLiteral("Prüfung: 1 Fehler, 1 Hinweis"));
    const QList<Befund> e = PruefeWettkampf(Wettkampfmodell::Lies(f.ordner.path()), 'E');
    QCOMPARE(Befundzeile(e[1], 'E'),
             QStringLiteral("Warning: Muster, Erika (1995): The entry for event 3 has no entry time. "
                            "Please enter it in the individual-entries dialog."));
    QCOMPARE(Pruefzusammenfassung(e, 'E'), QStringLiteral("Check: 1 error, 1 warning"));
    const QList<Befund> fr = PruefeWettkampf(Wettkampfmodell::Lies(f.ordner.path()), 'F');
    // The first 22 characters are exactly the label and the place, "Erreur: MeldGeld.Dat: "; the
    // French sentence after them is not pinned down here.
    QCOMPARE(Befundzeile(fr[0], 'F').left(22), QStringLiteral("Erreur: MeldGeld.Dat: "));
    QCOMPARE(Pruefzusammenfassung(fr, 'F'), QStringLiteral("Contrôle : 1 erreur, 1 avertissement"));
    // Doubling the list turns 1 and 1 into 2 and 2 and so reaches the plural forms. The findings
    // were made in German, yet the summary is French: it depends on the kinds and on the letter
    // passed in.
    d.append(d);
    QCOMPARE(Pruefzusammenfassung(d, 'F'), QStringLiteral("Contrôle : 2 erreurs, 2 avertissements"));
  }

  // Every file garbage: each gives its finding, nothing crashes, the check goes on.
  void AllesBeschaedigt() {
    Fixtur f;
    MacheStimmig(f);
    f.Schreibe();
    for (const char* name :
         {"Veranst.Tit", "WkTitel.Dat", "MeldGeld.Dat", "m_Verein.dat", "EMeldung.Dat", "SMeldung.Dat", "Kari.Dat"}) {
      const QString pfad = f.ordner.filePath(QLatin1String(name));
      // The garbage has the same length as the original, so file sizes stay right and the check
      // has to cope with the content.
      SchreibeBytes(pfad, QByteArray(LeseBytes(pfad).size(), char(0xFF)));
    }
    const QList<Befund> befunde = PruefeWettkampf(Wettkampfmodell::Lies(f.ordner.path()), 'D');
    QSet<QString> dateien;
    for (const Befund& b : befunde) {
      QCOMPARE(b.art, Befund::Art::Fehler);
      dateien.insert(b.Datei);
    }
    // A set is used because a file may give several findings. Seven files are overwritten but six
    // are expected here: MeldGeld.Dat is not among them, and a finding for it would fail the test.
    QCOMPARE(dateien,
             (QSet<QString>{"Veranst.Tit", "WkTitel.Dat", "m_Verein.dat", "EMeldung.Dat", "SMeldung.Dat", "Kari.Dat"}));
  }

  // The club-side files of a new folder count as empty.
  void NeuerOrdner() {
    QTemporaryDir ordner;
    // Nothing is filled in after the folder is created, so no swimmers, teams or officials exist,
    // and their absence must not count as an error or a warning.
    LegeWettkampfAn(ordner.path(), {QStringLiteral("01.06.2024")}, 2);
    QVERIFY(PruefeWettkampf(Wettkampfmodell::Lies(ordner.path()), 'D').isEmpty());
  }
};

// The class with Q_OBJECT is defined in a .cpp, so the generated moc code has to be included after
// it; without that include the program would not link.
QEL_KERNTEST_MAIN(TestPruefung)
#include "test_pruefung.moc"
