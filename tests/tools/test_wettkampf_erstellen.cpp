// The competition maker: the demo folder read back through the record layer,
// and descriptions that must be refused.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"
#include <set>

#include "kern/data/Dateipfade.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Wettkampfdaten.h"
#include "kern/entries/Wettkampfeignung.h"
#include "Testhilfen.h"
#include "Wettkampfbeschreibung.h"

namespace {

// Paths are relative to the source tree, which the environment variable QEL_QUELLE must name.
QString Quelle(const char* pfad) { return qEnvironmentVariable("QEL_QUELLE") + QLatin1Char('/') + QLatin1String(pfad); }

// Text that is not valid JSON gives an empty object here, without an error.
QJsonObject Json(const char* text) { return QJsonDocument::fromJson(text).object(); }

// The smallest description, with hours, to which the rows below add their fault.
const char* const kKlein = R"({
  "Veranstaltung": {"Bezeichnung": "Test", "Veranstaltungsort": "Ort", "ZeitMitStunden": true},
  "Ausrichter": {"Vereinsname": "Ausrichter"},
  "Wettkaempfe": [
    {"WkNr": "1", "BezeichnungD": "1500 m Freistil", "Abschnitt": 1, "Datum": "01.05.2027", "Geschlecht": "X"},
    {"WkNr": "2", "BezeichnungD": "4 x 50 m Lagen", "Abschnitt": 2, "Datum": "02.05.2027", "Geschlecht": "x",
     "Altersklassen": ["Offen"]}
  ],
  "Schwimmer": [{"Familienname": "Meier", "Vorname": "Anna", "Jahrgang": "2008", "Geschlecht": "W",
                 "Meldungen": [{"Wettkampf": " 1", "Zeit": " 1:02:03,45"}]}]
})";

}  // namespace

// The tests call ErstelleWettkampf directly and read the files back through the record layer; only
// werkzeug() starts the finished program. In the record files, record 0 is no ordinary entry but a
// placeholder or, for the clubs, the organiser, so counts are one higher than the number of real
// entries.
class TestWettkampfErstellen : public QObject {
  Q_OBJECT

 private slots:
  void demo() {
    QTemporaryDir dir;
    ErstelleWettkampf(LeseBeschreibung(Quelle("demo/demo.json")), dir.path());
    const Dateipfade p = Dateipfade::Binde(dir.path());
    QStringList dateien = QDir(dir.path()).entryList(QDir::Files);
    // sort() compares by character code, which puts "m_Verein.dat" behind the names with a
    // capital. The list also shows that no entry files are made when the description has no
    // entries.
    dateien.sort();
    QCOMPARE(dateien, QStringList({"MeldGeld.Dat", "Veranst.Tit", "WkTitel.Dat", "m_Verein.dat"}));

    const TVeranstaltung kopf = LeseVeranstaltung(p.Veranstaltung);
    QCOMPARE(kopf.Bezeichnung, QStringLiteral("35. Internationales Frühjahrsschwimmfest"));
    QCOMPARE(kopf.Veranstaltungsort, QStringLiteral("Köln"));
    QVERIFY(!kopf.ZeitMitStunden);

    const QList<TWettkampf> wk = LeseAlleSaetze<TWettkampf>(p.Wettkampf);
    // Record 0 and 35 events, which are the 30 individual and 5 relay events counted below.
    QCOMPARE(wk.size(), 36);
    QCOMPARE(SatzAnzahl<TMeldegeld>(p.Meldegeld), 36);
    int einzel = 0, staffel = 0, nichtMeldbar = 0;
    std::set<int> abschnitte;
    std::set<QString> von, bis;
    for (int i = 1; i < wk.size(); ++i) {
      (QChar(wk[i].Geschlecht).isUpper() ? einzel : staffel)++;
      nichtMeldbar += wk[i].NichtMeldbar;
      abschnitte.insert(wk[i].Abschnitt);
      // Real years are all mapped to "Jahr", so a set of size 2 proves that both the open marker
      // and a year occur in the demo.
      von.insert(wk[i].JahrgangVon == QStringLiteral("u.ä.") ? wk[i].JahrgangVon : QStringLiteral("Jahr"));
      bis.insert(wk[i].JahrgangBis == QStringLiteral("u.j.") ? wk[i].JahrgangBis : QStringLiteral("Jahr"));
      if (QChar(wk[i].Geschlecht).isLower()) QVERIFY(!wk[i].Altersklassen[0].isEmpty());
      // Events must stand in the order of their sections. The first comparison is with the
      // placeholder, record 0.
      QVERIFY(wk[i].Abschnitt >= wk[i - 1].Abschnitt);
    }
    QCOMPARE(einzel, 30);
    QCOMPARE(staffel, 5);
    QCOMPARE(nichtMeldbar, 1);
    QCOMPARE(abschnitte, std::set<int>({1, 2, 3, 4}));
    QCOMPARE(von.size(), 2u);
    QCOMPARE(bis.size(), 2u);
    QCOMPARE(wk.last().Datum, QStringLiteral("18.04.2027"));

    const int wk7 = SucheWkNrNum(wk, QStringLiteral("7"));
    QCOMPARE(wk[wk7].BezeichnungD, QStringLiteral("400 m Freistil"));
    QCOMPARE(wk[wk7].Geschlecht, 'X');
    // Fees are stored under the record number of the event, so the index found in the event list
    // serves for both files.
    QCOMPARE(LeseMeldegeld(p.Meldegeld, wk7), 7.0);
    QCOMPARE(LeseMeldegeld(p.Meldegeld, 1), 5.5);
    // Record 0 belongs to no event, yet it holds an amount of its own.
    QCOMPARE(LeseMeldegeld(p.Meldegeld, 0), 15.0);

    // The single record is the organiser; an entering club would be record 1, as in
    // demoMitMeldungen.
    QCOMPARE(SatzAnzahl<TVerein>(p.Verein), 1);  // no entering club: the club dialog opens
    QCOMPARE(LeseSatz<TVerein>(p.Verein, 0).eMail, QStringLiteral("meldungen@sv-rheinperle.example"));
  }

