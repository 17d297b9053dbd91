// Swimmers carried from an earlier competition's entry file into this one.
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "Wettkampfbeschreibung.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Meldedateien.h"
#include "kern/entries/Schwimmerbestand.h"

namespace {

// Covers carrying swimmers from an earlier competition's entry file into the current one. Before
// each test two competition folders are built from the demo descriptions: the earlier one with
// entries, the current one with a fresh file that holds only the template. The tests then read and
// sort the earlier swimmers, compare identities, and add swimmers to the current file. Adding
// takes in a list of persons and returns one flag per person, in the same order, telling whether
// that person is new.
Schwimmerangaben Angaben(const char* familienname, const char* vorname, const char* zusatz, const char* jahrgang,
                         char geschlecht) {
  Schwimmerangaben s;
  s.Familienname = QString::fromUtf8(familienname);
  s.Vorname = QString::fromUtf8(vorname);
  s.Namenzusatz = QString::fromUtf8(zusatz);
  s.Jahrgang = QString::fromUtf8(jahrgang);
  s.Geschlecht = geschlecht;
  return s;
}

// Reads the file afresh and skips the template at position 0. The stored first name is shown with
// its suffix, as in "1:Beethoven/van#Ludwig".
QStringList Namen(const QString& pfad) {
  QStringList l;
  const QList<TEinzelmeldung> alle = LeseAlleSaetze<TEinzelmeldung>(pfad);
  for (qsizetype p = 1; p < alle.size(); ++p)
    l << QStringLiteral("%1:%2/%3").arg(alle[p].Satznummer).arg(alle[p].Familienname, alle[p].Vorname);
  return l;
}

}  // namespace

class TestSchwimmerbestand : public QObject {
  Q_OBJECT

  QTemporaryDir m_Dir;
  QString Frueher() const { return m_Dir.filePath(QStringLiteral("frueher")); }
  QString Jetzt() const { return m_Dir.filePath(QStringLiteral("jetzt")); }
  QString EMeldung() const { return Jetzt() + QStringLiteral("/EMeldung.Dat"); }
  // Handed to the import as its temporary file; it must be gone after a successful run.
  QString Tmp() const { return Jetzt() + QStringLiteral("/EMeldung.tmp"); }

 private slots:
  // Without this the default locale would come from the machine the tests run on.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
  // Both folders are removed and rebuilt for each test and data row, because tests change,
  // truncate or delete the files in them.
  void init() {
    QDir(Frueher()).removeRecursively();
    QDir(Jetzt()).removeRecursively();
    // QEL_QUELLE has to name the folder that contains demo/, otherwise the descriptions are not
    // found.
    const QString demo = qEnvironmentVariable("QEL_QUELLE") + QStringLiteral("/demo/");
    ErstelleWettkampf(LeseBeschreibung(demo + QStringLiteral("demo-mit-meldungen.json")), Frueher());
    ErstelleWettkampf(LeseBeschreibung(demo + QStringLiteral("demo.json")), Jetzt());
    // This competition's template (times with hours) gives the new records their empty slots.
    ErzeugeDatei(EMeldung(), VorlageEinzel(true));
  }

