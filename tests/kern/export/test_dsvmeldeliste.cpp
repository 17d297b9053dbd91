// The club entry list of formats 8 and 7: written from the worked example and from a
// folder made from a meet definition, read back element by element with the reader.
#include <QDir>
#include <QFile>
#include <functional>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "kern/common/Einstellungen.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Erzeuger.h"
#include "kern/common/Version.h"
#include "kern/data/Organisatordateien.h"
#include "kern/dsv/Ausschreibungsimport.h"
#include "kern/dsv/Vereinsmeldeliste.h"
#include "kern/export/DsvDatei.h"
#include "kern/export/DsvMeldeliste.h"
#include "kern/export/Erstellungslauf.h"
#include "kern/export/Listenpruefung.h"
#include "kern/export/Pruefung.h"
#include "kern/export/Ziparchiv.h"
#include "kern/output/Exportname.h"
#include "kern/output/Laufvorbereitung.h"
#include "kern/output/Listenangaben.h"
#include "kern/output/Staffelklassen.h"
#include "Testhilfen.h"
#include "Testumgebung.h"
#include "Testwettkampf.h"
#include "Wettkampfordner.h"
#include "kern/rtf/RtfPruefung.h"

namespace {

// Every element line as NAME followed by its values, in file order.
QStringList Zeilen(const DsvListe& liste) {
  // Joined without the last semicolon, so empty values at the end stay visible:
  // "WETTKAMPF:3;E;1;1;100;F;GL;M;;" has ten values, the last two of them empty.
  QStringList zeilen;
  for (const DsvElement& e : liste.Elemente()) zeilen << e.Name + QLatin1Char(':') + e.Attribute.join(QLatin1Char(';'));
  return zeilen;
}

// Read back as the run reads its own lists: the federation's table and the stricter rules.
DsvListe Gelesen(const QByteArray& bytes) {
  // The two checks add their findings to the list itself. An empty Befunde() in the tests below
  // therefore covers the reading as well as both checks.
  DsvListe liste = DsvListe::AusBytes(bytes);
  PruefeVereinsmeldeliste(liste);
  PruefeStreng(liste);
  return liste;
}

// The findings as one text, which the tests print when a list has some it should not have.
QString Befundtexte(const DsvListe& liste) {
  QStringList t;
  for (const DsvBefund& b : liste.Befunde()) t << b.Text('E');
  return t.join(QLatin1Char('\n'));
}

// The facts for a meet with sections 1 and 2; a test with more sections has to add their start
// times. Lastschrift is the club's yes, LastschriftGesagt that it has answered at all.
Listenangaben Angaben() {
  Listenangaben a;
  a.Bahnlaenge = QStringLiteral("25");
  a.Zeitmessung = QStringLiteral("HANDZEIT");
  a.Anfangszeiten = {{1, QStringLiteral("09:00")}, {2, QStringLiteral("14:30")}};
  a.Lastschrift = true;
  a.LastschriftGesagt = true;
  return a;
}

// A model read before this call does not have the facts, which is why the tests read the folder
// again after it.
void SpeichereAngaben(const QString& ordner) { Angaben().Schreibe(ordner); }

// A meet definition of format 8 as a meet program writes it, by hand: two sections,
// an event in kicks (KB) for divers, a relay with a year class.
const QByteArray Definition =
    "FORMAT:Wettkampfdefinitionsliste;8;\r\n"
    "ERZEUGER:Meetsoft;2.1;info@meetsoft.example;\r\n"
    "VERANSTALTUNG:Frühjahrsmeeting Köln;Köln;50;AUTOMATISCH;\r\n"
    "VERANSTALTUNGSORT:Agrippabad;Kämmergasse 1;50676;Köln;GER;;;;\r\n"
    "AUSSCHREIBUNGIMNETZ:;\r\n"
    "VERANSTALTER:SV Rhein;\r\n"
    "AUSRICHTER:SV Rhein;Rhein, Rita;;;;;;;rita@rhein.example;\r\n"
    "MELDEADRESSE:Rhein, Rita;;;;;;;meldung@rhein.example;\r\n"
    "MELDESCHLUSS:01.03.2030;18:00;\r\n"
    "LASTSCHRIFT:J;\r\n"
    "ABSCHNITT:1;15.03.2030;08:00;08:15;09:00;N;\r\n"
    "ABSCHNITT:2;16.03.2030;;;00:45;J;\r\n"
    "WETTKAMPF:1;E;1;1;100;F;GL;W;SW;;;\r\n"
    "WETTKAMPF:2;E;1;1;50;S;KB;D;SW;;;\r\n"
    "WETTKAMPF:3;E;2;4;50;L;GL;X;SW;;;\r\n"
    "WERTUNG:1;E;1;JG;0;0;;offen;\r\n"
    "WERTUNG:2;E;2;JG;0;0;;offen;\r\n"
    "WERTUNG:3;E;3;JG;2010;2012;;Jugend 2010/12;\r\n"
    "MELDEGELD:Einzelmeldegeld;5,00;;\r\n"
    "MELDEGELD:Staffelmeldegeld;8,00;;\r\n"
    "DATEIENDE\r\n";

// A folder made from the meet definition `definition`, with the entering club and no entries.
Exportdaten AusDefinition(const QString& ordner, const QByteArray& definition) {
  const Ausschreibungsimport import = Ausschreibungsimport::AusListe(DsvListe::AusBytes(definition));
  // A definition that does not import gives Exportdaten without a model. Callers have to check
  // Modell before they use anything else of the result.
  if (import.HatFehler() || !import.Schreibe(ordner)) return {};
  const Dateipfade p = Dateipfade::Binde(ordner);
  // Record 0 of the club file is kept and the entering club becomes record 1. It is read while the
  // argument list is built, before the file is replaced. The federation "#15" appears in the
  // finished list as 16.
  ErsetzeDatei(p.Verein, p.Verein + ".tmp",
               QList<TVerein>{LeseSatz<TVerein>(p.Verein, 0),
                              Verein(QStringLiteral("SC Köln 1900"), QStringLiteral("#15"), QStringLiteral("1234"))});
  Exportdaten d;
  d.Modell = std::make_shared<const Wettkampfmodell>(Wettkampfmodell::Lies(ordner));
  d.Exportordner = ordner;
  return d;
}

// The same with the club's entries: a girl in event 1, a diverse swimmer in event 2, and
// team 2 of the class `klasse` (cut to the 20 characters the relay dialog keeps) in event 3.
Exportdaten AusDefinitionAngelegt(const QString& ordner, const QByteArray& definition, const QString& klasse) {
  // Builds the folder first and then replaces its entry files. The numbers in the entries below
  // are places in the definition's event list, which here equal the event numbers 1 to 3.
  Exportdaten d = AusDefinition(ordner, definition);
  if (!d.Modell) return d;
  const Dateipfade p = d.Wettkampf().Pfade();
  // Record 0 is the template, and the real swimmers start at 1. The second one has no pass number,
  // which the list writes as 0.
  ErsetzeDatei(
      p.EMeldung, p.EMeldung + ".tmp",
      QList<TEinzelmeldung>{VorlageEinzel(false),
                            Schwimmer(QStringLiteral("Yilmaz"), QStringLiteral("Deniz"), QStringLiteral("234567"),
                                      QStringLiteral("2011"), 'W', {{1, " 1:10,20"}}),
                            Schwimmer(QStringLiteral("Kaya"), QStringLiteral("Alex"), QString(), QStringLiteral("2012"),
                                      'D', {{2, " 0:40,00"}})});
  ErsetzeDatei(p.SMeldung, p.SMeldung + ".tmp",
               QList<TStaffelmeldung>{VorlageStaffel(false), Staffel(2, klasse.left(20), {{3, " 2:40,00"}})});
  // Just the placeholder, so the list gets no line for an official.
  ErsetzeDatei(p.Kari, p.Kari + ".tmp", QList<TKampfrichter>{PlatzhalterKampfrichter()});
  // The model from AusDefinition was read before the entries were written, so it is replaced by a
  // new one.
  d.Modell = std::make_shared<const Wettkampfmodell>(Wettkampfmodell::Lies(ordner));
  return d;
}

}  // namespace

// QFETCH needs the meta-type for the column that holds a change to the fixture.
Q_DECLARE_METATYPE(std::function<void(Fixtur&)>)

class TestDsvMeldeliste : public QObject {
  Q_OBJECT

  // The worked example with a swimmer whose name has an umlaut and a suffix, its
  // swimmers, both male, in a men's event and in no relay.
  struct Beispiel : Fixtur {
    Exportdaten daten;
    Beispiel() {
      // Event 3 is a women's event in the fixture; both swimmers are male, and the list's checks
      // have to come out without findings.
      wettkaempfe[1].Geschlecht = 'M';
      // Replaces both entries of the first swimmer by one. His start in event 12, a mixed relay,
      // is gone with that.
      SetzeBelegung(schwimmer[1].Meldungen, {{1, " 1:12,45"}});
      schwimmer.append(Schwimmer(QStringLiteral("Müller"), QStringLiteral("von#Jörg"), QString(),
                                 QStringLiteral("1996"), 'M', {{1, " 1:05,00"}}));
      kampfrichter.append(Kampfrichter(QStringLiteral("Hans Weiß"), 3, {2}));
      daten = Schreibe();
      // Comes after Schreibe(), so the model in daten does not know these facts. Liste() reads the
      // folder once more for them.
      SpeichereAngaben(ordner.path());
    }
    // Builds the list from the files as they are now. A test that changes a record has to call
    // Schreibe() before this, or the list still shows the old state.
    QByteArray Liste(int format) {
      LiesNeu(daten);
      return BildeDsvMeldeliste(daten, Wettkampfmodell::Lies(ordner.path()).Grundlage(), format);
    }
  };