  void demoMitMeldungen() {
    QTemporaryDir dir;
    ErstelleWettkampf(LeseBeschreibung(Quelle("demo/demo-mit-meldungen.json")), dir.path());
    const Dateipfade p = Dateipfade::Binde(dir.path());
    QCOMPARE(SatzAnzahl<TWettkampf>(p.Wettkampf), 36);  // from the base description
    QCOMPARE(LeseSatz<TVerein>(p.Verein, 1).Ort, QStringLiteral("Düsseldorf"));

    const Einzelmeldedatei e(p.EMeldung);
    QCOMPARE(e.Anzahl(), 9);
    // The placeholder is recognised by this name; the eight swimmers follow from record 1.
    QCOMPARE(e.Lese(0).Familienname, QStringLiteral("???"));
    const TEinzelmeldung anna = e.Lese(1);
    QCOMPARE(anna.Satznummer, 1);
    QCOMPARE(anna.Familienname, QStringLiteral("Meier"));
    // An entry stores the record number of its event, not the printed number, which is why it is
    // looked up.
    QCOMPARE(anna.Meldungen[0].WkIndex, SucheWkNrNum(LeseAlleSaetze<TWettkampf>(p.Wettkampf), QStringLiteral("1")));
    QCOMPARE(anna.Meldungen[0].Meldezeit, QStringLiteral(" 2:35,40"));
    // Unused entry slots hold event 0 and a zero time.
    QCOMPARE(anna.Meldungen[4].WkIndex, 0);
    QCOMPARE(anna.Meldungen[4].Meldezeit, QStringLiteral(" 0:00,00"));

    const Staffelmeldedatei s(p.SMeldung);
    QCOMPARE(s.Anzahl(), 3);
    QCOMPARE(s.Lese(2).Geschlecht, 'X');
    QCOMPARE(s.Lese(2).Altersklasse, QStringLiteral("Jugend 2011 - 2014"));

    const QList<TKampfrichter> kari = LeseAlleSaetze<TKampfrichter>(p.Kari);
    QCOMPARE(kari.size(), 3);
    // The placeholder's name is filled with blanks to the full field width of 30.
    QCOMPARE(kari[0].Name, QString(30, QLatin1Char(' ')));
    QCOMPARE(kari[0].Gruppe, 0);
    QCOMPARE(kari[2].Gruppe, 3);
    // The index is the section number itself, so element 0 stays unused.
    QVERIFY(!kari[2].Einsaetze[2] && kari[2].Einsaetze[3] && kari[2].Einsaetze[4] && !kari[2].Einsaetze[0]);
  }