  void Identitaet_data() {
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("jahrgang");
    QTest::addColumn<bool>("gleich");
    QTest::newRow("gleich") << "von#Hans"
                            << "2008" << true;
    QTest::newRow("Leerzeichen um Teile") << " von # Hans "
                                          << "2008 " << true;
    // The last '#' ends the suffix and earlier ones are dropped, so "v#on" becomes "von" and the
    // row counts as equal.
    QTest::newRow("mehrere Rauten") << "v#on#Hans"
                                    << "2008" << true;
    QTest::newRow("ohne Zusatz") << "Hans"
                                 << "2008" << false;
    // Upper and lower case make different persons.
    QTest::newRow("Groß und klein") << "von#hans"
                                    << "2008" << false;
    QTest::newRow("anderer Jahrgang") << "von#Hans"
                                      << "2009" << false;
  }
  void Identitaet() {
    QFETCH(QString, vorname);
    QFETCH(QString, jahrgang);
    QFETCH(bool, gleich);
    TEinzelmeldung satz = VorlageEinzel(false);
    // The leading blank is part of every data row, so the rows expected to match also show that
    // the family name is trimmed.
    satz.Familienname = QStringLiteral(" Meier");
    satz.Vorname = vorname;
    satz.Jahrgang = jahrgang;
    // The leading :: reaches the free function, which the test function of the same name hides
    // inside this class.
    QCOMPARE(::Identitaet(AngabenAusSatz(satz)) == ::Identitaet(Angaben("Meier", "Hans", "von", "2008", 'M')), gleich);
    // Sex belongs to the identity: with 'W' no row may match the male swimmer, even where all
    // other parts agree.
    satz.Geschlecht = 'W';
    QVERIFY(::Identitaet(AngabenAusSatz(satz)) != ::Identitaet(Angaben("Meier", "Hans", "von", "2008", 'M')));
    // a diverse swimmer stays diverse, any other byte is male
    satz.Geschlecht = 'D';
    QCOMPARE(AngabenAusSatz(satz).Geschlecht, 'D');
    satz.Geschlecht = 'Q';
    QCOMPARE(AngabenAusSatz(satz).Geschlecht, 'M');
  }

  // The demo's swimmers, in the chooser's order, the suffix split off.
  void FruehererOrdner() {
    const QByteArray vorher = LeseBytes(Frueher() + QStringLiteral("/EMeldung.Dat"));
    QList<Schwimmerangaben> liste = LeseSchwimmer(Frueher() + QStringLiteral("/EMeldung.Dat"));
    SortiereWieAuswahl(liste);
    QStringList texte;
    for (const Schwimmerangaben& s : liste) texte << Auswahltext(s);
    // The text puts the suffix last, so a stored "van#Ludwig" appears as "Beethoven, Ludwig, van".
    QCOMPARE(texte, (QStringList{" Beethoven, Ludwig, van", " Dubois, Zoé", " Kowalski, Jan", " Meie, rAnna",
                                 " Meier, Anna", " Nowak, Lucja", " Özdemir, Emre", " Schäfer, Lukas"}));
    // Reading and sorting work on a copy in memory; the earlier file must keep its bytes.
    QCOMPARE(LeseBytes(Frueher() + QStringLiteral("/EMeldung.Dat")), vorher);
  }

  // New records take this file's template, get the person fields, and the file is
  // sorted; a swimmer already there, or twice in the list, is added once.
  void Hinzufuegen() {
    TEinzelmeldung anna = VorlageEinzel(true);
    anna.Familienname = QStringLiteral("Meier");
    anna.Vorname = QStringLiteral("Anna");
    anna.Jahrgang = QStringLiteral("2008");
    anna.Geschlecht = 'W';
    // Anna is put in first and takes position 1, so the later sorting has something to move.
    Einzelmeldedatei(EMeldung()).PlatziereNeu(anna);
    const QList<bool> ergebnis = FuegeSchwimmerHinzu(
        EMeldung(), Tmp(),
        {Angaben("Ott", "Max", "", "2007", 'M'), Angaben(" Meier ", "Anna", "", "2008", 'W'),
         Angaben("Beethoven", "Ludwig", "van", "2011", 'M'), Angaben("Ott", "Max", "", "2007", 'M')});
    // The second person matches the stored Anna once the blanks around " Meier " are trimmed, and
    // the fourth repeats the first, so both report false.
    QCOMPARE(ergebnis, (QList<bool>{true, false, true, false}));
    // Sorting renumbers the records: Anna moves from 1 to 2 because Beethoven comes before her.
    QCOMPARE(Namen(EMeldung()), (QStringList{"1:Beethoven/van#Ludwig", "2:Meier/Anna", "3:Ott/Max"}));
    TEinzelmeldung erwartet = VorlageEinzel(true);
    erwartet.Satznummer = 1;
    erwartet.Familienname = QStringLiteral("Beethoven");
    erwartet.Vorname = QStringLiteral("van#Ludwig");
    erwartet.Jahrgang = QStringLiteral("2011");
    // Comparing all bytes also covers the slots, which must come from the template with hours. The
    // sex is not set above because the template already matches the male swimmer.
    QCOMPARE(Einzelmeldedatei(EMeldung()).Lese(1).zuBytes(), erwartet.zuBytes());
    QVERIFY(!QFile::exists(Tmp()));
  }

