/*
 * Compares the competition model with direct reading of the same folder. Each row changes a
 * freshly written fixture, loads the model, then asks it one question and reads the file directly;
 * both must end in the same message or both without an error. Loading itself must therefore not
 * throw: an unreadable file shows only when its content is asked for. A second test follows the
 * choice of lists from the default through a kept definition to a saved choice.
 */
#include <QtTest>

#include "Testhilfen.h"
#include "Testumgebung.h"
#include "Wettkampfordner.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Bemerkungen.h"
#include "kern/data/Satzdatei.h"
#include "kern/output/Wettkampfmodell.h"

// A change of the folder's files, and a reading of them as the writers did it.
using Aenderung = std::function<void(const QString& ordner)>;
using Direkt = Aenderung;
// What the model is asked.
using Frage = std::function<void(const Wettkampfmodell&)>;
// Lets the function types serve as columns of a test table. Direkt is the same type as Aenderung,
// and declaring it again would define the same specialisation twice.
Q_DECLARE_METATYPE(Aenderung)
Q_DECLARE_METATYPE(Frage)

namespace {

// Turns the outcome into text so that two runs can be compared: the English message of a
// DateiFehler, or "no error". Other exceptions pass through and fail the test.
QString Meldung(const std::function<void()>& tu) {
  try {
    tu();
  } catch (const DateiFehler& e) {
    return e.Meldung('E');
  }
  return QStringLiteral("no error");
}

// Overwrites one byte in place, so the file keeps its length and still consists of whole records.
// The offset must lie inside the file.
void SetzeByte(const QString& pfad, qint64 offset, char wert) {
  QByteArray b = LeseBytes(pfad);
  b[offset] = wert;
  SchreibeBytes(pfad, b);
}

}  // namespace

class TestWettkampfmodell : public QObject {
  Q_OBJECT

 private slots:
  // A file the model could not read gives, when asked, the error reading it would
  // have given; a damaged record spoils only what needs it.
  void FehlerWieBeimLesen_data() {
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<Frage>("frage");
    QTest::addColumn<Direkt>("direkt");
    QTest::addColumn<bool>("fehler");  // reading raises an error
    // The rows capture this by value because their functions run after the data method has
    // returned.
    const auto schwimmer = [](const QString& o) { return o + "/EMeldung.Dat"; };
    // The offset lies in the third byte of record 1, which leaves record 0 intact for the next
    // row.
    QTest::newRow("damaged record, all of them")
        << Aenderung([=](const QString& o) { SetzeByte(schwimmer(o), TEinzelmeldung::Groesse + 2, char(26)); })
        << Frage([](const Wettkampfmodell& m) { m.Schwimmer(); })
        << Direkt([=](const QString& o) { LeseAlleSaetze<TEinzelmeldung>(schwimmer(o)); }) << true;
    QTest::newRow("damaged record, another one alone")
        << Aenderung([=](const QString& o) { SetzeByte(schwimmer(o), TEinzelmeldung::Groesse + 2, char(26)); })
        << Frage([](const Wettkampfmodell& m) { m.Einzeldatei.Satz(0); })
        << Direkt([=](const QString& o) { LeseSatz<TEinzelmeldung>(schwimmer(o), 0); }) << false;
    // Three extra bytes leave a remainder after the last whole record, so even counting the
    // records must fail.
    QTest::newRow("not whole records") << Aenderung([](const QString& o) {
      SchreibeBytes(o + "/WkTitel.Dat", LeseBytes(o + "/WkTitel.Dat") + "xyz");
    }) << Frage([](const Wettkampfmodell& m) { m.Wettkampfdatei.Anzahl(); })
                                       << Direkt([](const QString& o) { SatzAnzahl<TWettkampf>(o + "/WkTitel.Dat"); })
                                       << true;
    QTest::newRow("record beyond the end")
        << Aenderung([](const QString&) {}) << Frage([](const Wettkampfmodell& m) { m.Vereinsdatei.Satz(2); })
        << Direkt([](const QString& o) { LeseSatz<TVerein>(o + "/m_Verein.dat", 2); }) << true;
    // This file is required, while the officials' file in the next row may be absent and then
    // counts as empty.
    QTest::newRow("organiser's file missing")
        << Aenderung([](const QString& o) { QFile::remove(o + "/Veranst.Tit"); })
        << Frage([](const Wettkampfmodell& m) { m.Kopf(); })
        << Direkt([](const QString& o) { LeseSatz<TVeranstaltung>(o + "/Veranst.Tit", 0); }) << true;
    QTest::newRow("club's file missing: no records")
        << Aenderung([](const QString& o) { QFile::remove(o + "/Kari.Dat"); })
        << Frage([](const Wettkampfmodell& m) { QVERIFY(m.Kampfrichter().isEmpty()); })
        << Direkt([](const QString& o) { LeseAlleSaetzeFallsDa<TKampfrichter>(o + "/Kari.Dat"); }) << false;
    // A folder in place of the file cannot be read as one. Creating it works only because the test
    // removes the fixture's Bemerk.Dat beforehand.
    QTest::newRow("remarks unreadable") << Aenderung([](const QString& o) { QDir().mkdir(o + "/Bemerk.Dat"); })
                                        << Frage([](const Wettkampfmodell& m) { m.Bemerkungen(); })
                                        << Direkt([](const QString& o) { Bemerkungen::Lese(o + "/Bemerk.Dat"); })
                                        << true;
  }
  void FehlerWieBeimLesen() {
    QFETCH(Aenderung, aenderung);
    QFETCH(Frage, frage);
    QFETCH(Direkt, direkt);
    QFETCH(bool, fehler);
    Fixtur f;
    f.Schreibe();
    QFile::remove(f.ordner.path() + "/Bemerk.Dat");
    aenderung(f.ordner.path());
    // Loaded after the change, so the model sees the damaged folder.
    const Wettkampfmodell m = Wettkampfmodell::Lies(f.ordner.path());
    const QString erwartet = Meldung([&] { direkt(f.ordner.path()); });
    // Holds the direct reading to the row's own expectation; otherwise a change that damages
    // nothing would pass, with "no error" on both sides.
    QCOMPARE(erwartet != QStringLiteral("no error"), fehler);
    QCOMPARE(Meldung([&] { frage(m); }), erwartet);
  }

