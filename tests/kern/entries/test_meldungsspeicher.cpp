// Saving and deleting on the entry files: what is asked, what is written, and when nothing is.
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "Wettkampfordner.h"
#include "fenster/common/Hinweis.h"
#include "kern/entries/Meldungssatz.h"
#include "kern/entries/Meldungsspeicher.h"

namespace {

// Exercises saving and deleting of swimmer and team entries against real files in a temporary
// folder. A test writes a file with the template at position 0 and numbered records after it,
// builds or changes a record, and hands it to the save or delete function with scripted answers.
// The checks then cover the returned result, the questions asked and the bytes left in the file.
// Records have a fixed size, 306 bytes for a swimmer and 245 for a team, so a record starts at its
// position times that size.
QString T(const char* text) { return QString::fromUtf8(text); }

// Answers the questions in turn and records which were asked.
struct Fragen {
  // The default empty list suits tests that expect no question at all.
  explicit Fragen(QList<int> a = {}) : antworten(std::move(a)) {}
  QList<int> antworten;
  QList<Meldungsfrage> gestellt;
  // The returned function keeps a pointer to this object and changes it, so the object must
  // outlive the call it is passed to. Several functions taken from one object share its answers
  // and its record of questions.
  Rueckfrage operator()() {
    return [this](Meldungsfrage f) {
      gestellt << f;
      // With no answer left the reply is an abort, so an unexpected question does not pass as
      // consent, and it still shows up in gestellt.
      return antworten.isEmpty() ? ErgebnisAbbruch : antworten.takeFirst();
    };
  }
};

// A swimmer of 2008 with one entry.
TEinzelmeldung Schwimmer(const char* familienname, const char* vorname, char geschlecht = 'M') {
  return ::Schwimmer(T(familienname), T(vorname), {}, T("2008"), geschlecht, {{1, " 1:05,30"}});
}

// The fields a loaded swimmer shows.
Schwimmerfelder FelderVon(const TEinzelmeldung& s) {
  // The last '#' separates suffix and first name: "von#Hans" has it at index 3, which gives "Hans"
  // and "von". Without one the index is -1, so mid(0) returns the whole first name and the suffix
  // stays empty.
  const qsizetype raute = s.Vorname.lastIndexOf(QLatin1Char('#'));
  return {s.Familienname,
          s.Vorname.mid(raute + 1),
          raute < 0 ? QString() : s.Vorname.left(raute).remove(QLatin1Char('#')),
          s.Jahrgang,
          s.WkPass,
          s.Geschlecht == 'M' ? 0 : 1};
}

// Takes the competition of each of the 20 slots over as the choice in the matching list, so a
// rebuild from these lists asks for the same competitions the record already has.
Slotwettkaempfe ListenVon(const TMeldungen& m) {
  Slotwettkaempfe l{};
  for (int k = 0; k < 20; ++k) l[k] = m[k].WkIndex;
  return l;
}

// Rebuilds a record as if the lists had not been touched; a difference to the loaded record can
// then come only from the fields or from changes made to arbeit beforehand.
TEinzelmeldung Gebaut(const TEinzelmeldung& arbeit, const Schwimmerfelder& felder) {
  return BaueEinzelsatz(arbeit, felder, ListenVon(arbeit.Meldungen), false);
}

}  // namespace

// Qt runs init() before each test function and each data row. The folder is shared by all of them,
// but a test writes its file anew before using it, so the tests do not depend on their order.
class TestMeldungsspeicher : public QObject {
  Q_OBJECT

  QTemporaryDir m_Dir;
  QString m_Pfad;

  // The template followed by the given swimmers at positions 1.., numbered by position.
  Einzelmeldedatei Datei(const QList<TEinzelmeldung>& schwimmer) {
    // The template has to come first because positions count from it: the first swimmer lands at
    // position 1.
    QList<TEinzelmeldung> saetze{VorlageEinzel(false)};
    for (TEinzelmeldung s : schwimmer) {
      // The size before the append is the position the record is about to take, so number and
      // position agree: with only the template in the list the first swimmer gets 1.
      s.Satznummer = static_cast<qint16>(saetze.size());
      saetze.append(s);
    }
    ErsetzeDatei(m_Pfad, m_Pfad + QStringLiteral(".neu"), saetze);
    return Einzelmeldedatei(m_Pfad);
  }

 private slots:
  void init() { m_Pfad = m_Dir.filePath(QStringLiteral("EMeldung.Dat")); }