  // A deleted record's position is filled before the file grows.
  void FreiePosition() {
    Einzelmeldedatei d(EMeldung());
    for (const char* name : {"Ahn", "Bahn", "Zahn"}) {
      TEinzelmeldung s = d.LeseVorlage();
      s.Familienname = QString::fromLatin1(name);
      d.PlatziereNeu(s);
    }
    d.MarkiereGeloescht(2);
    FuegeSchwimmerHinzu(EMeldung(), Tmp(), {Angaben("Dahn", "Udo", "", "2000", 'M')});
    // Still 4, template plus three: Dahn took the place freed by Bahn, and sorting leaves him
    // there between Ahn and Zahn.
    QCOMPARE(d.Anzahl(), 4);
    QCOMPARE(Namen(EMeldung()), (QStringList{"1:Ahn/???", "2:Dahn/Udo", "3:Zahn/???"}));
  }

  // Nothing written when asked not to, when nothing is new, or when the write fails.
  void NichtsGeschrieben() {
    const QByteArray vorher = LeseBytes(EMeldung());
    // The final false asks for the flags without writing: Ott is reported as new, yet the file
    // stays as it is.
    QCOMPARE(FuegeSchwimmerHinzu(EMeldung(), Tmp(), {Angaben("Ott", "Max", "", "2007", 'M')}, false),
             QList<bool>{true});
    QCOMPARE(LeseBytes(EMeldung()), vorher);
    // The temporary file lies in a folder that does not exist, so writing fails before the entry
    // file can be replaced.
    QVERIFY_THROWS_EXCEPTION(DateiFehler, FuegeSchwimmerHinzu(EMeldung(), Jetzt() + QStringLiteral("/fehlt/x.tmp"),
                                                              {Angaben("Ott", "Max", "", "2007", 'M')}));
    QCOMPARE(LeseBytes(EMeldung()), vorher);
  }

  // A file with no free position left refuses the import as a whole.
  void VolleDatei() {
    QList<TEinzelmeldung> alle{VorlageEinzel(false)};
    // Satznummer is a signed 16-bit number, so 32767 is the highest position. Filling the list in
    // memory avoids writing 32768 * 306 = 10,027,008 bytes.
    for (int p = 1; p <= 32767; ++p) {
      TEinzelmeldung s = VorlageEinzel(false);
      s.Satznummer = qint16(p);
      alle.append(s);
    }
    QVERIFY_THROWS_EXCEPTION(DateiFehler,
                             PlatziereSchwimmer(alle, {Angaben("Ott", "Max", "", "2007", 'M')}, EMeldung()));
    // One free position is enough: the same import now succeeds, changes the list in place and
    // receives number 32767.
    alle.removeLast();
    QCOMPARE(PlatziereSchwimmer(alle, {Angaben("Ott", "Max", "", "2007", 'M')}, EMeldung()), QList<bool>{true});
    QCOMPARE(alle.last().Satznummer, qint16(32767));
  }

  // A damaged or missing earlier file is a file error that names it.
  void Dateifehler_data() {
    QTest::addColumn<QByteArray>("inhalt");
    // Empty content stands for a file that is not there; the test removes the file and writes
    // none.
    QTest::newRow("fehlt") << QByteArray();
    // 306 + 100 = 406 bytes, one whole record and a piece of a second, so the size is no multiple
    // of the record size.
    QTest::newRow("abgeschnitten") << QByteArray(306 + 100, '\0');
  }
  void Dateifehler() {
    QFETCH(QByteArray, inhalt);
    const QString pfad = Frueher() + QStringLiteral("/EMeldung.Dat");
    QFile::remove(pfad);
    if (!inhalt.isEmpty()) SchreibeBytes(pfad, inhalt);
    // Caught by hand instead of with the macro, because the exception's path is checked as well as
    // its type.
    try {
      LeseSchwimmer(pfad);
      QFAIL("no error");
    } catch (const DateiFehler& f) {
      QCOMPARE(f.Datei(), pfad);
    }
  }
};

QEL_KERNTEST_MAIN(TestSchwimmerbestand)
#include "test_schwimmerbestand.moc"
