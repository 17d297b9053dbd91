/*
 * Tests the text file that holds relay legs and the swimmers in them: writing, reading back,
 * refusing damaged or protected files, and editing a list of legs in memory. The file tests work
 * in a temporary folder of their own and use Inhalt and Lege to reach the raw bytes, so a fault
 * shared by Schreibe and Lese cannot cancel itself out. The editing tests need no file: the rules
 * change a list in place and report whether anything changed, and both results are compared. Bein
 * builds the legs, while the team and swimmer constants are the keys those rules search by.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "kern/data/DateiFehler.h"
#include "kern/data/Staffelpersonen.h"

namespace {

// The values are passed by position: team (number, class, sex), event, place in the relay,
// swimmer. Family name and first name are both texts, so swapping them would still compile. The
// texts are taken as UTF-8, which keeps the ß and ü in the rows below intact.
Staffelperson Bein(int nummer, const char* klasse, char geschlecht, const char* wkNr, int position,
                   const char* familienname, const char* vorname, const char* jahrgang) {
  return {{nummer, QString::fromUtf8(klasse), geschlecht},
          QString::fromUtf8(wkNr),
          position,
          {QString::fromUtf8(familienname), QString::fromUtf8(vorname), QString::fromUtf8(jahrgang)}};
}

// An unopenable file and an empty one both give an empty array, so compare the result only with
// content that is not empty. Without the Text flag, line ends arrive exactly as stored.
QByteArray Inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening for writing empties an existing file. The content is on disk once f goes out of scope,
// so a caller may read the file straight afterwards. QVERIFY returns from this helper only, not
// from the calling test.
void Lege(const QString& pfad, const QByteArray& inhalt) {
  QFile f(pfad);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(inhalt);
}

// A team is known by number, class and sex together. Team1 matches the legs built with 1, "Offen",
// 'M'.
const Mannschaft Team1{1, QStringLiteral("Offen"), 'M'};
const Mannschaft Team2{2, QStringLiteral("Offen"), 'X'};
const Beinschwimmer Anna{QStringLiteral("Meier"), QStringLiteral("Anna"), QStringLiteral("1992")};
const Beinschwimmer Paul{QStringLiteral("Groß"), QStringLiteral("Paul"), QStringLiteral("1990")};

}  // namespace

// Lets a list of legs be a column of a test table. It has to stand outside the unnamed namespace
// and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(QList<Staffelperson>)

class TestStaffelpersonen : public QObject {
  Q_OBJECT

 private slots:
  // The file as written: UTF-8, the header, one tab-separated line per leg; read back the same.
  void schreibenUndLesen() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Staffelpersonen.txt"));
    // The third leg has no swimmer and must still be written with its empty fields, or the line
    // would be too short to read back. Position 4 stands before 3 to show that writing keeps the
    // order given.
    const QList<Staffelperson> beine{Bein(1, "Offen", 'M', "5", 1, "Groß", "Paul", "1990"),
                                     Bein(2, "AK 120+", 'X', "12", 4, "Müller", "von#Jörg", "1961"),
                                     Bein(2, "AK 120+", 'X', "12", 3, "", "", "")};
    Staffelpersonen::Schreibe(pfad, beine);
    QCOMPARE(Inhalt(pfad),
             QByteArray("StaffelNummer\tAltersklasse\tGeschlecht\tWkNr\tPosition\tFamilienname\tVorname\tJahrgang\n"
                        "1\tOffen\tM\t5\t1\tGro\xc3\x9f\tPaul\t1990\n"
                        "2\tAK 120+\tX\t12\t4\tM\xc3\xbcller\tvon#J\xc3\xb6rg\t1961\n"
                        "2\tAK 120+\tX\t12\t3\t\t\t\n"));
    QCOMPARE(Staffelpersonen::Lese(pfad), beine);
    QVERIFY(!QFile::exists(pfad + QStringLiteral(".neu")));
  }

  // No file means no legs yet, so this is an empty list and not a DateiFehler.
  void fehlendeDateiHaeltKeine() {
    QTemporaryDir dir;
    QVERIFY(Staffelpersonen::Lese(dir.filePath(QStringLiteral("Staffelpersonen.txt"))).isEmpty());
  }

  // Written by another program with CR LF and a blank line at the end: still read.
  void fremdeZeilenenden() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Staffelpersonen.txt"));
    // A carriage return left on the line would end up in the last field, giving "1992\r" as the
    // year. The blank line is skipped, although a line with too few fields is otherwise an error.
    Lege(pfad,
         "StaffelNummer\tAltersklasse\tGeschlecht\tWkNr\tPosition\tFamilienname\tVorname\tJahrgang\r\n"
         "1\tOffen\tM\t5\t2\tMeier\tAnna\t1992\r\n\r\n");
    QCOMPARE(Staffelpersonen::Lese(pfad), QList<Staffelperson>{Bein(1, "Offen", 'M', "5", 2, "Meier", "Anna", "1992")});
  }

  // Each row spoils one thing in a line that would otherwise be valid, so a failure points to a
  // single check.
  void beschaedigteZeile_data() {
    QTest::addColumn<QByteArray>("zeile");
    // Seven fields, where a leg has eight; the year is absent.
    QTest::newRow("too few fields") << QByteArray("1\tOffen\tM\t5\t2\tMeier\tAnna");
    QTest::newRow("number not a number") << QByteArray("x\tOffen\tM\t5\t2\tMeier\tAnna\t1992");
    // Positions count from 1.
    QTest::newRow("position 0") << QByteArray("1\tOffen\tM\t5\t0\tMeier\tAnna\t1992");
    QTest::newRow("sex of two letters") << QByteArray("1\tOffen\tMW\t5\t2\tMeier\tAnna\t1992");
    // read as U+FFFD, the next save would have lost the name for good
    QTest::newRow("not UTF-8") << QByteArray("1\tOffen\tM\t5\t2\tM\xfcller\tAnna\t1992");
  }
  // A line that is no leg is a damaged file, named with its line.
  void beschaedigteZeile() {
    QFETCH(QByteArray, zeile);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Staffelpersonen.txt"));
    Lege(pfad, "kopf\n1\tOffen\tM\t5\t1\tMeier\tAnna\t1992\n" + zeile + "\n");
    try {
      Staffelpersonen::Lese(pfad);
      QFAIL("read");
    } catch (const DateiFehler& f) {
      QCOMPARE(f.Vorgang(), DateiFehler::Operation::Beschaedigt);
      QVERIFY2(f.Grund('E').contains(QStringLiteral("Line 3")), qPrintable(f.Grund('E')));
    }
  }

  // A write-protected file is refused and stays as it was (the records' write path).
  void schreibgeschuetzt() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Staffelpersonen.txt"));
    Lege(pfad, "alt\n");
    QFile::setPermissions(pfad, QFile::ReadOwner);
    // Even an empty list is refused. The comparison after it shows that the old content was not
    // cut off before the refusal.
    QVERIFY_THROWS_EXCEPTION(DateiFehler, Staffelpersonen::Schreibe(pfad, {}));
    QCOMPARE(Inhalt(pfad), QByteArray("alt\n"));
  }

  void regeln_data() {
    QTest::addColumn<QList<Staffelperson>>("vorher");
    QTest::addColumn<QString>("regel");
    QTest::addColumn<bool>("geaendert");
    QTest::addColumn<QList<Staffelperson>>("nachher");
    // Anna swims in two teams, a1 and a3, and Paul shares the first team with her. A rule keyed by
    // swimmer must therefore reach both teams, and one keyed by team must spare a3.
    const Staffelperson a1 = Bein(1, "Offen", 'M', "5", 1, "Meier", "Anna", "1992");
    const Staffelperson p2 = Bein(1, "Offen", 'M', "5", 2, "Groß", "Paul", "1990");
    const Staffelperson a3 = Bein(2, "Offen", 'X', "7", 3, "Meier", "Anna", "1992");
    const QList<Staffelperson> alle{a1, p2, a3};
    Staffelperson a1neu = a1, a3neu = a3, a1leer = a1, a3leer = a3;
    a1neu.Schwimmer.Familienname = a3neu.Schwimmer.Familienname = QStringLiteral("Schulz");
    a1leer.Schwimmer = a3leer.Schwimmer = {};
    QTest::newRow("renamed swimmer: both teams follow") << alle << "umbenennen" << true << QList{a1neu, p2, a3neu};
    QTest::newRow("deleted swimmer: legs emptied, kept") << alle << "leeren" << true << QList{a1leer, p2, a3leer};
    QTest::newRow("deleted team: its legs go") << alle << "entfernen" << true << QList{a3};
    QTest::newRow("another swimmer renamed: nothing") << QList{p2} << "umbenennen" << false << QList{p2};
    Staffelperson p2neu = p2;
    // The same values as the leg `neu` in regeln(). The team number changes from 1 to 3 here, so
    // the old legs can only be found by the old key.
    p2neu.Team.StaffelNummer = 3;
    p2neu.Position = 4;
    QTest::newRow("team saved anew: old legs replaced") << alle << "ersetzen" << true << QList{a3, p2neu};
  }
  // Runs the one rule the row names on a copy of its list. ErsetzeMannschaft gets the old team as
  // its key and the new legs separately; these come after the legs that stay, hence a3 before
  // p2neu.
  void regeln() {
    QFETCH(QList<Staffelperson>, vorher);
    QFETCH(QString, regel);
    QFETCH(bool, geaendert);
    QFETCH(QList<Staffelperson>, nachher);
    QList<Staffelperson> beine = vorher;
    Beinschwimmer schulz = Anna;
    schulz.Familienname = QStringLiteral("Schulz");
    Staffelperson neu = Bein(3, "Offen", 'M', "5", 4, "Groß", "Paul", "1990");
    bool ist = false;
    if (regel == QLatin1String("umbenennen")) ist = Staffelpersonen::BenenneUm(beine, Anna, schulz);
    if (regel == QLatin1String("leeren")) ist = Staffelpersonen::Leere(beine, Anna);
    if (regel == QLatin1String("entfernen")) ist = Staffelpersonen::EntferneMannschaft(beine, Team1);
    if (regel == QLatin1String("ersetzen")) ist = Staffelpersonen::ErsetzeMannschaft(beine, Team1, {neu});
    QCOMPARE(ist, geaendert);
    QCOMPARE(beine, nachher);
  }

  // A team's legs by event and position, whatever order the file has them in.
  void beineEinerMannschaft() {
    // Event comes before position: Team1 gives event 5 position 1, event 5 position 3, then event
    // 7 position 2. Sorting by position alone would put alle[0] in the middle.
    const QList<Staffelperson> alle{
        Bein(1, "Offen", 'M', "7", 2, "Groß", "Paul", "1990"), Bein(2, "Offen", 'X', "5", 1, "Meier", "Anna", "1992"),
        Bein(1, "Offen", 'M', "5", 3, "Meier", "Anna", "1992"), Bein(1, "Offen", 'M', "5", 1, "Groß", "Paul", "1990")};
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(Staffelpersonen::Von(alle, Team1), (QList{alle[3], alle[2], alle[0]}));
    QCOMPARE(Staffelpersonen::Von(alle, Team2), QList{alle[1]});
  }
};

QTEST_GUILESS_MAIN(TestStaffelpersonen)
#include "test_staffelpersonen.moc"