  // A loaded swimmer built again from his fields, also with a blank added to the
  // family name, equals the stored record: nothing is asked or written.
  void unveraendertFragtNichts() {
    // The first swimmer has a suffix, so splitting the name into fields and joining it again is
    // part of the round trip.
    const Einzelmeldedatei d = Datei({Schwimmer("Meier", "von#Hans"), Schwimmer("Kurz", "Eva", 'W')});
    const QByteArray vorher = LeseBytes(m_Pfad);
    // The second pass turns "Meier" into "Meier ", which has to be trimmed while building, or the
    // record would count as changed.
    for (const QString& anhang : {QString(), QStringLiteral(" ")}) {
      const TEinzelmeldung geladen = d.Lese(1);
      Schwimmerfelder felder = FelderVon(geladen);
      felder.Familienname += anhang;
      TEinzelmeldung satz = Gebaut(geladen, felder);
      Fragen f;
      // An unchanged record with all slots shown reports Gespeichert although no write takes
      // place, so this result alone does not tell that the file was touched. The byte comparison
      // after the loop settles that.
      QCOMPARE(SpeichereEinzelmeldung(d, satz, Satzanzeige::Vollstaendig, f()), Speicherergebnis::Gespeichert);
      QVERIFY(f.gestellt.isEmpty());
    }
    QCOMPARE(LeseBytes(m_Pfad), vorher);
  }

  void speicherfrage_data() {
    QTest::addColumn<int>("antwort");
    QTest::addColumn<Speicherergebnis>("ergebnis");
    QTest::addColumn<bool>("geschrieben");
    QTest::newRow("Ja") << int(ErgebnisJa) << Speicherergebnis::Gespeichert << true;
    // Nein and Abbruch both leave the file alone; they differ in the result, which lets a caller
    // tell a declined save from a cancelled one.
    QTest::newRow("Nein") << int(ErgebnisNein) << Speicherergebnis::NichtGespeichert << false;
    QTest::newRow("Abbruch") << int(ErgebnisAbbruch) << Speicherergebnis::Abgebrochen << false;
  }

  void speicherfrage() {
    QFETCH(int, antwort);
    QFETCH(bool, geschrieben);
    const Einzelmeldedatei d = Datei({Schwimmer("Meier", "Hans"), Schwimmer("Kurz", "Eva", 'W')});
    const QByteArray vorher = LeseBytes(m_Pfad);
    TEinzelmeldung geladen = d.Lese(2);
    // The stored time is " 1:05,30", so this one change makes the record differ and brings up the
    // question.
    geladen.Meldungen[0].Meldezeit = T(" 1:04,99");
    TEinzelmeldung satz = Gebaut(geladen, FelderVon(geladen));
    Fragen f{{antwort}};
    // QTEST fetches the expected value from the named data column itself, which is why "ergebnis"
    // has no QFETCH above.
    QTEST(SpeichereEinzelmeldung(d, satz, Satzanzeige::Vollstaendig, f()), "ergebnis");
    QCOMPARE(f.gestellt, QList<Meldungsfrage>{Meldungsfrage::Speichern});
    // The count includes the template: 1 + 2 swimmers = 3. Saving an existing record must not
    // append.
    QCOMPARE(d.Anzahl(), 3);
    if (geschrieben) {
      QCOMPARE(d.Lese(2).Meldungen[0].Meldezeit, T(" 1:04,99"));
      QCOMPARE(d.Lese(2).Satznummer, 2);
      // The first 2 * 306 = 612 bytes are the template and record 1; the rewrite of record 2
      // starts right after them and must leave them as they were.
      QCOMPARE(LeseBytes(m_Pfad).left(2 * 306), vorher.left(2 * 306));
    } else {
      QCOMPARE(LeseBytes(m_Pfad), vorher);
    }
  }