 private slots:
  // Every element and value of the worked example, as the federation's table lays
  // them out: from the files, and from a model built in memory whose folder is not there.
  void Beispielliste_data() {
    QTest::addColumn<bool>("imSpeicher");
    QTest::newRow("files") << false;
    QTest::newRow("model in memory") << true;
  }
  void Beispielliste() {
    QFETCH(bool, imSpeicher);
    Beispiel b;
    QByteArray bytes = b.Liste(8);
    // The folder named here does not exist, so the facts cannot come from a file and are set on
    // the model. The expected lines are the same for both rows.
    if (imSpeicher) {
      Wettkampfmodell m = b.Modell(b.ordner.path() + QStringLiteral("/nicht-da"));
      m.SetzeAngaben(Angaben());
      bytes = BildeDsvMeldeliste(b.Daten(m), m.Grundlage(), 8);
    }
    const DsvListe liste = Gelesen(bytes);
    QVERIFY2(liste.Befunde().isEmpty(), qPrintable(Befundtexte(liste)));
    QCOMPARE(liste.Format(), 8);
    // Swimmers and teams share one run of ids: the swimmers are 1 and 2, the team is 3, and
    // STARTST refers to it by that 3. Officials are counted on their own. The first one is entered
    // for sections 1 and 3, but the meet has no section 3, so a single KARIABSCHNITT line is
    // written for that official. The groups 1 and 3 become WKR and SCH.
    QCOMPARE(
        Zeilen(liste),
        (QStringList{
            "ERZEUGER:QEL-Transfer;" + QString::fromLatin1(QelVersionstext) + ";" +
                QString::fromUtf8(QelErzeugerKontakt),
            "VERANSTALTUNG:Pokalschwimmen 2007;Musterstadt;25;HANDZEIT",
            "ABSCHNITT:1;12.05.2007;09:00;N",
            "ABSCHNITT:2;13.05.2007;14:30;N",
            "WETTKAMPF:3;E;1;1;100;F;GL;M;;",
            "WETTKAMPF:5;E;1;4;100;F;GL;M;;",
            "WETTKAMPF:12;E;2;4;50;L;GL;X;;",
            "VEREIN:SV Musterstadt;4711;18;GER;J",
            "ANSPRECHPARTNER:Erika Muster;Hauptstraße 1;12345;Musterstadt;GER;0123 4567;0123 4568;info@sv-musterstadt.de",
            "KARIMELDUNG:1;Muster, Erika;WKR;",
            "KARIMELDUNG:2;Hans Weiß;SCH;",
            "KARIABSCHNITT:1;1;",
            "KARIABSCHNITT:2;2;",
            "PNMELDUNG:Muster, Max;123456;1;M;1995;;;;;",
            "STARTPN:1;3;00:01:12,45",
            "PNMELDUNG:Müller, Jörg von;0;2;M;1996;;;;;",
            "STARTPN:2;3;00:01:05,00",
            "STMELDUNG:1;3;AK;A;A;Jugend A",
            "STARTST:3;5;00:02:10,00",
        }));
    // UTF-8 without a byte order mark, CR LF after every line, DATEIENDE last.
    QVERIFY(bytes.startsWith("FORMAT:Vereinsmeldeliste;8;\r\n"));
    QVERIFY(bytes.endsWith("\r\nDATEIENDE\r\n"));
    // As many CR LF pairs as line feeds means that no line ends in a line feed alone.
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    // The stored "von#Jörg" is turned round, with the suffix behind the first name. In the file
    // the last value has its semicolon too, so there is one more here than in the joined lines
    // above.
    QVERIFY(bytes.contains("PNMELDUNG:M\xC3\xBCller, J\xC3\xB6rg von;0;2;M;1996;;;;;;\r\n"));
    // The format-5 file puts a blank after the colon; this one must not.
    QVERIFY(!bytes.contains(": "));
  }

  // Entry times of competitions without hours in the federation's HH:MM:SS,hh.
  void Meldezeiten_data() {
    QTest::addColumn<QString>("satzzeit");
    QTest::addColumn<QString>("startpn");
    QTest::newRow("minutes") << " 1:05,00"
                             << "00:01:05,00";
    QTest::newRow("59:59,99") << "59:59,99"
                              << "00:59:59,99";
    QTest::newRow("an hour in minutes") << "60:00,00"
                                        << "01:00:00,00";
    // The stored minutes may go beyond 59: 75:30,00 is 60 + 15 minutes and is written as
    // 01:15:30,00.
    QTest::newRow("75 minutes") << "75:30,00"
                                << "01:15:30,00";
    // An entry without a time is still a start and is written with zeros.
    QTest::newRow("no time") << " 0:00,00"
                             << "00:00:00,00";
  }
  void Meldezeiten() {
    QFETCH(QString, satzzeit);
    QFETCH(QString, startpn);
    Beispiel b;
    b.schwimmer[1].Meldungen[0].Meldezeit = satzzeit;
    // The change must be in the files before Liste() reads them.
    b.Schreibe();
    const DsvListe liste = Gelesen(b.Liste(8));
    QVERIFY2(liste.Befunde().isEmpty(), qPrintable(Befundtexte(liste)));
    QCOMPARE(liste.Elemente(u"STARTPN").first().Attribute, (QStringList{"1", "3", startpn}));
  }

  // The entry file and the club entry list read an event's stroke from its title alike.
  void LageInBeidenFormaten_data() {
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QByteArray>("spalte");  // the entry file's ten places of distance and stroke
    QTest::addColumn<QStringList>("wettkampf");
    // "Beine Rückenlage" sets the technique KR and leaves the stroke as it is, S here. The entry
    // file has no place for the technique and shows distance and stroke alone.
    QTest::newRow("butterfly kick supine") << "50 m Schmetterling Beine Rückenlage" << QByteArray("     50 S ")
                                           << QStringList{"3", "E", "1", "1", "50", "S", "KR", "W", "", ""};
    QTest::newRow("medley kick supine") << "100 m Lagen Beine Rückenlage" << QByteArray("    100 L ")
                                        << QStringList{"3", "E", "1", "1", "100", "L", "KR", "W", "", ""};
    // The entry file writes "4x100" into one column; the club entry list splits it into the team
    // size 4 and the distance 100.
    QTest::newRow("medley relay in one word") << "4x100 m Lagenstaffel" << QByteArray("  4x100 L ")
                                              << QStringList{"3", "E", "1", "4", "100", "L", "GL", "W", "", ""};
    QTest::newRow("freestyle") << "100 m Freistil" << QByteArray("    100 F ")
                               << QStringList{"3", "E", "1", "1", "100", "F", "GL", "W", "", ""};
  }
  void LageInBeidenFormaten() {
    QFETCH(QString, titel);
    QFETCH(QByteArray, spalte);
    QFETCH(QStringList, wettkampf);
    Fixtur f;
    f.wettkaempfe[1].BezeichnungD = titel;
    const Exportdaten d = f.Schreibe();
    // The pool length, the timing and the start times are not in the fixture's files, and without
    // them BildeDsvMeldeliste throws.
    SpeichereAngaben(f.ordner.path());
    const DsvListe liste =
        DsvListe::AusBytes(BildeDsvMeldeliste(d, Wettkampfmodell::Lies(f.ordner.path()).Grundlage(), 8));
    QCOMPARE(liste.Elemente(u"WETTKAMPF").first().Attribute, wettkampf);
    SchreibeLose(SchreibeDsvDatei, d);
    QFile datei(d.Exportordner + "/" + d.Exportname + ".DSV");
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // The row's ten places stand between the section and the sex, so the match also fails when the
    // column is one blank too wide or too narrow.
    QVERIFY(datei.readAll().contains("\r\nWETTKAMPF:    3; 1; " + spalte + "W; (* "));
    // and the check finds the course it needs
    for (const Befund& x : PruefeListen(Wettkampfmodell::Lies(f.ordner.path()), 'E', Listen::Dsv8))
      QVERIFY2(x.Ort != "event 3", qPrintable(x.Text));
  }