  void zeitMitStundenUndSortierteMeldungen() {
    QTemporaryDir dir;
    QJsonObject b = Json(kKlein);
    // Replaces the swimmers of kKlein, whose "ZeitMitStunden" stays true. The event is given once
    // as a number and once as text; both must be accepted.
    b[QStringLiteral("Schwimmer")] = QJsonDocument::fromJson(R"([{"Familienname": "A", "Vorname": "B",
      "Jahrgang": "2000", "Geschlecht": "M", "Meldungen": [{"Wettkampf": 1, "Zeit": "10:00:00,00"},
      {"Wettkampf": "1", "Zeit": " 1:02:03,45"}]}])")
                                         .array();
    b[QStringLiteral("Staffeln")] = QJsonDocument::fromJson(R"([{"StaffelNummer": 10, "Altersklasse": "Offen",
      "Geschlecht": "X", "Meldungen": [{"Wettkampf": "2"}]}])")
                                        .array();
    ErstelleWettkampf(b, dir.path());
    const Dateipfade p = Dateipfade::Binde(dir.path());
    const TEinzelmeldung m = LeseSatz<TEinzelmeldung>(p.EMeldung, 1);
    // With hours, the time still has to fit into 8 characters, so the hours become one character,
    // '@' plus their number, and the colons go. 10 hours: 64 + 10 = 74, 'J', then "0000,00". "
    // 1:02:03,45" gives 'A' and "0203,45".
    QCOMPARE(m.Meldungen[0].Meldezeit, QStringLiteral("J0000,00"));
    QCOMPARE(m.Meldungen[1].Meldezeit, QStringLiteral("A0203,45"));
    // An unused slot has 0 hours, hence '@' instead of the " 0:00,00" of a competition without
    // hours.
    QCOMPARE(m.Meldungen[2].Meldezeit, QStringLiteral("@0000,00"));
    QCOMPARE(LeseSatz<TEinzelmeldung>(p.EMeldung, 0).Meldungen[0].Meldezeit, QStringLiteral("@0000,00"));
    const TStaffelmeldung t = LeseSatz<TStaffelmeldung>(p.SMeldung, 1);
    QCOMPARE(t.StaffelNummer, 10);
    QCOMPARE(t.Meldungen[0].WkIndex, 2);
    // The entry in the description has no "Zeit" and gets the zero time.
    QCOMPARE(t.Meldungen[0].Meldezeit, QStringLiteral("@0000,00"));
  }

  void fehlerhafteBeschreibung_data() {
    // Each row replaces the whole value of one top-level key in kKlein; the last column is the
    // beginning of the expected message.
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("wert");
    QTest::addColumn<QString>("meldung");
    auto zeile = [](const char* name, const char* s, const char* w, const char* m) {
      QTest::newRow(name) << QString::fromLatin1(s) << QString::fromUtf8(w) << QString::fromUtf8(m);
    };
    zeile("unbekannter Wettkampf", "Schwimmer",
          R"([{"Familienname": "A", "Vorname": "B", "Jahrgang": "2000", "Geschlecht": "M",
               "Meldungen": [{"Wettkampf": "99", "Zeit": " 1:02:03,45"}]}])",
          "swimmer 1 (A, B), entry 1: there is no event 99");
    // " 1:23,45" would be right without hours, but kKlein asks for them.
    zeile("Zeit ohne Stunden", "Schwimmer",
          R"([{"Familienname": "A", "Vorname": "B", "Jahrgang": "2000", "Geschlecht": "M",
               "Meldungen": [{"Wettkampf": "1", "Zeit": " 1:23,45"}]}])",
          "swimmer 1 (A, B), entry 1: \"Zeit\" must be a time like \" 1:02:03,45\", not \" 1:23,45\"");
    // Event 2 has the small 'x' and is therefore closed to swimmers.
    zeile("Staffel im Einzelwettkampf", "Schwimmer",
          R"([{"Familienname": "A", "Vorname": "B", "Jahrgang": "2000", "Geschlecht": "M",
               "Meldungen": [{"Wettkampf": "2"}]}])",
          "swimmer 1 (A, B), entry 1: event 2 is a relay event");
    // The only relay event of kKlein knows just the age class "Offen".
    zeile("unbekannte Altersklasse", "Staffeln",
          R"([{"StaffelNummer": 1, "Altersklasse": "Masters", "Geschlecht": "M"}])",
          "relay team 1 (1 Masters): no relay event has the age class \"Masters\"");
    // The length is counted in characters, not in UTF-8 bytes, and a name that is too long is
    // refused instead of cut.
    zeile("zu langer Name", "Kampfrichter",
          R"([{"Name": "Ein Name, der länger als dreißig Zeichen ist", "Gruppe": 1, "Abschnitte": [1]}])",
          "official 1: \"Name\" has 44 characters, at most 30 fit");
    // The events of kKlein lie in sections 1 and 2.
    zeile("unbekannter Abschnitt", "Kampfrichter", R"([{"Name": "X", "Gruppe": 1, "Abschnitte": [3]}])",
          "official 1 (X): the competition has no section 3");
    // The form is right, but February has no 31st: the date must exist in the calendar.
    zeile("falsches Datum", "Wettkaempfe",
          R"([{"WkNr": "1", "BezeichnungD": "50 m Brust", "Abschnitt": 1, "Datum": "31.02.2027", "Geschlecht": "M"}])",
          "event 1: \"Datum\" must be a date dd.mm.yyyy, not \"31.02.2027\"");
    // "1" and " 1" count as the same number, so the leading blank does not hide the duplicate.
    zeile("doppelte Nummer", "Wettkaempfe",
          R"([{"WkNr": "1", "BezeichnungD": "x", "Abschnitt": 1, "Datum": "01.05.2027", "Geschlecht": "M"},
              {"WkNr": " 1", "BezeichnungD": "y", "Abschnitt": 1, "Datum": "01.05.2027", "Geschlecht": "W"}])",
          "event 1: the event number is used twice");
    // "u.ä." is the marker for JahrgangVon; the upper end of the range takes only "u.j.".
    zeile("Jahrgang", "Wettkaempfe",
          R"([{"WkNr": "1", "BezeichnungD": "x", "Abschnitt": 1, "Datum": "01.05.2027", "Geschlecht": "M",
               "JahrgangBis": "u.ä."}])",
          "event 1: \"JahrgangBis\" must be a year of four digits or \"u.j.\"");
    zeile("Tippfehler im Schluessel", "Ausrichter", R"({"Vereinsname": "A", "Email": "a@b"})",
          "Ausrichter: unknown key \"Email\"");
    // Ł and ź are missing in Windows-1252, while ó is part of it.
    zeile("nicht in 1252", "Ausrichter", R"({"Vereinsname": "Łódź"})",
          "Ausrichter: \"Vereinsname\" holds a character that Windows-1252 cannot hold");
  }

  // Each fault is named, and nothing is written.
  void fehlerhafteBeschreibung() {
    QFETCH(QString, schluessel);
    QFETCH(QString, wert);
    QFETCH(QString, meldung);
    QJsonObject b = Json(kKlein);
    const QJsonDocument doc = QJsonDocument::fromJson(wert.toUtf8());
    // A JSON value needs its type: the list keys get an array, "Ausrichter" an object.
    b[schluessel] = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    QTemporaryDir dir;
    try {
      ErstelleWettkampf(b, dir.path());
      QFAIL("accepted");
    } catch (const std::runtime_error& e) {
      QVERIFY2(QString::fromUtf8(e.what()).startsWith(meldung), e.what());
    }
    // The folder must still be empty after the exception, so the whole description has to be
    // checked before the first file is written.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
  }

  // Checks the exit codes that scripts rely on: 0 for success and help, 1 for a faulty
  // description, 2 for a wrong call.
  void werkzeug() {
    const QString programm = qEnvironmentVariable("QEL_BIN") + QStringLiteral("/qel-wettkampf-erstellen");
    QTemporaryDir dir;
    QProcess p;
    p.start(programm, {QStringLiteral("--help")});
    QVERIFY(p.waitForFinished());
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().startsWith("usage: qel-wettkampf-erstellen"));

    // Neither "neu" nor "wettkampf" exists yet; the program has to create the whole path.
    const QString ziel = dir.filePath(QStringLiteral("neu/wettkampf"));
    p.start(programm, {Quelle("demo/demo.json"), ziel});
    QVERIFY(p.waitForFinished());
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(SatzAnzahl<TWettkampf>(ziel + QStringLiteral("/WkTitel.Dat")), 36);

    const QString schlecht = dir.filePath(QStringLiteral("schlecht.json"));
    // Everything except the negative amount comes from the demo description, so nothing else can
    // be at fault. The complete error output is compared and must be this one line.
    SchreibeBytes(schlecht, "{\"Grundlage\": \"" + Quelle("demo/demo.json").toUtf8() + "\", \"Pauschale\": -1}");
    p.start(programm, {schlecht, dir.filePath(QStringLiteral("x"))});
    QVERIFY(p.waitForFinished());
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(p.readAllStandardError(),
             QByteArray("qel-wettkampf-erstellen: description: \"Pauschale\" must be an amount in Euro, 0 or more\n"));

    // The colon after "Wettkaempfe" is missing, in the third line of the text. The message has to
    // name the file and that line.
    SchreibeBytes(schlecht, "{\n  \"Pauschale\": 1,\n  \"Wettkaempfe\" []\n}");
    p.start(programm, {schlecht, dir.filePath(QStringLiteral("x"))});
    QVERIFY(p.waitForFinished());
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardError().contains("schlecht.json, line 3: "));

    // The target folder is left out, which is a wrong call and not a fault in the description.
    p.start(programm, {schlecht});
    QVERIFY(p.waitForFinished());
    QCOMPARE(p.exitCode(), 2);
  }
};

QEL_KERNTEST_MAIN(TestWettkampfErstellen)
#include "test_wettkampf_erstellen.moc"
