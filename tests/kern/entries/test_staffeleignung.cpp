/*
 * Tests the relay rules: how many swim in a team, which age sums a masters class allows, who may
 * be offered for a leg, and what is wrong with a filled team. Each test function takes its rows
 * from the _data function of the same name. Legs are written as family names; the helpers look
 * them up in one fixed club of three men and three women and build the relay's frame around them.
 * Changing a club member's year, sex or place in the list therefore changes the expected results
 * of many rows.
 */
#include <QTest>

#include "kern/entries/Staffeleignung.h"

namespace {

// Every record gets Satznummer 1 and the first name X, so the club's swimmers differ only in
// family name, year and sex.
TEinzelmeldung S(const char* name, const char* jahrgang, char geschlecht) {
  TEinzelmeldung s;
  s.Satznummer = 1;
  s.Familienname = QString::fromUtf8(name);
  s.Vorname = QStringLiteral("X");
  s.Jahrgang = QString::fromUtf8(jahrgang);
  s.Geschlecht = geschlecht;
  return s;
}

// The club: ages in 2027 are 2027 minus the year.
const QList<TEinzelmeldung> Verein{S("Adam", "1990", 'M'), S("Bert", "2009", 'M'), S("Carl", "1960", 'M'),
                                   S("Dora", "1991", 'W'), S("Emma", "2010", 'W'), S("Frau", "1955", 'W')};

// Club names are kept to ASCII: the record is decoded from UTF-8 but compared with the bytes read
// as Latin-1, and the two agree only there.
Beinschwimmer B(const char* name) {
  for (const TEinzelmeldung& s : Verein)
    if (s.Familienname == QLatin1String(name)) return Beinschwimmer::Von(s);
  // No club member is called X with the year 1999, so this leg matches nobody; the row "deleted
  // swimmer" gets its Niemand this way.
  return {QString::fromUtf8(name), QStringLiteral("X"), QStringLiteral("1999")};  // not in the club
}

// An empty name becomes a default Beinschwimmer, which stands for an open leg. Places in the list
// count from 0, positions in the tests from 1.
QList<Beinschwimmer> Beine(const QStringList& namen) {
  QList<Beinschwimmer> b;
  for (const QString& n : namen) b.append(n.isEmpty() ? Beinschwimmer{} : B(n.toUtf8().constData()));
  return b;
}

// Builds a relay of the meet on 17.04.2027. The default years leave both ends open, so a row that
// gives no years tests sex, duplicates or age sum alone.
Staffelrahmen Rahmen(char geschlecht, const char* klasse, const char* von = "u.ä.", const char* bis = "u.j.",
                     const char* titel = "4x50 m Freistil") {
  TWettkampf w;
  w.WkNr = QStringLiteral("5");
  w.BezeichnungD = QString::fromUtf8(titel);
  w.Datum = QStringLiteral("17.04.2027");
  // The event carries the sex in lower case, 'M' becoming 'm', while the team below keeps the
  // capital letter.
  w.Geschlecht = static_cast<char>(QChar::fromLatin1(geschlecht).toLower().toLatin1());
  w.JahrgangVon = QString::fromUtf8(von);
  w.JahrgangBis = QString::fromUtf8(bis);
  return {{1, QString::fromUtf8(klasse), geschlecht},
          w,
          {QStringLiteral("Offen"), QStringLiteral("AK 120+"), QStringLiteral("AK 160+"), QStringLiteral("AK 240+")}};
}

// Keeps the order of the list, so comparing names also checks that candidates come in club order.
QStringList Namen(const QList<TEinzelmeldung>& liste) {
  QStringList n;
  for (const TEinzelmeldung& s : liste) n.append(s.Familienname);
  return n;
}

}  // namespace

// QTest stores column values as meta types; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Staffelrahmen)
Q_DECLARE_METATYPE(Beinfehler)

class TestStaffeleignung : public QObject {
  Q_OBJECT

 private slots:
  void teamgroesse_data() {
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("groesse");
    QTest::newRow("4x50") << "4x50 m Freistil" << 4;
    QTest::newRow("3x100 medley") << "3x100 m Lagen" << 3;
    QTest::newRow("individual") << "100 m Freistil" << 1;
  }
  void teamgroesse() {
    QFETCH(QString, titel);
    QFETCH(int, groesse);
    TWettkampf w;
    w.BezeichnungD = titel;
    QCOMPARE(Teamgroesse(w), groesse);
  }

  // The upper bound is one less than the next higher class of the meet: 120+ is followed by 160+,
  // so it ends at 159. The highest class has no successor, and Bis 0 then means no upper bound.
  void alterssumme_data() {
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<bool>("gilt");
    QTest::newRow("up to the next class") << "AK 120+" << 120 << 159 << true;
    QTest::newRow("bare") << "160+" << 160 << 239 << true;
    QTest::newRow("the highest: open above") << "AK 240+" << 240 << 0 << true;
    QTest::newRow("no masters class") << "Jugend B" << 0 << 0 << false;
  }
  // The bounds of a masters class; the meet's classes are 120+, 160+ and 240+.
  void alterssumme() {
    QFETCH(QString, klasse);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(bool, gilt);
    // The frame is built just for its list of classes; its own class is left empty.
    const Alterssumme a = AlterssummeDer(klasse, Rahmen('M', "").Klassen);
    QCOMPARE(a.Gilt, gilt);
    // Without a masters class the bounds carry no meaning and are not compared.
    if (!gilt) return;
    QCOMPARE(a.Von, von);
    QCOMPARE(a.Bis, bis);
  }

