// The club's best times: result lists read into the store, the store's file, and the
// proposals for a swimmer's slots. Expectations written by hand from the files.
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "Wettkampfordner.h"
#include "kern/data/DateiFehler.h"
#include "kern/dsv/Bestzeitvorschlag.h"
#include "kern/dsv/DsvListe.h"

namespace {

QString Probe(const char* name) { return DsvProbe(QString::fromUtf8(name)); }

// One individual result of the club Dresdner SC 1898 (3332) in the lists below.
QByteArray Zeile(int wk, const QByteArray& grund, const QByteArray& name, const QByteArray& id, int jahrgang,
                 const QByteArray& zeit, const QByteArray& verein = "Dresdner SC 1898;3332") {
  return "PNERGEBNIS:" + QByteArray::number(wk) + ";E;" + QByteArray::number(wk) + ";1;" + grund + ";" + name + ";" +
         id + ";77;W;" + QByteArray::number(jahrgang) + ";;" + verein + ";" + zeit + ";;;;;;\r\n";
}

// A result list of a meet in pool `bahn` on `datum`: 50 m butterfly (1), 200 m
// backstroke (2), a 4x50 m freestyle relay (3).
QByteArray Ergebnisliste(const QByteArray& meet, const QByteArray& bahn, const QByteArray& datum,
                         const QByteArray& ergebnisse) {
  return "FORMAT:Wettkampfergebnisliste;8;\r\n"
         "ERZEUGER:Hand;1;hand@example.org;\r\n"
         "VERANSTALTUNG:" +
         meet + ";Leipzig;" + bahn +
         ";AUTOMATISCH;\r\n"
         "VERANSTALTER:SV Leipzig;\r\n"
         "AUSRICHTER:SV Leipzig;Rhein, Lena;;;;;;;info@example.org;\r\n"
         "ABSCHNITT:1;" +
         datum +
         ";09:00;N;\r\n"
         "WETTKAMPF:1;E;1;1;50;S;GL;W;SW;;;\r\n"
         "WETTKAMPF:2;E;1;1;200;R;GL;W;SW;;;\r\n"
         "WETTKAMPF:3;E;1;4;50;F;GL;W;SW;;;\r\n"
         "WERTUNG:1;E;1;JG;0;9999;;OFFEN;\r\n"
         "VEREIN:Dresdner SC 1898;3332;12;GER;\r\n" +
         ergebnisse + "DATEIENDE\r\n";
}

QList<Einzelergebnis> Lies(const QByteArray& bytes) {
  DsvListe liste = DsvListe::AusBytes(bytes);
  const QList<Einzelergebnis> e = LeseErgebnisse(liste);
  if (liste.HatFehler()) qWarning() << liste.Befunde().first().Text('E');
  return e;
}

QList<Einzelergebnis> LiesDatei(const char* name) {
  DsvListe liste = DsvListe::LeseDatei(Probe(name));
  return LeseErgebnisse(liste);
}

TVerein Club(const QString& name, const QString& nummer) {
  TVerein v;
  v.Vereinsname = name;
  v.VereinsID = nummer;
  return v;
}

const TVerein Dresdner = Club(QStringLiteral("Dresdner SC 1898"), QStringLiteral("3332"));

Strecke Lauf(int meter, char technik, const char* form = "GL") {
  Strecke s;
  s.Meter = meter;
  s.Technik = QLatin1Char(technik);
  s.Ausuebung = QString::fromLatin1(form);
  return s;
}

Schwimmerkennung Kennung(const QString& familienname, const QString& vorname, int jahrgang, quint32 id = 0) {
  Schwimmerkennung k;
  k.Familienname = familienname;
  k.Vorname = vorname;
  k.Jahrgang = jahrgang;
  k.DsvId = id;
  return k;
}

// Dresden (50 m, 01.07.2026) and two more meets of the club: a faster butterfly and a
// slower backstroke in a 50 m pool, a still faster butterfly in a 25 m pool, and
// results that are no times.
Bestzeitenspeicher DreiTreffen() {
  Bestzeitenspeicher s;
  s.NimmAuf(LiesDatei("erg/sh-real-dsc-2026-07-01-Dresden-Pr.dsv7"), Dresdner);
  s.NimmAuf(Lies(Ergebnisliste("Sommerpokal", "50", "05.09.2026",
                               Zeile(1, "", "Thiele, Lina", "436195", 2016, "00:00:37,95") +
                                   Zeile(2, "", "Thiele, Lina", "436195", 2016, "00:03:20,00") +
                                   Zeile(1, "DS", "Jung, Mats", "704242", 2016, "00:00:30,00") +
                                   Zeile(2, "NA", "Jung, Mats", "704242", 2016, "00:00:00,00"))),
            Dresdner);
  s.NimmAuf(Lies(Ergebnisliste("Herbstsprint", "25", "10.10.2026",
                               Zeile(1, "", "Thiele, Lina", "436195", 2016, "00:00:36,50"))),
            Dresdner);
  return s;
}

}  // namespace