  // The template's "???" names differ from every name that can be saved.
  void neuerSchwimmerWirdGefragtUndPlatziert() {
    const Einzelmeldedatei d = Datei({Schwimmer("A", "x"), Schwimmer("B", "x"), Schwimmer("C", "x")});
    // Marking keeps the record's place in the file, so position 2 becomes free while the count
    // stays at 4.
    d.MarkiereGeloescht(2);
    TEinzelmeldung arbeit = d.LeseVorlage();
    // The entry goes into the third slot, index 2, with the two before it empty. The list choice
    // has to name the same competition 9.
    arbeit.Meldungen[2] = {9, T(" 1:23,45")};
    Slotwettkaempfe listen{};
    listen[2] = 9;
    // The blank after "Nora " must disappear, and the suffix "de" is put in front with '#', giving
    // "de#Nora".
    TEinzelmeldung satz = BaueEinzelsatz(arbeit, {T("Neu"), T("Nora "), T("de"), T("2010"), {}, 1}, listen, false);
    Fragen f{{ErgebnisJa}};
    QCOMPARE(SpeichereEinzelmeldung(d, satz, Satzanzeige::Vollstaendig, f()), Speicherergebnis::Gespeichert);
    QCOMPARE(f.gestellt, QList<Meldungsfrage>{Meldungsfrage::Speichern});
    // The save writes the assigned position back into the caller's record. The new swimmer fills
    // the gap at 2 instead of going to position 4.
    QCOMPARE(satz.Satznummer, 2);
    QCOMPARE(d.Anzahl(), 4);
    // Record 2 as written: number, names, year, sex and the entry moved to slot 1.
    const QByteArray b = LeseBytes(m_Pfad).mid(2 * 306, 306);
    // Numbers are stored low byte first, so 2 becomes 02 00.
    QCOMPARE_BYTES(b.left(2), QByteArray::fromHex("0200"));
    // Text fields start with a length byte followed by the characters, here 3 and "Neu".
    QCOMPARE_BYTES(b.mid(2, 4), QByteArray::fromHex("03 4e 65 75"));               // 3 "Neu"
    QCOMPARE_BYTES(b.mid(28, 8), QByteArray::fromHex("07 64 65 23 4e 6f 72 61"));  // 7 "de#Nora"
    QCOMPARE_BYTES(b.mid(80, 6), QByteArray::fromHex("04 32 30 31 30 57"));        // 4 "2010" "W"
    // Slot 1 begins at offset 86 with competition 9 in two bytes, then the length 8 and the eight
    // characters " 1:23,45".
    QCOMPARE_BYTES(b.mid(86, 11), QByteArray::fromHex("09 00 08 20 31 3a 32 33 2c 34 35"));
  }

  void gleicheIdentitaet_data() {
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<char>("geschlecht");
    QTest::addColumn<QList<int>>("antworten");
    QTest::addColumn<bool>("gewarnt");
    QTest::addColumn<Speicherergebnis>("ergebnis");
    // The first answer goes to the save question and the second to the warning about the same
    // name.
    QTest::newRow("Ja") << "Hans" << 'M' << QList<int>{ErgebnisJa, ErgebnisJa} << true << Speicherergebnis::Gespeichert;
    QTest::newRow("Nein") << "Hans" << 'M' << QList<int>{ErgebnisJa, ErgebnisNein} << true
                          << Speicherergebnis::NichtGespeichert;
    QTest::newRow("anderes Geschlecht") << "Hans" << 'W' << QList<int>{ErgebnisJa} << false
                                        << Speicherergebnis::Gespeichert;
    QTest::newRow("anderer Zusatz") << "von#Hans" << 'M' << QList<int>{ErgebnisJa} << false
                                    << Speicherergebnis::Gespeichert;
  }

  void gleicheIdentitaet() {
    QFETCH(QString, vorname);
    QFETCH(char, geschlecht);
    QFETCH(QList<int>, antworten);
    QFETCH(bool, gewarnt);
    const Einzelmeldedatei d = Datei({Schwimmer("Meier", "Hans")});
    TEinzelmeldung neu = Schwimmer("Meier", "x", geschlecht);
    // The helper takes plain C strings, while the data column delivers a QString, so the "x" given
    // above is replaced here.
    neu.Vorname = vorname;
    // The recorder consumes its own copy of the list, so antworten.last() can still be read in the
    // final check.
    Fragen f{antworten};
    QTEST(SpeichereEinzelmeldung(d, neu, Satzanzeige::Vollstaendig, f()), "ergebnis");
    QCOMPARE(f.gestellt.contains(Meldungsfrage::GleicherName), gewarnt);
    // The file starts with 2 records, template and Meier. It stays at 2 when a second question was
    // asked and answered with Nein, otherwise the new swimmer makes it 3.
    QCOMPARE(d.Anzahl(), f.gestellt.size() == 2 && antworten.last() == ErgebnisNein ? 2 : 3);
  }

  // A swimmer changed in his own entries is not his own namesake; a deleted record is no one.
  void eigenerUndGeloeschterSatzZaehlenNicht() {
    const Einzelmeldedatei d = Datei({Schwimmer("Meier", "Hans"), Schwimmer("Kurz", "Eva")});
    TEinzelmeldung geladen = d.Lese(1);
    geladen.Meldungen[0].Meldezeit = T(" 1:00,00");
    Fragen f{{ErgebnisJa}};
    QCOMPARE(SpeichereEinzelmeldung(d, geladen, Satzanzeige::Vollstaendig, f()), Speicherergebnis::Gespeichert);
    QCOMPARE(f.gestellt, QList<Meldungsfrage>{Meldungsfrage::Speichern});

    d.MarkiereGeloescht(2);
    TEinzelmeldung vorlagenName = Schwimmer("???", "???");
    Fragen g{{ErgebnisJa}};
    QCOMPARE(SpeichereEinzelmeldung(d, vorlagenName, Satzanzeige::Vollstaendig, g()), Speicherergebnis::Gespeichert);
    QCOMPARE(g.gestellt, QList<Meldungsfrage>{Meldungsfrage::Speichern});
  }