  // The kept meet definition decides the folder's own lists; a chosen one wins; the
  // facts saved through the model are the file's and the model's at once.
  void ListenUndAngaben() {
    Fixtur f;
    f.Schreibe();
    const QString o = f.ordner.path();
    // With neither a definition in the folder nor a saved choice, DSV5 is the default.
    QCOMPARE(Wettkampfmodell::Lies(o).GewaehlteListen(), Listen::Dsv5);
    // The format line alone decides the folder's own list, although the rest of a definition is
    // absent and the copy counts as faulty.
    SchreibeBytes(o + "/ausschreibung.DSV7", "FORMAT:Wettkampfdefinitionsliste;7;\r\nDATEIENDE\r\n");
    Wettkampfmodell m = Wettkampfmodell::Lies(o);
    QCOMPARE(m.EigeneListen(), Listen::Dsv7);
    // The copy is tested first because the other two conditions reach into it.
    QVERIFY(m.Kopie() && m.Kopie()->Lesbar && !m.Kopie()->Fehlerfrei);
    QVERIFY(!m.Grundlage().Definition);  // one with errors makes no list
    // A copy: the model takes over the changes only through SpeichereAngaben.
    Listenangaben a = m.Angaben();
    a.Gewaehlt = Listen::Dsv5 | Listen::Dsv8;
    a.Bahnlaenge = QStringLiteral("50");
    m.SpeichereAngaben(a);
    // The model answers with the new choice without being read again, and the choice outranks the
    // folder's own DSV7.
    QCOMPARE(m.GewaehlteListen(), Listen::Dsv5 | Listen::Dsv8);
    QCOMPARE(m.Grundlage().Angaben.Bahnlaenge, QStringLiteral("50"));
    // A fresh model proves that the choice also reached the file.
    QCOMPARE(Wettkampfmodell::Lies(o).GewaehlteListen(), Listen::Dsv5 | Listen::Dsv8);
  }
};

QEL_KERNTEST_MAIN(TestWettkampfmodell)
#include "test_wettkampfmodell.moc"