class BestzeitenTest : public QObject {
  Q_OBJECT

 private slots:
  // Every sample list: how many results are times, and one of them field by field.
  void ergebnisseDerProben_data() {
    QEL_BRAUCHT_DSV_PROBEN();
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("erstes");  // id, year, sex, club, distance stroke form, pool, date, meet, event, time
    QTest::newRow("real 7, two withdrawn")
        << "erg/sh-real-dsc-2026-07-01-Dresden-Pr.dsv7" << 28 << "Thiele, Lina"
        << "436195 2016 W Dresdner SC 1898 3332 50 S GL 50 01.07.2026 \"Letzte Chance\" 3 E 3862";
    QTest::newRow("standard 8, each swim under two classes")
        << "erg/sr-spec8-example-meeting.dsv8" << 3 << "Keller, Simone"
        << "123456 1990 W SV Hansa Adorf 1234 100 F GL 25 09.03.2002 EDV-Testwettkampf des SV NRW 1 V 6082";
    QTest::newRow("synthetic 8, relay left out")
        << "erg/sh-synth-ergebnis-dsv8.dsv8" << 1 << "Muster, Alex"
        << "100030 1999 D SV Musterstadt 1234 100 L GL 16 15.03.2026 Synthetischer Wettkampf 1 E 6400";
  }
  void ergebnisseDerProben() {
    QEL_BRAUCHT_DSV_PROBEN();
    QFETCH(QString, datei);
    QFETCH(int, anzahl);
    QFETCH(QString, name);
    QFETCH(QString, erstes);
    DsvListe liste = DsvListe::LeseDatei(Probe(datei.toUtf8().constData()));
    const QList<Einzelergebnis> ergebnisse = LeseErgebnisse(liste);
    QVERIFY(!liste.HatFehler());
    QCOMPARE(ergebnisse.size(), anzahl);
    const Einzelergebnis& e = ergebnisse.first();
    QCOMPARE(e.Familienname + ", " + e.Vorname, name);
    QCOMPARE(QStringList({QString::number(e.DsvId), QString::number(e.Jahrgang), e.Geschlecht, e.Verein,
                          QString::number(e.Vereinsnummer), QString::number(e.Lauf.Meter), e.Lauf.Technik,
                          e.Lauf.Ausuebung, e.Bahn, e.Datum.toString("dd.MM.yyyy"), e.Veranstaltung,
                          QString::number(e.Wettkampf), e.Art, QString::number(e.Hundertstel)})
                 .join(' '),
             erstes);
  }

  // Withdrawn (AB), disqualified (DS), not started (NA) are no times; nor a relay.
  void keineZeiten() {
    const QList<Einzelergebnis> e = Lies(Ergebnisliste("Sommerpokal", "50", "05.09.2026",
                                                       Zeile(1, "DS", "Jung, Mats", "704242", 2016, "00:00:30,00") +
                                                           Zeile(2, "NA", "Jung, Mats", "704242", 2016, "00:00:00,00") +
                                                           Zeile(3, "", "Jung, Mats", "704242", 2016, "00:02:00,00") +
                                                           Zeile(1, "", "Jung, Mats", "704242", 2016, "00:00:41,00")));
    QCOMPARE(e.size(), 1);
    QCOMPARE(e[0].Hundertstel, 4100);
    QEL_BRAUCHT_DSV_PROBEN();
    QCOMPARE(LiesDatei("erg/sh-real-dsc-2026-07-01-Dresden-Pr.dsv7").size(), 28);  // 30 lines, 2 withdrawn
  }