  // Slots hidden: an unchanged record passes silently, a changed one is never written,
  // and the user decides between discarding it and staying.
  void unvollstaendig_data() {
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("gefragt");
    QTest::addColumn<Speicherergebnis>("ergebnis");
    // The answer 0 is a filler: this row expects no question, so it is not drawn.
    QTest::newRow("unveraendert") << "Hans" << 0 << false << Speicherergebnis::NichtsZuSpeichern;
    // Here Ja means discard the changes, the reverse of its effect on the save question; Nein
    // keeps the user at the record and gives Abgebrochen.
    QTest::newRow("geleert, verwerfen") << "" << int(ErgebnisJa) << true << Speicherergebnis::NichtGespeichert;
    QTest::newRow("geleert, bleiben") << "" << int(ErgebnisNein) << true << Speicherergebnis::Abgebrochen;
  }

  void unvollstaendig() {
    QFETCH(QString, vorname);
    QFETCH(int, antwort);
    QFETCH(bool, gefragt);
    const Einzelmeldedatei d = Datei({Schwimmer("Meier", "Hans")});
    const QByteArray vorher = LeseBytes(m_Pfad);
    const TEinzelmeldung geladen = d.Lese(1);
    Schwimmerfelder felder = FelderVon(geladen);
    felder.Vorname = vorname;
    TEinzelmeldung satz = Gebaut(geladen, felder);
    Fragen f{{antwort}};
    QTEST(SpeichereEinzelmeldung(d, satz, Satzanzeige::Unvollstaendig, f()), "ergebnis");
    QCOMPARE(f.gestellt, gefragt ? QList<Meldungsfrage>{Meldungsfrage::Verwerfen} : QList<Meldungsfrage>{});
    QCOMPARE(LeseBytes(m_Pfad), vorher);
  }

  // "New name" chosen and left as loaded: the template, with its year the field cannot show.
  void vorlageUnberuehrtFragtNichts() {
    const Einzelmeldedatei d = Datei({});
    // The year is passed empty although the template holds one, and the result must still count as
    // unchanged.
    TEinzelmeldung satz = Gebaut(d.LeseVorlage(), {T("???"), T("???"), {}, {}, {}, 0});
    Fragen f;
    QCOMPARE(SpeichereEinzelmeldung(d, satz, Satzanzeige::Unvollstaendig, f()), Speicherergebnis::NichtsZuSpeichern);
    QVERIFY(f.gestellt.isEmpty());
    TEinzelmeldung nichts = satz;
    // The path names a file that does not exist, so the call can succeed only if it returns before
    // it needs the file's contents.
    QCOMPARE(SpeichereEinzelmeldung(Einzelmeldedatei(m_Dir.filePath(QStringLiteral("fehlt.Dat"))), nichts,
                                    Satzanzeige::NichtsGewaehlt, f()),
             Speicherergebnis::NichtsZuSpeichern);
  }

  // A Satznummer the file does not have is a damaged file: nothing is written there.
  void satznummerAusserhalb() {
    const Einzelmeldedatei d = Datei({Schwimmer("Meier", "Hans")});
    const QByteArray vorher = LeseBytes(m_Pfad);
    TEinzelmeldung satz = Schwimmer("Fremd", "Fritz");
    satz.Satznummer = 2;  // equals the count: the write would append
    // Consent is ready, so the refusal has to come from the number check and not from a missing
    // answer.
    Fragen f{{ErgebnisJa}};
    QVERIFY_THROWS_EXCEPTION(DateiFehler, SpeichereEinzelmeldung(d, satz, Satzanzeige::Vollstaendig, f()));
    QVERIFY_THROWS_EXCEPTION(DateiFehler, LoescheEinzelmeldung(d, 5, f()));
    QCOMPARE(LeseBytes(m_Pfad), vorher);
  }