  // The demo competition with entries, the values taken by hand from demo/demo-mit-meldungen.json.
  void Demo() {
    QTemporaryDir ordner;
    const Exportdaten d = Demodaten(ordner.path());
    SpeichereAngaben(ordner.path());
    // The helper's facts cover two sections and the demo has four. They are read back and
    // completed rather than written anew, so that the pool length, the timing and the first two
    // times stay.
    Listenangaben a = Listenangaben::Lies(ordner.path());
    a.Anfangszeiten.insert(3, QStringLiteral("09:00"));
    a.Anfangszeiten.insert(4, QStringLiteral("14:00"));
    a.Schreibe(ordner.path());
    const Listengrundlage g = Wettkampfmodell::Lies(ordner.path()).Grundlage();
    const DsvListe liste = Gelesen(BildeDsvMeldeliste(d, g, 8));
    QVERIFY2(liste.Befunde().isEmpty(), qPrintable(Befundtexte(liste)));
    QCOMPARE(liste.Erstes(u"VEREIN")->Attribute, (QStringList{"SG Neptun Düsseldorf", "2345", "17", "GER", "J"}));
    QCOMPARE(liste.Erstes(u"ANSPRECHPARTNER")->Attribute,
             (QStringList{"Käthe Schüßler", "Am Wehrhahn 12", "40211", "Düsseldorf", "GER", "+49 211 5551234", "",
                          "meldewart@sg-neptun.example"}));
    QStringList kari;
    for (const DsvElement& e : liste.Elemente(u"KARIMELDUNG") + liste.Elemente(u"KARIABSCHNITT"))
      kari << e.Attribute.join(QLatin1Char(';'));
    // First the officials, then their sections by the official's id: 1 works in sections 1 to 4, 2
    // in sections 3 and 4.
    QCOMPARE(kari, (QStringList{"1;Heinz-Günter Bäcker;WKR;", "2;Ursula Weiß;SCH;", "1;1;", "1;2;", "1;3;", "1;4;",
                                "2;3;", "2;4;"}));
    const QList<DsvElement> personen = liste.Elemente(u"PNMELDUNG");
    QCOMPARE(personen.size(), 8);
    // Index 3 is the fourth swimmer and has the id 4. A missing pass number is written as 0, where
    // the format-5 file has 000000.
    QCOMPARE(personen[3].Attribute, (QStringList{"Schäfer, Lukas", "0", "4", "M", "2012", "", "", "", "", ""}));
    QCOMPARE(personen[4].Attribute,
             (QStringList{"Beethoven, Ludwig van", "345678", "5", "M", "2011", "", "", "", "", ""}));
    // The same 29 individual starts as in the fee count. For the index below, 4 + 2 + 5 + 4 = 15
    // starts come first, so the swimmer's own begin at 15 and the third is at 17.
    QVERIFY(liste.Elemente(u"STARTPN").size() == 29);
    // Meier 4, Meie 2, Özdemir 5, Schäfer 4 starts before Beethoven's third
    QCOMPARE(liste.Elemente(u"STARTPN")[17].Attribute, (QStringList{"5", "34", "00:19:45,60"}));
    QStringList staffeln;
    for (const DsvElement& e : liste.Elemente(u"STMELDUNG") + liste.Elemente(u"STARTST"))
      staffeln << e.Attribute.join(QLatin1Char(';'));
    // Eight swimmers hold the ids 1 to 8, so the teams get 9 and 10. The first team swims events 8
    // and 27, the second event 18: three relay starts in all.
    QCOMPARE(staffeln, (QStringList{"1;9;JG;0;0;Offene Klasse", "2;10;JG;2011;2014;Jugend 2011 - 2014",
                                    "9;8;00:01:58,40", "9;27;00:04:35,10", "10;18;00:02:24,75"}));
    // The place "Koeln" fits its eight characters. The club's name is cut to sixteen, which drops
    // the "orf" of "Duesseldorf".
    QCOMPARE(DsvMeldelistenName(d, g, 8), QStringLiteral("2027-04-18-Koeln-SGNeptunDuesseld-Me.DSV8"));
  }

  // The maker's e-mail of the installation's settings names the program's contact when it is
  // set, else the one the package sets: never the club's.
  void ErzeugerKontakt() {
    Beispiel b;
    // If the package set no contact, the comparison after this would pass with two empty texts.
    QVERIFY(!QByteArray(QelErzeugerKontakt).isEmpty());
    QCOMPARE(Gelesen(b.Liste(8)).Erstes(u"ERZEUGER")->Attribut(3), QString::fromUtf8(QelErzeugerKontakt));
    Einstellungen::SetzeHerstellerEMail(QStringLiteral("support@qel.example"));
    const DsvListe liste = Gelesen(b.Liste(8));
    // The setting is put back before the check, since a failing QCOMPARE would leave the function
    // and the address would stay set for later tests.
    Einstellungen::SetzeHerstellerEMail(QString());
    QCOMPARE(liste.Erstes(u"ERZEUGER")->Attribut(3), QStringLiteral("support@qel.example"));
  }

  // Format 7 lacks exactly VEREIN's direct debit and KARIMELDUNG's sex: the rest is the same.
  void Format7Und8() {
    Beispiel b;
    const DsvListe sieben = Gelesen(b.Liste(7)), acht = Gelesen(b.Liste(8));
    QVERIFY2(sieben.Befunde().isEmpty(), qPrintable(Befundtexte(sieben)));
    QCOMPARE(sieben.Format(), 7);
    // Compared first, because the loop reads both lists with the same index.
    QCOMPARE(sieben.Elemente().size(), acht.Elemente().size());
    for (qsizetype i = 0; i < acht.Elemente().size(); ++i) {
      const DsvElement &e7 = sieben.Elemente()[i], &e8 = acht.Elemente()[i];
      QCOMPARE(e7.Name, e8.Name);
      if (e8.Name == QLatin1String("VEREIN") || e8.Name == QLatin1String("KARIMELDUNG")) {
        // In both elements the value that format 7 lacks is the last one: VEREIN goes from five
        // values to four, KARIMELDUNG from four to three.
        QCOMPARE(e7.Attribute, e8.Attribute.mid(0, e8.Anzahl() - 1));
        QCOMPARE(e7.Anzahl(), e8.Name == QLatin1String("VEREIN") ? 4 : 3);
      } else {
        QCOMPARE(e7.Attribute, e8.Attribute);
      }
    }
  }