  // A date or an id out of the standard's form is told with its line; the result is
  // taken without it.
  void ausserDerForm_data() {
    QTest::addColumn<QByteArray>("datum");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("verein");
    QTest::addColumn<QStringList>("befunde");
    QTest::newRow("ISO date") << QByteArray("2026-09-05") << QByteArray("704242") << QByteArray("Dresdner SC 1898;3332")
                              << QStringList{
                                     "line 6: ABSCHNITT 1: the date \"2026-09-05\" is not in the form TT.MM.JJJJ; "
                                     "its results are taken without a date."};
    QTest::newRow("DSV-ID with letters")
        << QByteArray("05.09.2026") << QByteArray("0827AQ") << QByteArray("Dresdner SC 1898;3332")
        << QStringList{
               "line 12: PNERGEBNIS \"Jung, Mats\": DSV-ID \"0827AQ\" is not a number; the result is taken without it."};
    QTest::newRow("club number with letters")
        << QByteArray("05.09.2026") << QByteArray("704242") << QByteArray("Dresdner SC 1898;33X2")
        << QStringList{
               "line 12: PNERGEBNIS \"Jung, Mats\": Vereinskennzahl \"33X2\" is not a number; the result is taken "
               "without it."};
  }
  void ausserDerForm() {
    QFETCH(QByteArray, datum);
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, verein);
    QFETCH(QStringList, befunde);
    DsvListe liste = DsvListe::AusBytes(
        Ergebnisliste("Sommerpokal", "50", datum, Zeile(1, "", "Jung, Mats", id, 2016, "00:00:41,00", verein)));
    const QList<Einzelergebnis> e = LeseErgebnisse(liste);
    QStringList texte;
    for (const DsvBefund& b : liste.Befunde()) texte << b.Text('E');
    QCOMPARE(texte, befunde);
    QCOMPARE(e.size(), 1);
    QCOMPARE(e[0].Hundertstel, 4100);
    QCOMPARE(e[0].Datum.isValid(), datum == "05.09.2026");
    QCOMPARE(e[0].DsvId, id == "704242" ? 704242u : 0u);
  }

  void andereListeIstEinFehler() {
    QEL_BRAUCHT_DSV_PROBEN();
    DsvListe liste = DsvListe::LeseDatei(Probe("wkdl/sh-real-dsc-2026-07-01-dresden-wk.dsv7"));
    QVERIFY(LeseErgebnisse(liste).isEmpty());
    QVERIFY(liste.HatFehler());
    QVERIFY(liste.Befunde().last().Text('E').contains("no result list"));
  }

  // The club by its number where both sides have one, else by its name.
  void verein_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<int>("neu");
    QTest::newRow("number and name") << "Dresdner SC 1898"
                                     << "3332" << 12;
    QTest::newRow("number, another name") << "DSC"
                                          << "3332" << 12;
    QTest::newRow("name only, other case") << "dresdner sc 1898"
                                           << "" << 12;
    QTest::newRow("the name, another number") << "Dresdner SC 1898"
                                              << "3333" << 0;
    QTest::newRow("another club") << "SV Weixdorf e.V."
                                  << "3366" << 6;
  }
  void verein() {
    QEL_BRAUCHT_DSV_PROBEN();
    QFETCH(QString, name);
    QFETCH(QString, nummer);
    QFETCH(int, neu);
    Bestzeitenspeicher s;
    QCOMPARE(s.NimmAuf(LiesDatei("erg/sh-real-dsc-2026-07-01-Dresden-Pr.dsv7"), Club(name, nummer)), neu);
  }

  // A one-character field (sex, round, stroke) holding a character of two UTF-16
  // units is a finding and its line is skipped: taking its first unit would add the
  // result again on every read.
  void zeichenAusserhalbDerEbene_data() {
    QTest::addColumn<QByteArray>("liste");
    const QByteArray gut = Zeile(1, "", "Thiele, Lina", "436195", 2016, "00:00:38,62");
    QTest::newRow("sex") << Ergebnisliste("M", "50", "01.07.2026",
                                          QByteArray(gut).replace(";W;", ";\xf0\x9f\x8f\x8a;"));
    QTest::newRow("stroke of the event")
        << Ergebnisliste("M", "50", "01.07.2026", gut).replace("50;S;GL", "50;\xf0\x9f\x8f\x8a;GL");
  }
  void zeichenAusserhalbDerEbene() {
    QFETCH(QByteArray, liste);
    DsvListe dsv = DsvListe::AusBytes(liste);
    QVERIFY(LeseErgebnisse(dsv).isEmpty());
    QVERIFY(!dsv.HatFehler());
    QVERIFY(std::any_of(dsv.Befunde().cbegin(), dsv.Befunde().cend(), [](const DsvBefund& b) {
      return b.Text('E').contains("one-character field") || b.Text('E').contains("cannot be read");
    }));
  }

  // Read twice, or saved, loaded and read again: nothing is added; the file keeps every field.
  void zweimalGelesenUndGespeichert() {
    QEL_BRAUCHT_DSV_PROBEN();
    QTemporaryDir dir;
    const QString pfad = dir.filePath("neu/Bestzeiten.txt");
    Bestzeitenspeicher s;
    const QList<Einzelergebnis> dresden = LiesDatei("erg/sh-real-dsc-2026-07-01-Dresden-Pr.dsv7");
    QCOMPARE(s.NimmAuf(dresden, Dresdner), 12);
    QCOMPARE(s.NimmAuf(dresden, Dresdner), 0);
    s.Speichere(pfad);
    const QByteArray bytes = LeseBytes(pfad);
    QVERIFY(bytes.startsWith("QEL-Transfer Bestzeiten 1\n"));
    QVERIFY2(
        bytes.contains("\n436195\tThiele\tLina\t2016\tW\t50\tS\tGL\t50\t01.07.2026\t00:00:38,62\t\"Letzte Chance\"\t"
                       "Dresden\t3\tE\tDresdner SC 1898\t3332\n"),
        bytes.constData());
    QCOMPARE(bytes.count('\n'), 13);
    Bestzeitenspeicher geladen = Bestzeitenspeicher::Lade(pfad);
    QCOMPARE(geladen.Ergebnisse().size(), 12);
    QCOMPARE(geladen.NimmAuf(dresden, Dresdner), 0);
    geladen.Speichere(pfad);
    QCOMPARE(LeseBytes(pfad), bytes);
    QCOMPARE(Ordnerinhalt(dir.filePath("neu")), QStringList{"Bestzeiten.txt"});  // no temporary left
  }

  // The store is written the way the records are: a store without a write bit is
  // refused even for root and stays as it was, with its rights; a link is written
  // through to its target.
  void geschuetzterSpeicher() {
    QEL_BRAUCHT_DSV_PROBEN();
    QTemporaryDir dir;
    const QString pfad = dir.filePath("Bestzeiten.txt");
    Bestzeitenspeicher s;
    QCOMPARE(s.NimmAuf(LiesDatei("erg/sh-real-dsc-2026-07-01-Dresden-Pr.dsv7"), Dresdner), 12);
    const QByteArray alt = "QEL-Transfer Bestzeiten 1\n";
    SchreibeBytes(pfad, alt);
    QVERIFY(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::ReadOther));
    QVERIFY_THROWS_EXCEPTION(DateiFehler, s.Speichere(pfad));
    QCOMPARE(LeseBytes(pfad), alt);
    QVERIFY(!(QFileInfo(pfad).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
    QCOMPARE(Ordnerinhalt(dir.path()), QStringList{"Bestzeiten.txt"});
  }
  void speicherAlsLink() {
    QEL_BRAUCHT_DSV_PROBEN();
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("echt")));
    SchreibeBytes(dir.filePath("echt/Bestzeiten.txt"), "QEL-Transfer Bestzeiten 1\n");
    QVERIFY(QFile::link(dir.filePath("echt/Bestzeiten.txt"), dir.filePath("Bestzeiten.txt")));
    Bestzeitenspeicher s;
    QCOMPARE(s.NimmAuf(LiesDatei("erg/sh-real-dsc-2026-07-01-Dresden-Pr.dsv7"), Dresdner), 12);
    s.Speichere(dir.filePath("Bestzeiten.txt"));
    QVERIFY(QFileInfo(dir.filePath("Bestzeiten.txt")).isSymLink());
    QCOMPARE(LeseBytes(dir.filePath("echt/Bestzeiten.txt")).count('\n'), 13);
  }

  // One holder of the store's lock at a time: a second waits for the first.
  void speichersperre() {
    QTemporaryDir dir;
    const QString pfad = dir.filePath("daten/Bestzeiten.txt");
    std::atomic<bool> zweiteHat{false};
    std::thread zweite;
    {
      const Bestzeitensperre erste(pfad);
      zweite = std::thread([&] {
        const Bestzeitensperre auchSie(pfad);
        zweiteHat = true;
      });
      QTest::qWait(300);
      QVERIFY(!zweiteHat);
    }
    zweite.join();
    QVERIFY(zweiteHat);
  }

  void fehlendeDateiIstLeer() {
    QTemporaryDir dir;
    QVERIFY(Bestzeitenspeicher::Lade(dir.filePath("Bestzeiten.txt")).Ergebnisse().isEmpty());
  }

  // A file that is no store, or has a line that cannot be read, is refused whole.
  void kaputteDatei_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("grund");
    const QByteArray gut =
        "436195\tThiele\tLina\t2016\tW\t50\tS\tGL\t50\t01.07.2026\t00:00:38,62\tM\tDresden\t3\tE\tDSC\t3332\n";
    QTest::newRow("another file") << QByteArray("Name;Zeit\n") << "no best-time store";
    QTest::newRow("a field missing") << "QEL-Transfer Bestzeiten 1\n" + gut + gut.left(gut.lastIndexOf('\t')) + "\n"
                                     << "Line 3 cannot";
    QTest::newRow("no time") << "QEL-Transfer Bestzeiten 1\n" + QByteArray(gut).replace("00:00:38,62", "38,6")
                             << "Line 2 cannot";
    // "Thiele" with its ü in Latin-1: read as UTF-8 it would be saved as U+FFFD for good
    QTest::newRow("not UTF-8") << "QEL-Transfer Bestzeiten 1\n" + QByteArray(gut).replace("Thiele", "M\xfcller")
                               << "not written in UTF-8";
    // one character beyond the basic plane where the file has one-character fields
    QTest::newRow("sex of two units") << "QEL-Transfer Bestzeiten 1\n" +
                                             QByteArray(gut).replace("\tW\t", "\t\xf0\x9f\x8f\x8a\t")
                                      << "Line 2 cannot";
    QTest::newRow("stroke of two units") << "QEL-Transfer Bestzeiten 1\n" +
                                                QByteArray(gut).replace("\tS\t", "\t\xf0\x9f\x8f\x8a\t")
                                         << "Line 2 cannot";
  }
  void kaputteDatei() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, grund);
    QTemporaryDir dir;
    SchreibeBytes(dir.filePath("Bestzeiten.txt"), inhalt);
    try {
      Bestzeitenspeicher::Lade(dir.filePath("Bestzeiten.txt"));
      QFAIL("read");
    } catch (const DateiFehler& f) {
      QVERIFY2(f.Meldung('E').contains(grund), qPrintable(f.Meldung('E')));
    }
  }

  // The best of several meets, the pool length asked for first.
  void bestesNachBahn_data() {
    QTest::addColumn<QString>("bahn");
    QTest::addColumn<int>("meter");
    QTest::addColumn<char>("technik");
    QTest::addColumn<qint64>("zeit");  // -1 none
    QTest::addColumn<QString>("treffen");
    QTest::addColumn<bool>("andereBahn");
    QTest::newRow("50 m: the faster of two meets") << "50" << 50 << 'S' << qint64(3795) << "Sommerpokal" << false;
    QTest::newRow("50 m: the slower later meet does not count")
        << "50" << 200 << 'R' << qint64(19684) << "\"Letzte Chance\"" << false;
    QTest::newRow("25 m: its own pool before a 50 m time")
        << "25" << 50 << 'S' << qint64(3650) << "Herbstsprint" << false;
    QTest::newRow("25 m: only 50 m swum") << "25" << 200 << 'R' << qint64(19684) << "\"Letzte Chance\"" << true;
    QTest::newRow("pool unknown: best of any") << "" << 50 << 'S' << qint64(3650) << "Herbstsprint" << true;
    QTest::newRow("never swum") << "50" << 100 << 'F' << qint64(-1) << "" << false;
  }
  void bestesNachBahn() {
    QEL_BRAUCHT_DSV_PROBEN();  // the club's times of Dresden
    QFETCH(QString, bahn);
    QFETCH(int, meter);
    QFETCH(char, technik);
    QFETCH(qint64, zeit);
    QFETCH(QString, treffen);
    QFETCH(bool, andereBahn);
    const auto v = DreiTreffen().Bestes(Kennung("Thiele", "Lina", 2016, 436195), Lauf(meter, technik), bahn);
    QCOMPARE(v.has_value(), zeit >= 0);
    if (!v) return;
    QCOMPARE(v->Zeit.Hundertstel, zeit);
    QCOMPARE(v->Zeit.Veranstaltung, treffen);
    QCOMPARE(v->AndereBahn, andereBahn);
    QVERIFY(!v->NurName);
  }

  // A disqualified time faster than the best is not the best.
  void disqualifiziertZaehltNicht() {
    QEL_BRAUCHT_DSV_PROBEN();  // the club's times of Dresden
    const auto v = DreiTreffen().Bestes(Kennung("Jung", "Mats", 2016, 704242), Lauf(50, 'S'), "50");
    QVERIFY(!v);
  }

  // By DSV-ID where both have one, else by name and year (and then marked).
  void schwimmerFinden_data() {
    QTest::addColumn<QString>("familienname");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<int>("jahrgang");
    QTest::addColumn<uint>("id");
    QTest::addColumn<bool>("gefunden");
    QTest::addColumn<bool>("nurName");
    QTest::newRow("by id, another name") << "Thiele-Meier"
                                         << "Lina" << 2020 << 436195u << true << false;
    QTest::newRow("no id: by name") << "Thiele"
                                    << "Lina" << 2016 << 0u << true << true;
    QTest::newRow("no id: name in other case and blanks") << "thiele "
                                                          << " LINA" << 2016 << 0u << true << true;
    QTest::newRow("no id: another year") << "Thiele"
                                         << "Lina" << 2015 << 0u << false << false;
    QTest::newRow("another id, same name") << "Thiele"
                                           << "Lina" << 2016 << 111111u << false << false;
  }
  void schwimmerFinden() {
    QEL_BRAUCHT_DSV_PROBEN();  // the club's times of Dresden
    QFETCH(QString, familienname);
    QFETCH(QString, vorname);
    QFETCH(int, jahrgang);
    QFETCH(uint, id);
    QFETCH(bool, gefunden);
    QFETCH(bool, nurName);
    const auto v = DreiTreffen().Bestes(Kennung(familienname, vorname, jahrgang, id), Lauf(50, 'S'), "50");
    QCOMPARE(v.has_value(), gefunden);
    if (v) QCOMPARE(v->NurName, nurName);
  }

  // A result list that carries no DSV-ID: found by name even for a swimmer with an ID.
  void ergebnisOhneId() {
    Bestzeitenspeicher s;
    s.NimmAuf(
        Lies(Ergebnisliste("Sommerpokal", "50", "05.09.2026", Zeile(1, "", "Thiele, Lina", "0", 2016, "00:00:40,00"))),
        Dresdner);
    const auto v = s.Bestes(Kennung("Thiele", "Lina", 2016, 436195), Lauf(50, 'S'), "50");
    QVERIFY(v && v->NurName);
  }

  // Found by name: blanks and case do not count, letters do (ß is no ss); the year and
  // the distance must be the same. The store loaded from its file finds alike.
  void nachName_data() {
    QTest::addColumn<QByteArray>("ergebnisname");
    QTest::addColumn<int>("jahrgang");
    QTest::addColumn<QString>("familienname");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<bool>("gefunden");
    QTest::newRow("same") << QByteArray("Öztürk, Ayşe") << 2016 << "Öztürk"
                          << "Ayşe" << true;
    QTest::newRow("capitals and blanks") << QByteArray("ÖZTÜRK ,  AYŞE") << 2016 << " öztürk"
                                         << "ayşe" << true;
    QTest::newRow("inner blanks") << QByteArray("van  der Berg, Lea") << 2016 << "van der Berg"
                                  << "Lea" << true;
    QTest::newRow("sharp s is no ss") << QByteArray("Strauß, Lea") << 2016 << "Strauss"
                                      << "Lea" << false;
    QTest::newRow("another first name") << QByteArray("Strauß, Lea") << 2016 << "Strauß"
                                        << "Leah" << false;
    QTest::newRow("another year") << QByteArray("Strauß, Lea") << 2015 << "Strauß"
                                  << "Lea" << false;
  }
  void nachName() {
    QFETCH(QByteArray, ergebnisname);
    QFETCH(int, jahrgang);
    QFETCH(QString, familienname);
    QFETCH(QString, vorname);
    QFETCH(bool, gefunden);
    Bestzeitenspeicher s;
    QCOMPARE(s.NimmAuf(Lies(Ergebnisliste("Sommerpokal", "50", "05.09.2026",
                                          Zeile(1, "", ergebnisname, "0", jahrgang, "00:00:40,00") +
                                              Zeile(2, "", ergebnisname, "0", jahrgang, "00:03:10,00"))),
                       Dresdner),
             2);
    QTemporaryDir dir;
    s.Speichere(dir.filePath("Bestzeiten.txt"));
    const Bestzeitenspeicher geladen = Bestzeitenspeicher::Lade(dir.filePath("Bestzeiten.txt"));
    for (const Bestzeitenspeicher* speicher : std::initializer_list<const Bestzeitenspeicher*>{&s, &geladen}) {
      const auto v = speicher->Bestes(Kennung(familienname, vorname, 2016, 436195), Lauf(50, 'S'), "50");
      QCOMPARE(v.has_value(), gefunden);
      if (v) QCOMPARE(v->Zeit.Hundertstel, qint64(4000));
      QVERIFY(!speicher->Bestes(Kennung(familienname, vorname, 2016), Lauf(100, 'S'), "50"));
    }
  }

  // Of equal times in the same pool the first stored is proposed, whether it was found
  // by DSV-ID or by name; a faster time in the pool asked for beats both.
  void gleicheZeiten_data() {
    QTest::addColumn<QByteArray>("ersteId");  // of the result stored first; the second has the swimmer's
    QTest::addColumn<QByteArray>("zweiteZeit");
    QTest::addColumn<QString>("treffen");
    QTest::addColumn<bool>("nurName");
    QTest::newRow("both by ID") << QByteArray("436195") << QByteArray("00:00:40,00") << "Sommerpokal" << false;
    QTest::newRow("the first by name") << QByteArray("0") << QByteArray("00:00:40,00") << "Sommerpokal" << true;
    QTest::newRow("the second faster") << QByteArray("0") << QByteArray("00:00:39,99") << "Herbstsprint" << false;
  }
  void gleicheZeiten() {
    QFETCH(QByteArray, ersteId);
    QFETCH(QByteArray, zweiteZeit);
    QFETCH(QString, treffen);
    QFETCH(bool, nurName);
    Bestzeitenspeicher s;
    s.NimmAuf(Lies(Ergebnisliste("Sommerpokal", "50", "05.09.2026",
                                 Zeile(1, "", "Thiele, Lina", ersteId, 2016, "00:00:40,00"))),
              Dresdner);
    s.NimmAuf(Lies(Ergebnisliste("Herbstsprint", "50", "10.10.2026",
                                 Zeile(1, "", "Thiele, Lina", "436195", 2016, zweiteZeit))),
              Dresdner);
    s.NimmAuf(Lies(Ergebnisliste("Wintercup", "25", "10.12.2026",
                                 Zeile(1, "", "Thiele, Lina", "436195", 2016, "00:00:30,00"))),
              Dresdner);
    const auto v = s.Bestes(Kennung("Thiele", "Lina", 2016, 436195), Lauf(50, 'S'), "50");
    QVERIFY(v);
    QCOMPARE(v->Zeit.Veranstaltung, treffen);
    QCOMPARE(v->NurName, nurName);
    QVERIFY(!v->AndereBahn);
  }

  // The entry file's swimmer: ID field, name suffix, year as text.
  void kennungAusMeldung() {
    const TEinzelmeldung s = Schwimmer("Thiele ", "von#Lina", " 436195", "2016", 'W', {});
    const Schwimmerkennung k = Schwimmerkennung::Von(s);
    QCOMPARE(k.DsvId, 436195u);
    QCOMPARE(k.Familienname, QString("Thiele"));
    QCOMPARE(k.Vorname, QString("Lina"));
    QCOMPARE(k.Jahrgang, 2016);
    QCOMPARE(Schwimmerkennung::Von(Schwimmer("A", "B", "DE-12", "2016", 'W', {})).DsvId, 0u);
  }

  // The proposal in the time field's form, with and without hours.
  void vorschlagszeit_data() {
    QTest::addColumn<qint64>("hundertstel");
    QTest::addColumn<bool>("mitStunden");
    QTest::addColumn<QString>("text");  // empty: does not fit
    QTest::newRow("seconds") << qint64(3862) << false << " 0:38,62";
    QTest::newRow("seconds, hours in use") << qint64(3862) << true << " 0:00:38,62";
    QTest::newRow("minutes") << qint64(19684) << false << " 3:16,84";
    QTest::newRow("99 minutes") << qint64(599999) << false << "99:59,99";
    QTest::newRow("100 minutes without hours") << qint64(600000) << false << "";
    QTest::newRow("100 minutes with hours") << qint64(600000) << true << " 1:40:00,00";
  }
  void vorschlagszeit() {
    QFETCH(qint64, hundertstel);
    QFETCH(bool, mitStunden);
    QFETCH(QString, text);
    Bestzeitvorschlag v;
    v.Zeit.Hundertstel = hundertstel;
    QCOMPARE(Vorschlagszeit(v, mitStunden).value_or(QString()), text);
  }

  // The slots of one swimmer: an empty time filled, a typed one kept or replaced,
  // a relay and an event the store does not know left.
  void meldezeitenFuellen_data() {
    QTest::addColumn<bool>("mitStunden");
    QTest::addColumn<bool>("ueberschreiben");
    QTest::addColumn<QStringList>("satzzeiten");
    QTest::addColumn<QString>("arten");
    QTest::newRow("empty only") << false << false << QStringList{" 0:36,50", " 3:30,00", " 0:00,00", " 0:00,00"}
                                << "G B O O";
    QTest::newRow("overwrite") << false << true << QStringList{" 0:36,50", " 3:16,84", " 0:00,00", " 0:00,00"}
                               << "G E O O";
    QTest::newRow("hours in use") << true << false << QStringList{"@0036,50", "@0330,00", "@0000,00", "@0000,00"}
                                  << "G B O O";
  }
  void meldezeitenFuellen() {
    QEL_BRAUCHT_DSV_PROBEN();  // the club's times of Dresden
    QFETCH(bool, mitStunden);
    QFETCH(bool, ueberschreiben);
    QFETCH(QStringList, satzzeiten);
    QFETCH(QString, arten);
    const QList<TWettkampf> w{TWettkampf{}, Wettkampf("1", "50 m Schmetterling", 1, "01.12.2026", 'W'),
                              Wettkampf("2", "200 m Rücken", 1, "01.12.2026", 'W'),
                              Wettkampf("3", "4x50 m Freistil", 1, "01.12.2026", 'w'),
                              Wettkampf("4", "800 m Freistil", 1, "01.12.2026", 'W')};
    TEinzelmeldung s = Schwimmer("Thiele", "Lina", "436195", "2016", 'W', {});
    SetzeBelegung(s.Meldungen, {{1, ""}, {2, ""}, {3, ""}, {4, ""}}, mitStunden);
    for (int k = 0; k < 4; ++k) s.Meldungen[k].Meldezeit = NullSatzzeit(mitStunden);
    s.Meldungen[1].Meldezeit = ZeitInSatz(mitStunden ? " 0:03:30,00" : " 3:30,00", mitStunden);
    const QList<Slotfuellung> f = FuelleMeldezeiten(s, w, DreiTreffen(), "", mitStunden, ueberschreiben);
    QStringList ist, art;
    for (int k = 0; k < 4; ++k) ist << s.Meldungen[k].Meldezeit;
    for (const Slotfuellung& x : f) art << QString("GEBO").at(int(x.Ausgang));
    QCOMPARE(ist, satzzeiten);
    QCOMPARE(art.join(' '), arten);
    QCOMPARE(f[0].Vorschlag->AndereBahn, true);  // the folder's pool is unknown
  }
};

QEL_KERNTEST_MAIN(BestzeitenTest)
#include "test_bestzeiten.moc"