  // Ages in 2027: Adam 37, Bert 18, Carl 67, Dora 36, Emma 17, Frau 72. In the row for the last
  // leg Bert would fit by age, 140 + 18 = 158, but Adam and Carl already are the two men.
  void kandidaten_data() {
    QTest::addColumn<Staffelrahmen>("rahmen");
    QTest::addColumn<QStringList>("beine");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("erwartet");
    QTest::newRow("men's team: men only")
        << Rahmen('M', "Offen") << QStringList{"", "", "", ""} << 1 << QStringList{"Adam", "Bert", "Carl"};
    QTest::newRow("women's team: women only")
        << Rahmen('W', "Offen") << QStringList{"", "", "", ""} << 2 << QStringList{"Dora", "Emma", "Frau"};
    QTest::newRow("not twice in the team")
        << Rahmen('M', "Offen") << QStringList{"Adam", "", "Carl", ""} << 2 << QStringList{"Bert"};
    QTest::newRow("the leg's own swimmer stays offered")
        << Rahmen('M', "Offen") << QStringList{"Adam", "", "", ""} << 1 << QStringList{"Adam", "Bert", "Carl"};
    QTest::newRow("years of the event") << Rahmen('X', "Offen", "2008", "2012") << QStringList{"", "", "", ""} << 1
                                        << QStringList{"Bert", "Emma"};
    QTest::newRow("mixed: two men, then women only")
        << Rahmen('X', "Offen") << QStringList{"Adam", "Bert", "", ""} << 3 << QStringList{"Dora", "Emma", "Frau"};
    // With one man and one woman set and two legs open, either sex can still lead to two and two.
    QTest::newRow("mixed: one of each, both offered") << Rahmen('X', "Offen") << QStringList{"Adam", "Dora", "", ""}
                                                      << 4 << QStringList{"Bert", "Carl", "Emma", "Frau"};
    // Adam 37 + Dora 36 + Carl 67 = 140: the last leg must bring 120..159 about, so 0..19 more
    QTest::newRow("masters 120+: the last leg within the sum")
        << Rahmen('X', "AK 120+") << QStringList{"Adam", "Dora", "Carl", ""} << 4 << QStringList{"Emma"};
    // Carl 67 + Frau 72 = 139: a third leg may bring at most 20
    QTest::newRow("masters 120+: no leg beyond the sum")
        << Rahmen('X', "AK 120+") << QStringList{"Carl", "Frau", "", ""} << 3 << QStringList{"Bert", "Emma"};
  }
  void kandidaten() {
    QFETCH(Staffelrahmen, rahmen);
    QFETCH(QStringList, beine);
    QFETCH(int, position);
    QFETCH(QStringList, erwartet);
    QCOMPARE(Namen(Kandidaten(rahmen, Beine(beine), position, Verein)), erwartet);
  }

  // The columns fehler and positionen run in parallel, one entry per finding. Position 0 means the
  // team as a whole, as with the age sum or too many of one sex.
  void pruefe_data() {
    QTest::addColumn<Staffelrahmen>("rahmen");
    QTest::addColumn<QStringList>("beine");
    QTest::addColumn<QList<Beinfehler>>("fehler");
    QTest::addColumn<QList<int>>("positionen");
    // An open fourth leg is no finding.
    QTest::newRow("all fit") << Rahmen('M', "Offen") << QStringList{"Adam", "Bert", "Carl", ""} << QList<Beinfehler>{}
                             << QList<int>{};
    QTest::newRow("a woman in a men's team")
        << Rahmen('M', "Offen") << QStringList{"Adam", "Dora", "", ""} << QList{Beinfehler::Unpassend} << QList{2};
    QTest::newRow("born outside the years") << Rahmen('X', "Offen", "2008", "2012") << QStringList{"Bert", "Adam"}
                                            << QList{Beinfehler::Unpassend} << QList{2};
    // The later leg is blamed, 3 and not 1.
    QTest::newRow("twice in the team") << Rahmen('M', "Offen") << QStringList{"Adam", "Bert", "Adam", ""}
                                       << QList{Beinfehler::Doppelt} << QList{3};
    QTest::newRow("deleted swimmer") << Rahmen('M', "Offen") << QStringList{"Adam", "Niemand", "", ""}
                                     << QList{Beinfehler::Geloescht} << QList{2};
    QTest::newRow("mixed: three men") << Rahmen('X', "Offen") << QStringList{"Adam", "Bert", "Carl", "Dora"}
                                      << QList{Beinfehler::ZuVieleEinesGeschlechts} << QList{0};
    // 37 + 36 + 67 + 72 = 212: beyond 159
    QTest::newRow("masters: sum beyond the class")
        << Rahmen('X', "AK 120+") << QStringList{"Adam", "Dora", "Carl", "Frau"} << QList{Beinfehler::Alterssumme}
        << QList{0};
    // 37 + 36 = 73 lies far below 160, but two open legs can still add to it.
    QTest::newRow("masters: sum not checked while legs are missing")
        << Rahmen('X', "AK 160+") << QStringList{"Adam", "Dora", "", ""} << QList<Beinfehler>{} << QList<int>{};
  }
  void pruefe() {
    QFETCH(Staffelrahmen, rahmen);
    QFETCH(QStringList, beine);
    QFETCH(QList<Beinfehler>, fehler);
    QFETCH(QList<int>, positionen);
    QList<Beinfehler> ist;
    QList<int> wo;
    for (const Beinbefund& b : PruefeBeine(rahmen, Beine(beine), Verein)) {
      ist.append(b.Fehler);
      wo.append(b.Position);
    }
    QCOMPARE(ist, fehler);
    QCOMPARE(wo, positionen);
  }
};

QTEST_GUILESS_MAIN(TestStaffeleignung)
#include "test_staffeleignung.moc"