  // A folder made from a meet definition writes the definition's meet, sections and events;
  // format 7 turns the format-8 values KB and D into BE and X.
  void AusAusschreibung_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("kraul");
    QTest::addColumn<QString>("divers");
    QTest::addColumn<QString>("verein");
    QTest::addColumn<QString>("gesagt");  // the club's answer to direct debit; empty: none
    // Without an answer the club's line says N. That is not the same as a no: the run still has
    // the question to ask.
    QTest::newRow("8") << 8 << "KB"
                       << "D"
                       << "VEREIN:SC Köln 1900;1234;16;GER;N"
                       << "";
    QTest::newRow("8, the club agrees") << 8 << "KB"
                                        << "D"
                                        << "VEREIN:SC Köln 1900;1234;16;GER;J"
                                        << "J";
    QTest::newRow("8, the club declines") << 8 << "KB"
                                          << "D"
                                          << "VEREIN:SC Köln 1900;1234;16;GER;N"
                                          << "N";
    // The club has said yes here, but format 7 has no place for it, so the line ends with the
    // nation.
    QTest::newRow("7") << 7 << "BE"
                       << "X"
                       << "VEREIN:SC Köln 1900;1234;16;GER"
                       << "J";
  }
  void AusAusschreibung() {
    QFETCH(int, format);
    QFETCH(QString, kraul);
    QFETCH(QString, divers);
    QFETCH(QString, verein);
    QFETCH(QString, gesagt);
    QTemporaryDir dir;
    QVERIFY(AusDefinitionAngelegt(dir.path(), Definition, QStringLiteral("Jugend 2010/12")).Modell);
    // Writes a file that holds nothing but the answer. The other facts are not needed, since the
    // definition gives pool length, timing and start times in valid form.
    if (!gesagt.isEmpty())
      SchreibeBytes(dir.filePath(QString::fromLatin1(ListenangabenDatei)), "Lastschrift=" + gesagt.toUtf8() + "\n");
    Exportdaten d;
    // Read again, so that the model has the answer written just above.
    d.Modell = std::make_shared<const Wettkampfmodell>(Wettkampfmodell::Lies(dir.path()));
    d.Exportordner = dir.path();
    // A reference into the model, valid for as long as d holds that model.
    const Listengrundlage& g = d.Modell->Grundlage();
    QVERIFY(g.Definition.has_value());
    // the meet offers direct debit: the run asks the club until it has answered
    QCOMPARE(g.LastschriftOffen(format == 8 ? Listen::Dsv8 : Listen::Dsv7), format == 8 && gesagt.isEmpty());
    const DsvListe liste = Gelesen(BildeDsvMeldeliste(d, g, format));
    QVERIFY2(liste.Befunde().isEmpty(), qPrintable(Befundtexte(liste)));
    // The first line names the program and its version and is skipped. Of the three times of a
    // section in the definition the list takes the last, 09:00 for section 1. Section 2 keeps
    // 00:45 and its J. Scores and fees of the definition are not taken over.
    QCOMPARE(
        Zeilen(liste).mid(1),
        (QStringList{
            "VERANSTALTUNG:Frühjahrsmeeting Köln;Köln;50;AUTOMATISCH",
            "ABSCHNITT:1;15.03.2030;09:00;N",
            "ABSCHNITT:2;16.03.2030;00:45;J",
            "WETTKAMPF:1;E;1;1;100;F;GL;W;;",
            "WETTKAMPF:2;E;1;1;50;S;" + kraul + ";" + divers + ";;",
            "WETTKAMPF:3;E;2;4;50;L;GL;X;;",
            verein,
            "ANSPRECHPARTNER:Erika Muster;Hauptstraße 1;12345;Musterstadt;GER;0123 4567;0123 4568;info@sv-musterstadt.de",
            "PNMELDUNG:Yilmaz, Deniz;234567;1;W;2011;;;;;",
            "STARTPN:1;1;00:01:10,20",
            "PNMELDUNG:Kaya, Alex;0;2;D;2012;;;;;",
            "STARTPN:2;2;00:00:40,00",
            "STMELDUNG:2;3;JG;2010;2012;Jugend 2010/12",
            "STARTST:3;3;00:02:40,00",
        }));
    // The date is that of the last section, 16 March, not of the first day.
    QCOMPARE(DsvMeldelistenName(d, g, format), QStringLiteral("2030-03-16-Koeln-SCKoeln1900-Me.DSV%1").arg(format));
  }

  // A team of a folder made from a meet definition is named as the definition names its
  // class, also beyond the 20 characters the team's record keeps.
  void KlassennameDerDefinition() {
    QTemporaryDir dir;
    QByteArray definition = Definition;
    // The new name has 30 characters. Its first 20, "Jahrgänge 2010 - 201", are what the team's
    // record keeps, so name and last year are both cut there.
    definition.replace("JG;2010;2012;;Jugend 2010/12;", "JG;2010;2012;;Jahrg\xC3\xA4nge 2010 - 2012 gemischt;");
    const Exportdaten d =
        AusDefinitionAngelegt(dir.path(), definition, QStringLiteral("Jahrgänge 2010 - 2012 gemischt"));
    QVERIFY(d.Modell);
    const DsvListe liste = Gelesen(BildeDsvMeldeliste(d, d.Wettkampf().Grundlage(), 8));
    QVERIFY2(liste.Befunde().isEmpty(), qPrintable(Befundtexte(liste)));
    // Neither the year 2012 nor the rest of the name can come from the record; they are found
    // through the class of the definition. The team has the number 2 and the id 3, behind two
    // swimmers.
    QCOMPARE(liste.Erstes(u"STMELDUNG")->Attribute,
             (QStringList{"2", "3", "JG", "2010", "2012", "Jahrgänge 2010 - 2012 gemischt"}));
  }

  // A relay event whose title names no team size cannot be written as the relay it is:
  // the check says so for the lists of format 7 and 8, and the writer makes none.
  void StaffelOhneGroesse() {
    Beispiel b;
    // Distance and stroke can be read from this title; what is missing is a size such as the "4x"
    // in front of the distance.
    b.wettkaempfe[2].BezeichnungD = QStringLiteral("100 m Freistil Staffel");
    b.Schreibe();
    QVERIFY_THROWS_EXCEPTION(DateiFehler, b.Liste(8));
    const QList<Befund> befunde = PruefeListen(Wettkampfmodell::Lies(b.ordner.path()), 'E', Listen::Dsv8);
    // The findings also hold the warnings the worked example has anyway, so the one for the event
    // is looked up by its place and not by an index.
    const auto it = std::find_if(befunde.begin(), befunde.end(), [](const Befund& x) { return x.Ort == "event 5"; });
    QVERIFY(it != befunde.end());
    QCOMPARE(it->art, Befund::Art::Fehler);
    QVERIFY2(it->Text.contains("does not say how many swim in a relay"), qPrintable(it->Text));
  }

  // What the check of the lists of format 7 and 8 adds for one change of the worked
  // example: its kind, whom it names, and a word of its sentence.
  void ListenBefund_data() {
    QTest::addColumn<std::function<void(Fixtur&)>>("aenderung");
    QTest::addColumn<bool>("fehler");
    QTest::addColumn<QString>("ort");
    QTest::addColumn<QString>("text");
    // False in the second column stands for a warning: the list can be made in spite of the
    // unknown word.
    QTest::newRow("unknown word after the stroke")
        << std::function<void(Fixtur&)>([](Fixtur& f) { f.wettkaempfe[1].BezeichnungD = "100 m Freistil Einladung"; })
        << false << "event 3"
        << "\"Einladung\"";
    QTest::newRow("comment in a swimmer's name")
        << std::function<void(Fixtur&)>([](Fixtur& f) { f.schwimmer[1].Familienname = "Muster (*1*)"; }) << false
        << "Muster (*1*), Max (1995)"
        << "\"(*\" or \"*)\"";
    QTest::newRow("comment in the club's name")
        << std::function<void(Fixtur&)>([](Fixtur& f) { f.verein.Vereinsname = "SV (*Nord*)"; }) << false
        << "SV (*Nord*)"
        << "\"(*\" or \"*)\"";
    // The name keeps its comma, because a name without one would bring a warning of its own and
    // there would be two new findings.
    QTest::newRow("comment in an official's name")
        << std::function<void(Fixtur&)>([](Fixtur& f) { f.kampfrichter[1].Name = "Muster, Erika *)"; }) << false
        << "Muster, Erika *)"
        << "\"(*\" or \"*)\"";
    // The place names the team by number, class and sex. The class text itself is repeated there
    // as stored, with its comment mark.
    QTest::newRow("comment in a team's class")
        << std::function<void(Fixtur&)>([](Fixtur& f) { f.staffeln[1].Altersklasse = "JG 2008 (*)"; }) << false
        << "team 1, JG 2008 (*), male"
        << "\"(*\" or \"*)\"";
  }
  void ListenBefund() {
    QFETCH(std::function<void(Fixtur&)>, aenderung);
    QFETCH(bool, fehler);
    QFETCH(QString, ort);
    QFETCH(QString, text);
    Beispiel b;
    // The worked example has findings of its own, such as names without a comma. They are noted
    // before the change, so that the change can be judged by what comes on top.
    QStringList vorher;
    for (const Befund& x : PruefeListen(Wettkampfmodell::Lies(b.ordner.path()), 'E', Listen::Dsv8))
      vorher << Befundzeile(x, 'E');
    aenderung(b);
    // PruefeListen gets a model read from the folder, so the change counts only once it is in the
    // files.
    b.Schreibe();
    QList<Befund> neu;
    for (const Befund& x : PruefeListen(Wettkampfmodell::Lies(b.ordner.path()), 'E', Listen::Dsv8))
      if (!vorher.contains(Befundzeile(x, 'E'))) neu << x;
    // Exactly one new finding: the change must not set off a second check as well.
    QCOMPARE(neu.size(), 1);
    QCOMPARE(neu[0].art == Befund::Art::Fehler, fehler);
    QCOMPARE(neu[0].Ort, ort);
    QVERIFY2(neu[0].Text.contains(text), qPrintable(neu[0].Text));
  }

  // Swim-offs are arranged at the meet: no list names them. A qualifying event is named
  // only where the list has it.
  void AusAusschreibungRunden() {
    QTemporaryDir dir;
    QByteArray definition = Definition;
    // The start of the first score line serves as the place to insert and is put back at the end
    // of the new text, so the events stand before the scores.
    definition.replace("WERTUNG:1;E;1;",
                       "WETTKAMPF:4;V;2;1;50;B;GL;M;SW;;;\r\n"
                       "WETTKAMPF:4;F;2;1;50;B;GL;M;SW;4;V;\r\n"
                       "WETTKAMPF:5;N;2;1;50;B;GL;M;SW;4;V;\r\n"
                       "WETTKAMPF:6;F;2;1;50;B;GL;M;SW;4;Z;\r\n"
                       "WETTKAMPF:7;F;2;1;50;B;GL;M;SW;5;N;\r\n"
                       "WERTUNG:1;E;1;");
    const Exportdaten d = AusDefinition(dir.path(), definition);
    QVERIFY(d.Modell);
    const DsvListe liste = Gelesen(BildeDsvMeldeliste(d, Wettkampfmodell::Lies(dir.path()).Grundlage(), 8));
    QVERIFY2(liste.Befunde().isEmpty(), qPrintable(Befundtexte(liste)));
    QStringList wettkaempfe;
    for (const DsvElement& e : liste.Elemente(u"WETTKAMPF")) wettkaempfe << e.Attribute.join(QLatin1Char(';'));
    // Event 5;N, the swim-off, is left out. 4;F still names 4;V, which the list has. 6;F loses its
    // reference to 4;Z and 7;F the one to 5;N, since no such event is in the list; the finals
    // themselves stay, with two empty values. 4;V and 4;F share the number and differ by their
    // kind.
    QCOMPARE(wettkaempfe,
             (QStringList{"1;E;1;1;100;F;GL;W;;", "2;E;1;1;50;S;KB;D;;", "3;E;2;4;50;L;GL;X;;", "4;V;2;1;50;B;GL;M;;",
                          "4;F;2;1;50;B;GL;M;4;V", "6;F;2;1;50;B;GL;M;;", "7;F;2;1;50;B;GL;M;;"}));
  }

  // The club's yes to direct debit goes only to a meet that offers it.
  void LastschriftNurWoAngeboten() {
    QTemporaryDir dir;
    QByteArray definition = Definition;
    // Without this line the definition offers no direct debit.
    definition.replace("LASTSCHRIFT:J;\r\n", "");
    const Exportdaten d = AusDefinition(dir.path(), definition);
    QVERIFY(d.Modell);
    SchreibeBytes(dir.filePath(QString::fromLatin1(ListenangabenDatei)), "Lastschrift=J\n");
    const Listengrundlage g = Wettkampfmodell::Lies(dir.path()).Grundlage();
    // Nothing is offered, so there is nothing to ask either, although the answer J is stored.
    QVERIFY(!g.BietetLastschrift());
    QVERIFY(!g.LastschriftOffen(Listen::Dsv8));
    // Attribut() counts from 1, while the Attribute list counts from 0: value 5 is the direct
    // debit behind name, number, LSV and nation.
    QCOMPARE(Gelesen(BildeDsvMeldeliste(d, g, 8)).Erstes(u"VEREIN")->Attribut(5), QStringLiteral("N"));
  }

  // A definition whose timing or section start the standard does not allow: the check
  // names what is missing, the facts are asked as without a definition, and the list
  // is made with what was told.
  void AusschreibungOhneGueltigeAngaben() {
    QTemporaryDir dir;
    QByteArray definition = Definition;
    // Two values out of form: a timing that is not one of the standard's words and a start time of
    // 25:99. The pool length of 50 before it stays valid.
    definition.replace("50;AUTOMATISCH;", "50;SONNENUHR;")
        .replace("ABSCHNITT:2;16.03.2030;;;00:45;J;", "ABSCHNITT:2;16.03.2030;;;25:99;J;");
    const Exportdaten d = AusDefinition(dir.path(), definition);
    QVERIFY(d.Modell);
    const Listengrundlage g = Wettkampfmodell::Lies(dir.path()).Grundlage();
    QVERIFY(g.Definition.has_value());
    // What is missing is worked out value by value: the valid pool length and section 1 are not
    // asked for, the timing and section 2 are.
    const Fehlangaben f = g.Fehlend(g.Abschnitte(d.Wettkampf().Wettkaempfe()));
    QVERIFY(!f.Bahnlaenge);
    QVERIFY(f.Zeitmessung);
    QCOMPARE(f.Abschnitte, QList<int>{2});
    // The missing facts are not guessed by the writer; it throws until they are there.
    QVERIFY_THROWS_EXCEPTION(DateiFehler, BildeDsvMeldeliste(d, g, 8));
    const QList<Befund> befunde = PruefeListen(Wettkampfmodell::Lies(dir.path()), 'E', Listen::Dsv8);
    QCOMPARE(befunde.size(), 2);  // and the contact's name without its comma
    QCOMPARE(befunde[0].art, Befund::Art::Warnung);
    QCOMPARE(befunde[0].Datei, QStringLiteral("Ausschreibung.dsv8"));
    QCOMPARE(befunde[0].Text, QStringLiteral("The meet definition does not give in the standard's form: the timing, "
                                             "the start time of section 2. The entry list in the "
                                             "federation's format asks for what is missing before it is made."));
    // Told as the transfer dialog and the command line keep it; the definition's own pool length holds.
    Listenangaben a;
    // Pool length and the time for section 1 are told differently from the definition on purpose,
    // to show which one wins.
    a.Bahnlaenge = QStringLiteral("25");
    a.Zeitmessung = QStringLiteral("HANDZEIT");
    a.Anfangszeiten = {{1, QStringLiteral("07:00")}, {2, QStringLiteral("10:15")}};
    a.Schreibe(dir.path());
    // The warning about the definition is gone; the one for the contact's name stays.
    QCOMPARE(PruefeListen(Wettkampfmodell::Lies(dir.path()), 'E', Listen::Dsv8).size(), 1);
    const DsvListe liste = Gelesen(BildeDsvMeldeliste(d, Wettkampfmodell::Lies(dir.path()).Grundlage(), 8));
    QVERIFY2(liste.Befunde().isEmpty(), qPrintable(Befundtexte(liste)));
    // 50 and 09:00 come from the definition in spite of the told 25 and 07:00; HANDZEIT and 10:15
    // are the told values, for which the definition had none in form.
    QCOMPARE(Zeilen(liste).mid(1, 3),
             (QStringList{"VERANSTALTUNG:Frühjahrsmeeting Köln;Köln;50;HANDZEIT", "ABSCHNITT:1;15.03.2030;09:00;N",
                          "ABSCHNITT:2;16.03.2030;10:15;J"}));
  }

  // Each published meet definition that imports, with the club entered once in every event
  // that takes entries (a swimmer or team of the event's sex, class and years), gives a list
  // that passes the stricter read-back; its first event and first swimmer as written by hand.
  void Ausschreibungsproben_data() {
    // Each row has the definition's file, its first event as the list writes it, and the sex of
    // the first swimmer in the list.
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("wettkampf");
    QTest::addColumn<QString>("schwimmer");
    QTest::newRow("Dachau") << "sh-real-dachau-2025-02-23-Dachau-Wk.dsv7"
                            << "1;E;1;1;400;F;GL;W;;"
                            << "W";
    QTest::newRow("Dresden 2025-05") << "sh-real-dsc-2025-05-18-Dresden-Wk.dsv7"
                                     << "1;E;1;1;50;B;GL;W;;"
                                     << "W";
    QTest::newRow("Dresden 2025-11") << "sh-real-dsc-2025-11-02-Dresden-Wk.dsv7"
                                     << "1;E;1;1;100;F;GL;W;;"
                                     << "W";
    QTest::newRow("Dresden 2026") << "sh-real-dsc-2026-07-01-dresden-wk.dsv7"
                                  << "1;E;1;1;400;F;GL;W;;"
                                  << "W";
    QTest::newRow("portal, children") << "sh-real-dsvportal-13392023-Wk.dsv7"
                                      << "101;E;1;1;25;X;BE;W;;"
                                      << "W";
    QTest::newRow("portal, masters") << "sh-real-dsvportal-1582026-Wk.dsv7"
                                     << "1;E;1;1;400;F;GL;W;;"
                                     << "W";
    QTest::newRow("account holder") << "sh-synth-bankverbindung-dsv8.dsv8"
                                    << "1;V;1;1;100;F;GL;W;;"
                                    << "W";
    QTest::newRow("direct debit as 7") << "sh-synth-delta-lastschrift-verstoss.dsv7"
                                       << "1;V;1;1;100;F;GL;W;;"
                                       << "W";
    // The first event is for divers here, so the swimmer made for it has the sex D as well.
    QTest::newRow("format 8 additions") << "sh-synth-delta-wettkampfdefinitionsliste-dsv8.dsv8"
                                        << "1;V;1;1;50;S;KB;D;;"
                                        << "D";
    QTest::newRow("new values") << "sh-synth-dsv8-neue-werte.dsv8"
                                << "1;V;1;1;50;S;KB;D;;"
                                << "D";
    QTest::newRow("direct debit") << "sh-synth-lastschrift-dsv8.dsv8"
                                  << "1;V;1;1;100;F;GL;W;;"
                                  << "W";
    QTest::newRow("LF") << "nk-definition.dsv7"
                        << "1;E;1;1;100;S;GL;W;;"
                        << "W";
  }
  void Ausschreibungsproben() {
    QEL_BRAUCHT_DSV_PROBEN();
    QFETCH(QString, datei);
    QFETCH(QString, wettkampf);
    QFETCH(QString, schwimmer);
    QTemporaryDir dir;
    Exportdaten d = AusDefinition(dir.path(), LeseBytes(DsvProbe("wkdl/" + datei)));
    // Stops here if the definition did not import; what follows reads the events from the model.
    QVERIFY(d.Modell);
    const Dateipfade p = d.Wettkampf().Pfade();
    const QList<TWettkampf>& wettkaempfe = d.Wettkampf().Wettkaempfe();
    QList<TEinzelmeldung> einzeln{VorlageEinzel(false)};
    QList<TStaffelmeldung> staffeln{VorlageStaffel(false)};
    // Takes a text of four characters that starts with a digit as a year. Ages and other class
    // texts do not count as one.
    const auto jahr = [](const QString& t) { return t.size() == 4 && t.front().isDigit(); };
    // Starts at 1, since record 0 of the event list is not an event. The same index goes into the
    // entries made below.
    for (qsizetype i = 1; i < wettkaempfe.size(); ++i) {
      const TWettkampf& w = wettkaempfe[i];
      if (w.NichtMeldbar) continue;
      // The stored letter carries the sex and also, through Staffelereignis(), whether the event
      // is a relay. In upper case it is the plain letter for swimmers and teams.
      const char geschlecht = QChar::fromLatin1(w.Geschlecht).toUpper().toLatin1();
      if (Geschlechtsangabe(w.Geschlecht).Staffelereignis()) {
        // The template is already in the list, so its size gives the numbers 1, 2, 3 and so on for
        // the teams. The class is the event's first one.
        staffeln << Staffel(int(staffeln.size()), EntferneLeerzeichen(w.Altersklassen[0]), {{int(i), " 2:00,00"}});
        staffeln.last().Geschlecht = geschlecht;
        continue;
      }
      // The lower bound if it is a year, else the upper one, else 2000. For 2010 to 2012 the
      // swimmer is born in 2010, which lies inside the class.
      const QString jahrgang = jahr(w.JahrgangVon)   ? w.JahrgangVon
                               : jahr(w.JahrgangBis) ? w.JahrgangBis
                                                     : QStringLiteral("2000");
      // A mixed event cannot give its own letter to a single swimmer, so a man is entered there.
      einzeln << Schwimmer(QStringLiteral("Probe"), QStringLiteral("Nr %1").arg(i), QString(), jahrgang,
                           geschlecht == 'X' ? 'M' : geschlecht, {{int(i), " 1:00,00"}});
    }
    ErsetzeDatei(p.EMeldung, p.EMeldung + ".tmp", einzeln);
    ErsetzeDatei(p.SMeldung, p.SMeldung + ".tmp", staffeln);
    Listenangaben a;
    a.Bahnlaenge = QStringLiteral("25");
    a.Zeitmessung = QStringLiteral("AUTOMATISCH");
    // More start times than the definitions should need. A section whose time the definition gives
    // in valid form keeps that one.
    for (int n = 1; n <= 20; ++n) a.Anfangszeiten.insert(n, QStringLiteral("09:00"));
    a.Schreibe(dir.path());
    d.Modell = std::make_shared<const Wettkampfmodell>(Wettkampfmodell::Lies(dir.path()));
    const DsvListe liste = Gelesen(BildeDsvMeldeliste(d, d.Wettkampf().Grundlage(), 8));
    // Only errors count here, whereas most tests above allow no finding at all.
    QVERIFY2(!liste.HatFehler(), qPrintable(Befundtexte(liste)));
    QCOMPARE(liste.Erstes(u"WETTKAMPF")->Attribute.join(QLatin1Char(';')), wettkampf);
    QCOMPARE(liste.Erstes(u"PNMELDUNG")->Attribut(4), schwimmer);
    // One start per swimmer and per team; the 1 taken off is the template at the head of each
    // list.
    QCOMPARE(liste.Elemente(u"STARTPN").size(), einzeln.size() - 1);
    QCOMPARE(liste.Elemente(u"STARTST").size(), staffeln.size() - 1);
  }

  // What no value may hold: the ";" that ends it, a comment's "(*" and "*)", a line break;
  // a field left unfilled ("???") is empty.
  void WerteOhneTrenner() {
    Beispiel b;
    // The semicolon becomes a comma and the asterisks beside the brackets are dropped, which gives
    // "SV (Nord), Süd". The format-5 file puts a blank between the two characters instead.
    b.verein.Vereinsname = QStringLiteral("SV (*Nord*); Süd");
    b.verein.Fax = QStringLiteral("???");
    b.kampfrichter[1].Name = QStringLiteral("Muster, Erika (**)");
    b.Schreibe();
    const DsvListe liste = Gelesen(b.Liste(8));
    QVERIFY2(liste.Befunde().isEmpty(), qPrintable(Befundtexte(liste)));
    QCOMPARE(liste.Erstes(u"VEREIN")->Attribut(1), QStringLiteral("SV (Nord), Süd"));
    QCOMPARE(liste.Erstes(u"ANSPRECHPARTNER")->Attribut(7), QString());
    QCOMPARE(liste.Erstes(u"KARIMELDUNG")->Attribut(2), QStringLiteral("Muster, Erika ()"));
  }

  // A class whose name tells no bounds is written with what the user told for it, else open.
  void ErzaehlteKlasse() {
    Beispiel b;
    b.staffeln[1].Altersklasse = QStringLiteral("Kinder");
    b.Schreibe();
    const QString ordner = b.ordner.path();
    const Wettkampfmodell m = Wettkampfmodell::Lies(ordner);
    // "Kinder" holds neither a year nor an age nor a word the reader knows, so it is reported as a
    // class to ask about.
    QCOMPARE(UnlesbareKlassen(m.Staffeln(), m.Wettkaempfe(), std::nullopt), QStringList{"Kinder"});
    // Open is written as JG with the bounds 0 and 0; the name still goes into the list as it is.
    QCOMPARE(Gelesen(b.Liste(8)).Erstes(u"STMELDUNG")->Attribute, (QStringList{"1", "3", "JG", "0", "0", "Kinder"}));
    QCOMPARE(PruefeListen(Wettkampfmodell::Lies(ordner), 'E', Listen::Dsv8).last().Ort,
             QStringLiteral("team 1, Kinder, male"));
    Listenangaben a = Listenangaben::Lies(ordner);
    // The class name as the team has it is the key, and the value is kind, lower and upper bound:
    // JG from 2014 to 2016.
    a.Klassen.insert(QStringLiteral("Kinder"), QStringLiteral("JG;2014;2016"));
    a.Schreibe(ordner);
    QCOMPARE(Listenangaben::Lies(ordner).Klassen, (QMap<QString, QString>{{"Kinder", "JG;2014;2016"}}));
    QCOMPARE(Gelesen(b.Liste(8)).Erstes(u"STMELDUNG")->Attribute,
             (QStringList{"1", "3", "JG", "2014", "2016", "Kinder"}));
    // With the answer stored, no finding may name a team any more.
    for (const Befund& x : PruefeListen(Wettkampfmodell::Lies(ordner), 'E', Listen::Dsv8))
      QVERIFY(!x.Ort.startsWith("team"));
  }

  // A relay-only swimmer still has a PNMELDUNG, without STARTPN; a club without officials writes none.
  void StaffelschwimmerOhneKampfrichter() {
    Beispiel b;
    // No entries at all, yet the swimmer is written, with the id 3 behind the other two.
    b.schwimmer.append(Schwimmer(QStringLiteral("Nur"), QStringLiteral("Staffel"), QStringLiteral("345678"),
                                 QStringLiteral("2000"), 'W', {}));
    b.kampfrichter = {PlatzhalterKampfrichter()};
    b.Schreibe();
    const DsvListe liste = Gelesen(b.Liste(8));
    QVERIFY2(liste.Befunde().isEmpty(), qPrintable(Befundtexte(liste)));
    QCOMPARE(liste.Elemente(u"PNMELDUNG").last().Attribute,
             (QStringList{"Nur, Staffel", "345678", "3", "W", "2000", "", "", "", "", ""}));
    // The two starts are those of the other swimmers.
    QCOMPARE(liste.Elemente(u"STARTPN").size(), 2);
    QVERIFY(liste.Elemente(u"KARIMELDUNG").isEmpty());
    QVERIFY(liste.Elemente(u"KARIABSCHNITT").isEmpty());
  }

  // Without the facts the organiser's files lack, no list is made.
  void FehlendeAngaben() {
    Beispiel b;
    // The constructor of the worked example has written this file, so it must be taken away for
    // the case without facts.
    QFile::remove(b.ordner.filePath(QString::fromLatin1(ListenangabenDatei)));
    const Listengrundlage g = Wettkampfmodell::Lies(b.ordner.path()).Grundlage();
    // The sections are worked out from the events, and without facts both of them lack a start
    // time.
    const Fehlangaben f = g.Fehlend(AbschnitteAus(b.wettkaempfe));
    QVERIFY(f.Bahnlaenge && f.Zeitmessung);
    QCOMPARE(f.Abschnitte, (QList<int>{1, 2}));
    QVERIFY_THROWS_EXCEPTION(DateiFehler, BildeDsvMeldeliste(b.daten, g, 8));
    // The guesses the dialog shows: a 25 m pool, automatic timing, the day's sections at 09:00 and 14:00.
    const Listenangaben v = MitVorschlaegen(g.Angaben, {{1, "12.05.2007"}, {2, "12.05.2007"}, {3, "13.05.2007"}});
    QCOMPARE(v.Bahnlaenge, QStringLiteral("25"));
    QCOMPARE(v.Zeitmessung, QStringLiteral("AUTOMATISCH"));
    // The guess starts anew with each date: sections 1 and 2 share a day and get 09:00 and 14:00,
    // section 3 is the first of the next day and gets 09:00 again.
    QCOMPARE(v.Anfangszeiten, (QMap<int, QString>{{1, "09:00"}, {2, "14:00"}, {3, "09:00"}}));
  }

  // The stored facts read back as written; values the format does not take are not taken.
  void AngabenDatei() {
    QTemporaryDir dir;
    SpeichereAngaben(dir.path());
    Listenangaben a = Listenangaben::Lies(dir.path());
    QCOMPARE(a.Bahnlaenge, QStringLiteral("25"));
    QCOMPARE(a.Zeitmessung, QStringLiteral("HANDZEIT"));
    QCOMPARE(a.Anfangszeiten, (QMap<int, QString>{{1, "09:00"}, {2, "14:30"}}));
    QVERIFY(a.Lastschrift);
    // No list has been chosen in the stored facts, and the model then answers with format 5.
    QCOMPARE(Wettkampfmodell::Lies(dir.path()).GewaehlteListen(), Listen::Dsv5);
    // The lists are bits in one number, so several can be chosen together.
    a.Gewaehlt = Listen::Dsv5 | Listen::Dsv8;
    a.Schreibe(dir.path());
    QCOMPARE(Wettkampfmodell::Lies(dir.path()).GewaehlteListen(), Listen::Dsv5 | Listen::Dsv8);
    SchreibeBytes(dir.filePath(QString::fromLatin1(ListenangabenDatei)),
                  "Bahnlaenge=24\nZeitmessung=Stoppuhr\nAbschnitt1=25:00\nAbschnitt2=10:15\n");
    a = Listenangaben::Lies(dir.path());
    // Each line is judged on its own: 24 is no pool length, "Stoppuhr" no timing and 25:00 no time
    // of day, while section 2 keeps its 10:15.
    QVERIFY(a.Bahnlaenge.isEmpty() && a.Zeitmessung.isEmpty());
    QCOMPARE(a.Anfangszeiten, (QMap<int, QString>{{2, "10:15"}}));
  }

  // The federation's file name rule, with its examples and the real lists' names.
  void Dateiname_data() {
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("ort");
    QTest::addColumn<QString>("verein");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("Standard") << "10.03.2002"
                              << "Duisburg"
                              << "SV Hansa Adorf" << 7 << "2002-03-10-Duisburg-SVHansaAdorf-Me.DSV7";
    // The place is cut to eight characters, "Wilhelms".
    QTest::newRow("Ort gekürzt") << "26.01.2025"
                                 << "Wilhelmshaven"
                                 << "SV Haren" << 7 << "2025-01-26-Wilhelms-SVHaren-Me.DSV7";
    // Umlauts are written out before the cut, so "ü" counts as two characters: "Duesseld" has the
    // full eight, "SGNeptunDuesseld" the full sixteen.
    QTest::newRow("Umlaute") << "01.07.2026"
                             << "Düsseldorf"
                             << "SG Neptun Düsseldorf e.V." << 8 << "2026-07-01-Duesseld-SGNeptunDuesseld-Me.DSV8";
    // "ß" becomes "ss"; brackets, quotes, blanks and the hyphen are dropped. "SSVGrossenhain" has
    // 14 characters, so two digits of 1920 still fit.
    QTest::newRow("ß und Zeichen") << "05.12.2026"
                                   << "Frankfurt (Oder)"
                                   << "SSV \"Großenhain\"-1920" << 8 << "2026-12-05-Frankfur-SSVGrossenhain19-Me.DSV8";
    // The hyphen parts the pieces of the file name, so one inside a place or club name is taken
    // out.
    QTest::newRow("Bindestrich") << "28.06.2026"
                                 << "Bad-Homburg"
                                 << "TV Bad-Homburg" << 8 << "2026-06-28-BadHombu-TVBadHomburg-Me.DSV8";
  }
  void Dateiname() {
    QFETCH(QString, datum);
    QFETCH(QString, ort);
    QFETCH(QString, verein);
    QFETCH(int, format);
    QFETCH(QString, name);
    QCOMPARE(BildeListenname(datum, ort, verein, format), name);
  }

  // A team's class as years or ages: from the meet definition's WERTUNG, else from its name.
  void Staffelklasse_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<bool>("erkannt");
    // An empty name counts as an open class that was understood. It has the same 0 and 0 as an
    // unreadable one, and only the last column tells them apart.
    QTest::newRow("leer") << ""
                          << "JG"
                          << "0"
                          << "0" << true;
    QTest::newRow("offen") << "Offen"
                           << "JG"
                           << "0"
                           << "0" << true;
    QTest::newRow("offene Klasse") << "Offene Klasse"
                                   << "JG"
                                   << "0"
                                   << "0" << true;
    // The bounds are put in order: the name has 2010 first, the result goes from 2008 to 2010.
    QTest::newRow("Jahrgänge") << "JG 2010 - 2008"
                               << "JG"
                               << "2008"
                               << "2010" << true;
    // A single year without a further word is both lower and upper bound.
    QTest::newRow("ein Jahrgang") << "Jahrgang 2012"
                                  << "JG"
                                  << "2012"
                                  << "2012" << true;
    QTest::newRow("Jugend") << "Jugend B"
                            << "AK"
                            << "B"
                            << "B" << true;
    QTest::newRow("Masters") << "AK 120+"
                             << "AK"
                             << "120+"
                             << "120+" << true;
    // Younger means born later: 2010 is the lower bound, and the 0 above it means no limit.
    QTest::newRow("u. jünger") << "JG 2010 u. jünger"
                               << "JG"
                               << "2010"
                               << "0" << true;
    QTest::newRow("und jünger") << "2010 und jünger"
                                << "JG"
                                << "2010"
                                << "0" << true;
    // Older means born earlier, so 2010 becomes the upper bound and the lower one is open.
    QTest::newRow("u. älter") << "JG 2010 u. älter"
                              << "JG"
                              << "0"
                              << "2010" << true;
    QTest::newRow("und älter") << "2010 und älter"
                               << "JG"
                               << "0"
                               << "2010" << true;
    QTest::newRow("Schrägstrich") << "2009/2010"
                                  << "JG"
                                  << "2009"
                                  << "2010" << true;
    QTest::newRow("Bindestrich") << "2009 - 2010"
                                 << "JG"
                                 << "2009"
                                 << "2010" << true;
    QTest::newRow("Masters Spanne") << "AK 40 - 49"
                                    << "AK"
                                    << "40"
                                    << "49" << true;
    // With ages it is the other way round from years of birth: older is the higher number, so 40
    // is the lower bound.
    QTest::newRow("Masters u. älter") << "AK 40 u. älter"
                                      << "AK"
                                      << "40"
                                      << "0" << true;
    // Younger than an age means up to it: from 0 to 35.
    QTest::newRow("Masters und jünger") << "Masters 35 und jünger"
                                        << "AK"
                                        << "0"
                                        << "35" << true;
    // Two years and "jünger" do not fit one range, so the class is not recognised rather than cut
    // down to one of its readings.
    QTest::newRow("jünger neben zwei Jahren") << "2009 - 2010 und jünger"
                                              << "JG"
                                              << "0"
                                              << "0" << false;
    QTest::newRow("drei Jahre") << "2008, 2009, 2010"
                                << "JG"
                                << "0"
                                << "0" << false;
    QTest::newRow("unlesbar") << "Kinder"
                              << "JG"
                              << "0"
                              << "0" << false;
  }
  void Staffelklasse() {
    QFETCH(QString, name);
    QFETCH(QString, typ);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(bool, erkannt);
    // The leading "::" is needed: inside this class the plain name means the test method and hides
    // the type. Without a definition and without told classes the name alone decides.
    const ::Staffelklasse k = KlasseDerStaffel(name, std::nullopt, {});
    QCOMPARE(k.Typ, typ);
    QCOMPARE(k.Von, von);
    QCOMPARE(k.Bis, bis);
    QCOMPARE(k.Erkannt, erkannt);
  }

  // An event the list cannot name or describe is an error of the check only when a list
  // of format 7 or 8 is to be made; a name without a comma is a warning.
  void Pruefung() {
    Beispiel b;
    // The number of an event must be plain digits in these lists, which "3a" is not. The stored
    // number is text and can hold it.
    b.wettkaempfe[1].WkNr = QStringLiteral("3a");
    b.wettkaempfe[3].BezeichnungD = QStringLiteral("Spaßstaffel");
    b.Schreibe();
    const QString ordner = b.ordner.path();
    QList<Befund> befunde = PruefeListen(Wettkampfmodell::Lies(ordner), 'E', Listen::Dsv8);
    QStringList orte;
    for (const Befund& x : befunde) orte << (x.art == Befund::Art::Fehler ? "F " : "W ") + x.Ort;
    // The two events are errors, the two names without a comma only warnings. The first official
    // has the comma and is not listed.
    QCOMPARE(orte, (QStringList{"F event 3a", "F event 12", "W Erika Muster", "W Hans Weiß"}));
    QVERIFY(befunde[0].Text.contains("\"3a\" is not a plain number"));
    QVERIFY(befunde[1].Text.contains("\"Spaßstaffel\""));
    QVERIFY(befunde[2].Text.contains("\"Nachname, Vorname\""));
    QCOMPARE(befunde[3].Datei, QStringLiteral("Kari.Dat"));
    // Records are counted with the placeholder as 0, so the second official is record 2.
    QCOMPARE(befunde[3].Satz, 2);
    // The checks made for formats 7 and 8 find nothing to say when format 5 alone is chosen.
    QVERIFY(PruefeListen(Wettkampfmodell::Lies(ordner), 'E', Listen::Dsv5).isEmpty());
    // The difference leaves out whatever errors both choices share. It is 2, the two events, since
    // warnings are not counted.
    QCOMPARE(AnzahlFehler(PruefeWettkampf(Wettkampfmodell::Lies(ordner), 'E', Listen::Dsv5 | Listen::Dsv8)) -
                 AnzahlFehler(PruefeWettkampf(Wettkampfmodell::Lies(ordner), 'E', Listen::Dsv5)),
             2);
    // The contact's e-mail left unfilled is an error: the list requires it.
    b.verein.eMail = QStringLiteral("???");
    b.Schreibe();
    befunde = PruefeListen(Wettkampfmodell::Lies(ordner), 'E', Listen::Dsv7);
    // The four findings from before and the missing e-mail address.
    QCOMPARE(befunde.size(), 5);
    QCOMPARE(befunde[3].Ort, QStringLiteral("SV Musterstadt"));
    QVERIFY(befunde[3].Text.contains("needs the contact's name and e-mail address"));
  }

  // The run packs every list made and the entry form names each; format 5 alone is as before.
  void Erstellungslauf_data() {
    QTest::addColumn<int>("listen");
    QTest::addColumn<QStringList>("dateien");
    // Format 5 names its file with a short date in front, 070513 for 13 May 2007, and the club at
    // the end; the newer formats write the date in full and "Me" last.
    QTest::newRow("5") << Listen::Dsv5 << QStringList{"070513-Musterstadt-Me-SVMusterstadt.DSV"};
    QTest::newRow("8") << Listen::Dsv8 << QStringList{"2007-05-13-Musterst-SVMusterstadt-Me.DSV8"};
    QTest::newRow("5 und 8") << (Listen::Dsv5 | Listen::Dsv8)
                             << QStringList{"070513-Musterstadt-Me-SVMusterstadt.DSV",
                                            "2007-05-13-Musterst-SVMusterstadt-Me.DSV8"};
  }
  void Erstellungslauf() {
    QFETCH(int, listen);
    QFETCH(QStringList, dateien);
    Beispiel b;
    Laufparameter p;
    p.Listen = listen;
    p.BemerkungenSpeichern = false;
    const Laufergebnis e = LaufeIn(b.ordner.path(), p);
    QCOMPARE(e.Daten.Listendateien, dateien);
    // The entries are compared with the text "Defl:N " before the name, so the way the file is
    // packed is checked along with its presence.
    const QStringList eintraege = ArchivEintraege(e.Archiv);
    for (const QString& datei : dateien)
      QVERIFY2(eintraege.contains("Defl:N " + datei), qPrintable(eintraege.join('\n')));
    const QByteArray bogen = Entpackt(e.Archiv, MeldebogenName(b.daten.Vereinsteil));
    for (const QString& datei : dateien) QVERIFY(bogen.contains(datei.toLatin1()));
    // The closing brace ends the name in the form's RTF text. It keeps ".DSV8}" from being taken
    // for the format-5 file.
    QCOMPARE(bogen.contains(".DSV}"), bool(listen & Listen::Dsv5));
    if (listen & Listen::Dsv8) {
      const DsvListe liste = Gelesen(Entpackt(e.Archiv, dateien.last()));
      QVERIFY2(liste.Befunde().isEmpty(), qPrintable(Befundtexte(liste)));
      // the form's and list's counts come from whichever list was made
      QCOMPARE(e.Daten.AnzahlKampfrichter, 2);
      // Two swimmers and one team make three entry blocks.
      QCOMPARE(e.Daten.AnzahlMeldebloecke, 3);
    }
  }

  // The run's preparation names the lists: those asked for, else those the folder chose.
  void Vorbereitung() {
    Beispiel b;
    const QString acht = QStringLiteral("2007-05-13-Musterst-SVMusterstadt-Me.DSV8");
    const QString sieben = QStringLiteral("2007-05-13-Musterst-SVMusterstadt-Me.DSV7");
    // No lists are asked for, so the folder's choice counts, which is format 5 while none is
    // stored.
    Exportdaten d = BereiteLaufVor(Wettkampfmodell::Lies(b.ordner.path()), {}, {}, 'D');
    QCOMPARE(d.Listen, Listen::Dsv5);
    QCOMPARE(d.Listendateien, QStringList{"070513-Musterstadt-Me-SVMusterstadt.DSV"});
    Listenangaben a = Listenangaben::Lies(b.ordner.path());
    a.Gewaehlt = Listen::Dsv5 | Listen::Dsv8;
    a.Schreibe(b.ordner.path());
    d = BereiteLaufVor(Wettkampfmodell::Lies(b.ordner.path()), {}, {}, 'D');
    QCOMPARE(d.Listendateien, (QStringList{"070513-Musterstadt-Me-SVMusterstadt.DSV", acht}));
    QCOMPARE(d.Grundlage.Angaben.Bahnlaenge, QStringLiteral("25"));
    // Lists asked for in the call replace the folder's choice of 5 and 8. As bits they have no
    // order of their own, and the names come with format 7 first.
    d = BereiteLaufVor(Wettkampfmodell::Lies(b.ordner.path()), {}, {}, 'D', Listen::Dsv8 | Listen::Dsv7);
    QCOMPARE(d.Listendateien, (QStringList{sieben, acht}));
  }

  // An archive that cannot be written leaves the club entry list as a loose file beside
  // the other documents; the next run clears it and packs the list again.
  void ArchivFehlerBehaeltListe() {
    Beispiel b;
    const QString name = QStringLiteral("2007-05-13-Musterst-SVMusterstadt-Me.DSV8");
    const QString archiv = b.daten.Exportordner + "/070513-Musterstadt-Me-SVMusterstadt.Zip";
    Laufparameter p;
    p.Listen = Listen::Dsv8;
    p.BemerkungenSpeichern = false;
    // something in the archive's place that no one can replace, not even root
    p.DruckeMeldeliste = [&archiv](const Exportdaten&, int, int) { QDir().mkpath(archiv + "/besetzt"); };
    // During the run the hook makes a folder with something in it under the archive's own name, so
    // the finished archive cannot take that place.
    QVERIFY_THROWS_EXCEPTION(ArchivFehler, LaufeIn(b.ordner.path(), p));
    const QStringList lose = Ordnerinhalt(b.daten.Exportordner);
    // Only format 8 was asked for, so there must be no format-5 file among the loose ones.
    QVERIFY2(lose.contains(name) && !lose.contains("070513-Musterstadt-Me-SVMusterstadt.DSV"),
             qPrintable(lose.join('\n')));
    const QByteArray geschrieben = LeseBytes(b.daten.Exportordner + "/" + name);
    const DsvListe liste = Gelesen(geschrieben);
    QVERIFY2(liste.Befunde().isEmpty(), qPrintable(Befundtexte(liste)));
    QCOMPARE(liste.Elemente(u"PNMELDUNG").size(), 2);

    QVERIFY(QDir(archiv).removeRecursively());
    // The hook has to go as well, or the second run would put the folder there again.
    p.DruckeMeldeliste = nullptr;
    const Laufergebnis e = LaufeIn(b.ordner.path(), p);
    // The archive is the one thing left in the folder: the loose list of the failed run has been
    // cleared.
    QCOMPARE(Ordnerinhalt(b.daten.Exportordner), QStringList{QFileInfo(archiv).fileName()});
    QCOMPARE(Entpackt(e.Archiv, name), geschrieben);
  }

  // A team number beyond the entry file's one digit is an error only when that file is made.
  // A team's legs follow its STARTST, each swimmer by his PNMELDUNG's id; two men swim
  // relays only and stand there without STARTPN. A leg of an event the team is not
  // entered in, and an emptied one, are left out. Lines written by hand.
  void Staffelschwimmer_data() {
    QTest::addColumn<int>("format");
    QTest::newRow("8") << 8;
    QTest::newRow("7") << 7;
  }
  void Staffelschwimmer() {
    QFETCH(int, format);
    Beispiel b;
    // Two men without starts of their own. They are written behind the first two swimmers with the
    // ids 3 and 4, so the team's id moves on to 5.
    b.schwimmer.append(
        Schwimmer(QStringLiteral("Adler"), QStringLiteral("Anton"), QString(), QStringLiteral("1995"), 'M', {}));
    b.schwimmer.append(
        Schwimmer(QStringLiteral("Bauer"), QStringLiteral("Bernd"), QString(), QStringLiteral("1996"), 'M', {}));
    b.Schreibe();
    // The legs are out of order on purpose. The line for event 12 belongs to an event the team is
    // not entered in, and the last line has no swimmer; neither may reach the list.
    SchreibeBytes(b.ordner.path() + "/Staffelpersonen.txt",
                  "StaffelNummer\tAltersklasse\tGeschlecht\tWkNr\tPosition\tFamilienname\tVorname\tJahrgang\n"
                  "1\tJugend A\tM\t5\t4\tM\xc3\xbcller\tvon#J\xc3\xb6rg\t1996\n"
                  "1\tJugend A\tM\t12\t1\tAdler\tAnton\t1995\n"
                  "1\tJugend A\tM\t5\t2\tAdler\tAnton\t1995\n"
                  "1\tJugend A\tM\t5\t1\tMuster\tMax\t1995\n"
                  "1\tJugend A\tM\t5\t3\tBauer\tBernd\t1996\n"
                  "2\tJugend A\tM\t5\t3\t\t\t\n");
    const QByteArray bytes = b.Liste(format);
    const DsvListe liste = Gelesen(bytes);
    QVERIFY2(liste.Befunde().isEmpty(), qPrintable(Befundtexte(liste)));
    // A STAFFELPERSON line has the team's id, the event, the swimmer's id and the leg. The legs
    // come out as 1, 2, 3, 4 and give the swimmers 1, 3, 4, 2. The two fives are the team's id and
    // the event number, equal by chance.
    QVERIFY(
        bytes.endsWith("PNMELDUNG:Muster, Max;123456;1;M;1995;;;;;;\r\n"
                       "STARTPN:1;3;00:01:12,45;\r\n"
                       "PNMELDUNG:M\xc3\xbcller, J\xc3\xb6rg von;0;2;M;1996;;;;;;\r\n"
                       "STARTPN:2;3;00:01:05,00;\r\n"
                       "PNMELDUNG:Adler, Anton;0;3;M;1995;;;;;;\r\n"
                       "PNMELDUNG:Bauer, Bernd;0;4;M;1996;;;;;;\r\n"
                       "STMELDUNG:1;5;AK;A;A;Jugend A;\r\n"
                       "STARTST:5;5;00:02:10,00;\r\n"
                       "STAFFELPERSON:5;5;1;1;\r\n"
                       "STAFFELPERSON:5;5;3;2;\r\n"
                       "STAFFELPERSON:5;5;4;3;\r\n"
                       "STAFFELPERSON:5;5;2;4;\r\n"
                       "DATEIENDE\r\n"));
    // the run writes it through its read-back; the format-5 file has no place for legs
    Laufparameter p;
    p.Listen = Listen::Dsv5 | (format == 8 ? Listen::Dsv8 : Listen::Dsv7);
    p.BemerkungenSpeichern = false;
    const Laufergebnis mit = LaufeIn(b.ordner.path(), p);
    // The second list of the run, behind format 5, must be byte for byte the one built directly
    // above.
    QCOMPARE(Entpackt(mit.Archiv, mit.Daten.Listendateien.value(1)), bytes);
    // The second run works without the legs, to show that the format-5 file does not depend on
    // them.
    QFile::remove(b.ordner.path() + "/Staffelpersonen.txt");
    const Laufergebnis ohne = LaufeIn(b.ordner.path(), p);
    const QByteArray fuenf = Entpackt(mit.Archiv, mit.Daten.Listendateien.value(0));
    // value() gives an empty name when a list is missing, and two empty results would compare as
    // equal. This makes sure there is text to compare.
    QVERIFY(fuenf.contains("Muster"));
    QCOMPARE(fuenf, Entpackt(ohne.Archiv, ohne.Daten.Listendateien.value(0)));
  }

  void Mannschaftsnummer() {
    QTemporaryDir dir;
    const QString ordner = dir.path();
    ErstelleTestwettkampf(ordner, Testwettkampf{});
    SpeichereAngaben(ordner);
    Listenangaben a = Listenangaben::Lies(ordner);
    // The helper's facts end with section 2; times for sections 3 and 4 are added here.
    a.Anfangszeiten.insert(3, QStringLiteral("09:00"));
    a.Anfangszeiten.insert(4, QStringLiteral("14:00"));
    a.Schreibe(ordner);
    // Reads the folder anew on each call, so a changed file counts at once.
    const auto fehler = [&ordner](int listen) {
      return AnzahlFehler(PruefeWettkampf(Wettkampfmodell::Lies(ordner), 'E', listen));
    };
    QCOMPARE(fehler(Listen::Dsv5), 0);
    // The count for format 8 before the change. Later counts are compared with it, so the test
    // does not depend on its being 0.
    const qsizetype acht = fehler(Listen::Dsv8);
    const Dateipfade pfade = Dateipfade::Binde(ordner);
    QList<TStaffelmeldung> staffeln = LeseAlleSaetze<TStaffelmeldung>(pfade.SMeldung);
    // Two digits, one more than the format-5 file can hold. Index 1 is the first real team, behind
    // the template.
    staffeln[1].StaffelNummer = 12;
    ErsetzeDatei(pfade.SMeldung, pfade.SMeldung + ".neu", staffeln);
    QCOMPARE(fehler(Listen::Dsv5), 1);
    // The error is added once when both lists are made, on account of format 5.
    QCOMPARE(fehler(Listen::Dsv5 | Listen::Dsv8), acht + 1);
    QCOMPARE(fehler(Listen::Dsv8), acht);
    Laufparameter p;
    p.Listen = Listen::Dsv8;
    p.BemerkungenSpeichern = false;
    const Laufergebnis e = LaufeIn(ordner, p);
    // The club entry list writes the number in full, where the format-5 file would have room for
    // its first digit alone.
    QVERIFY(Entpackt(e.Archiv, e.Daten.Listendateien.value(0)).contains("\r\nSTMELDUNG:12;"));
  }
};

QEL_KERNTEST_MAIN(TestDsvMeldeliste)
#include "test_dsvmeldeliste.moc"