  void loeschenUndNeuAnGleicherStelle() {
    const Einzelmeldedatei d = Datei({Schwimmer("A", "x"), Schwimmer("B", "x"), Schwimmer("C", "x")});
    Fragen nein{{ErgebnisNein}};
    const QByteArray vorher = LeseBytes(m_Pfad);
    QVERIFY(!LoescheEinzelmeldung(d, 2, nein()));
    QCOMPARE(LeseBytes(m_Pfad), vorher);

    // One recorder serves the delete and the following save, so the two answers are used in that
    // order and gestellt collects the questions of both calls.
    Fragen ja{{ErgebnisJa, ErgebnisJa}};
    QVERIFY(LoescheEinzelmeldung(d, 2, ja()));
    // Deleting sets the number to -1 and leaves the record in place, which is what lets the next
    // new swimmer take position 2.
    QCOMPARE(d.Lese(2).Satznummer, -1);
    TEinzelmeldung neu = Schwimmer("Neu", "x");
    QCOMPARE(SpeichereEinzelmeldung(d, neu, Satzanzeige::Vollstaendig, ja()), Speicherergebnis::Gespeichert);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(ja.gestellt, (QList<Meldungsfrage>{Meldungsfrage::Loeschen, Meldungsfrage::Speichern}));
    QCOMPARE(d.Lese(2).Familienname, T("Neu"));
    QCOMPARE(d.Anzahl(), 4);
  }

  // A team never saved: the template is marked, every other record stays as it was.
  void ungespeicherteStaffelLoeschen() {
    const QString pfad = m_Dir.filePath(QStringLiteral("SMeldung.Dat"));
    TStaffelmeldung team = VorlageStaffel(false);
    team.Satznummer = 1;
    team.Altersklasse = T("Jugend A");
    ErsetzeDatei(pfad, pfad + QStringLiteral(".neu"), QList<TStaffelmeldung>{VorlageStaffel(false), team});
    const QByteArray vorher = LeseBytes(pfad);
    const Staffelmeldedatei d(pfad);
    Fragen f{{ErgebnisJa}};
    // Position 0 is the template, which stands for a team that has no record of its own yet.
    QVERIFY(LoescheStaffelmeldung(d, 0, f()));
    const QByteArray nachher = LeseBytes(pfad);
    QCOMPARE_BYTES(nachher.mid(245), vorher.mid(245));
    // The mark is the number -1 as two bytes, ff ff. The remaining 243 of the 245 bytes are
    // compared next and must not change.
    QCOMPARE_BYTES(nachher.left(2), QByteArray::fromHex("ffff"));
    QCOMPARE_BYTES(nachher.mid(2, 243), vorher.mid(2, 243));
  }

  // Teams: the same number, age class and sex is the same team; another sex is not.
  void staffeln() {
    const QString pfad = m_Dir.filePath(QStringLiteral("SMeldung.Dat"));
    TStaffelmeldung team = VorlageStaffel(false);
    team.Satznummer = 1;
    team.StaffelNummer = 2;
    team.Altersklasse = T("Jugend A");
    ErsetzeDatei(pfad, pfad + QStringLiteral(".neu"), QList<TStaffelmeldung>{VorlageStaffel(false), team});
    const Staffelmeldedatei d(pfad);

    // The trailing blank in "Jugend A " must be trimmed for this team to match the stored one.
    TStaffelmeldung zweites = BaueStaffelsatz(d.LeseVorlage(), {2, T("Jugend A "), 0}, Slotwettkaempfe{}, false);
    Fragen nein{{ErgebnisJa, ErgebnisNein}};
    QCOMPARE(SpeichereStaffelmeldung(d, zweites, Satzanzeige::Vollstaendig, nein()),
             Speicherergebnis::NichtGespeichert);
    QCOMPARE(nein.gestellt, (QList<Meldungsfrage>{Meldungsfrage::Speichern, Meldungsfrage::GleicherName}));

    // Sex index 2 stands for 'X', as the check on the written record shows. It is the one field
    // that sets this team apart from the stored one.
    TStaffelmeldung gemischt = BaueStaffelsatz(d.LeseVorlage(), {2, T("Jugend A"), 2}, Slotwettkaempfe{}, false);
    Fragen ja{{ErgebnisJa}};
    QCOMPARE(SpeichereStaffelmeldung(d, gemischt, Satzanzeige::Vollstaendig, ja()), Speicherergebnis::Gespeichert);
    QCOMPARE(ja.gestellt.size(), 1);
    QCOMPARE(d.Lese(2).Geschlecht, 'X');
    // The refused save before it must not have used up a position: after template and first team
    // the next one is 2.
    QCOMPARE(d.Lese(2).Satznummer, 2);
  }
};

// The test class carries Q_OBJECT and is defined in a source file, so the generated .moc has to be
// included after it.
QEL_KERNTEST_MAIN(TestMeldungsspeicher)
#include "test_meldungsspeicher.moc"
