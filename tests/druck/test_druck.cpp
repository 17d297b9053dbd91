#include <QDir>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QTest>

#include "druck/PdfWoerter.h"
#include "Testhilfen.h"
#include "Testumgebung.h"
#include "Testwettkampf.h"
#include "Wettkampfordner.h"
#include "druck/DruckMeldebogen.h"
#include "druck/DruckMeldeliste.h"
#include "druck/Druckauftrag.h"
#include "druck/Druckvorschau.h"
#include "kern/export/Erstellungslauf.h"
#include "kern/export/Versicherungen.h"
#include "kern/output/Laufvorbereitung.h"
#include "kern/output/Listenangaben.h"

namespace {

QString PdfTitel(const QString& pfad) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {pfad});
  p.waitForFinished(20000);
  for (const QString& zeile : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
    if (zeile.startsWith(QStringLiteral("Title:"))) return zeile.mid(6).trimmed();
  return {};
}

QString Ws(int n) { return QString(n, QLatin1Char('W')); }

}  // namespace

// The printouts as PDF files, read back with pdftotext: every position in layout
// units (1/300 inch), within two units of where the form and the list place it.
class TestDruck : public QObject {
  Q_OBJECT
  Fixtur* m_F = nullptr;
  QPrinter* m_Drucker = nullptr;

  // The fixture's files written and the run prepared on them.
  Exportdaten Daten() { return BereiteLaufVor(m_F->Schreibe().Wettkampf(), {}, Versicherungstexte('D'), 'D'); }
  // The same from the fixture as a model in memory whose folder is not there; the
  // printouts go to its Export folder all the same.
  Exportdaten DatenImSpeicher() {
    Exportdaten d = BereiteLaufVor(OhneDateien(*m_F).Wettkampf(), {}, Versicherungstexte('D'), 'D');
    d.Exportordner = m_F->ordner.path() + QStringLiteral("/Export");
    QDir().mkpath(d.Exportordner);
    return d;
  }
  static void Quellen() {
    QTest::addColumn<bool>("imSpeicher");
    QTest::newRow("files") << false;
    QTest::newRow("model in memory") << true;
  }
  QList<PdfSeite> Bogen(const Exportdaten& d) {
    DruckeMeldebogen(*m_Drucker, d, 1, 1);
    return LiesPdf(PdfDatei(d.Exportordner, MeldebogenTitel(1, 1)));
  }
  QList<PdfSeite> Liste(const Exportdaten& d) {
    DruckeMeldeliste(*m_Drucker, d, 1, 1);
    return LiesPdf(PdfDatei(d.Exportordner, MeldelisteTitel(1, 1)));
  }
  // A generated competition in `dir`, and a run on it in German.
  static Laufparameter Lauf(const QTemporaryDir& dir, const Testwettkampf& t = {}) {
    ErstelleTestwettkampf(dir.filePath("wk"), t);
    Laufparameter p;
    p.Versicherungen = Versicherungstexte('D');
    p.Sprache = 'D';
    return p;
  }
  static TEinzelmeldung MitStarts(const QString& name, const QString& pass, int starts) {
    TEinzelmeldung s = Schwimmer(name, QStringLiteral("Eva"), pass, QStringLiteral("1995"), 'W', {});
    for (int i = 0; i < starts; ++i) s.Meldungen[i] = {qint16(i % 2 ? 3 : 1), QStringLiteral(" 1:12,45")};
    return s;
  }

 private slots:
  void init() {
    m_F = new Fixtur;
    m_Drucker = new QPrinter(QPrinter::HighResolution);
    RichtePdfEin(*m_Drucker);
  }
  void cleanup() {
    delete m_Drucker;
    delete m_F;
  }

  void MeldebogenPositionen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Anker>("anker");
    const auto L = Anker::Links, M = Anker::Mitte, R = Anker::Rechts;
    QTest::newRow("title") << "Meldebogen" << 1200 << 70 << M;
    QTest::newRow("title English") << "Entering-Form" << 1200 << 180 << M;
    QTest::newRow("addressee label") << "an" << 200 << 500 << L;
    QTest::newRow("addressee") << "Ausrichter" << 200 << 600 << L;
    QTest::newRow("addressee street") << "Hauptstraße" << 200 << 700 << L;
    QTest::newRow("addressee postcode") << "12345" << 200 << 800 << L;
    QTest::newRow("addressee country") << "Deutschland" << 200 << 850 << L;
    QTest::newRow("addressee fax label") << "Fax:" << 200 << 1035 << L;
    QTest::newRow("addressee mail") << "info@sv-musterstadt.de" << 350 << 1080 << L;
    QTest::newRow("club label") << "von" << 1300 << 500 << L;
    QTest::newRow("club") << "SV" << 1300 << 600 << L;
    QTest::newRow("club contact") << "Erika" << 1300 << 650 << L;
    QTest::newRow("club federation") << "DSV" << 1300 << 900 << L;
    QTest::newRow("club phone") << "0123" << 1450 << 990 << L;
    QTest::newRow("competition") << "Pokalschwimmen" << 600 << 1190 << L;
    QTest::newRow("period") << "12.05.2007" << 600 << 1235 << L;
    QTest::newRow("archive") << "070513-Musterstadt-Me-SVMusterstadt.Zip" << 600 << 1350 << L;
    QTest::newRow("contents") << "Inhalt" << 600 << 1450 << L;
    QTest::newRow("entry file") << "070513-Musterstadt-Me-SVMusterstadt.DSV" << 600 << 1500 << L;
    QTest::newRow("form file") << "Meldebogen_-_SVMusterstadt.rtf" << 600 << 1590 << L;
    QTest::newRow("individual count") << "2" << 970 << 1705 << R;
    QTest::newRow("relay count") << "1" << 970 << 1800 << R;
    QTest::newRow("flat-fee count") << "1" << 970 << 1895 << R;
    QTest::newRow("individual fee") << "Euro" << 2200 << 1705 << R;
    QTest::newRow("total fee") << "Euro" << 2200 << 2055 << R;
    QTest::newRow("remarks heading") << "Bemerkungen" << 150 << 2205 << L;
    QTest::newRow("first remark") << "Erste" << 150 << 2360 << L;
    QTest::newRow("declaration heading") << "Versicherungen" << 150 << 2710 << L;
    QTest::newRow("declaration item") << "-" << 150 << 2830 << L;
    QTest::newRow("last declaration") << "-" << 150 << 2950 << L;
  }
  // Title, address values, counts and amounts where the layout puts them.
  void MeldebogenPositionen() {
    QFETCH(QString, text);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Anker, anker);
    Exportdaten d = Daten();
    d.Bemerkungen = {QStringLiteral("Erste Bemerkung")};
    const QList<PdfSeite> seiten = Bogen(d);
    QCOMPARE(seiten.size(), 1);
    QVERIFY2(WortBei(seiten[0], text, x, y, anker), qPrintable(Umgebung(seiten[0], y)));
  }

  // The files box names exactly the files the archive holds: each list the run made and the form.
  // (The lists' names themselves are the run's preparation's, checked with the lists.)
  void MeldebogenDateien_data() {
    QTest::addColumn<int>("listen");
    QTest::newRow("5") << Listen::Dsv5;
    QTest::newRow("8") << Listen::Dsv8;
    QTest::newRow("5 und 8") << (Listen::Dsv5 | Listen::Dsv8);
  }
  void MeldebogenDateien() {
    QFETCH(int, listen);
    m_F->Schreibe();
    Listenangaben a;
    a.Bahnlaenge = QStringLiteral("25");
    a.Zeitmessung = QStringLiteral("HANDZEIT");
    a.Anfangszeiten = {{1, QStringLiteral("09:00")}, {2, QStringLiteral("14:30")}};
    a.Schreibe(m_F->ordner.path());
    const Exportdaten d =
        BereiteLaufVor(Wettkampfmodell::Lies(m_F->ordner.path()), {}, Versicherungstexte('D'), 'D', listen);
    const QStringList dateien = d.Listendateien;
    QCOMPARE(dateien.size(), Listenformate(listen).size());
    const QList<PdfSeite> seiten = Bogen(d);
    for (qsizetype i = 0; i < dateien.size(); ++i) {
      const PdfWort* name = WortBei(seiten[0], dateien[i], 600, 1500 + 45 * int(i), Anker::Links);
      QVERIFY2(name, qPrintable(Umgebung(seiten[0], 1500)));
      // two lists: each caption beside its name, clear of it
      if (dateien.size() > 1)
        QVERIFY2(WortInZeile(seiten[0], "Annonces", 1508 + 45 * int(i)) && name->rechts < 1700,
                 qPrintable(Umgebung(seiten[0], 1500)));
    }
    QVERIFY2(WortBei(seiten[0], "Meldebogen_-_SVMusterstadt.rtf", 600, 1590, Anker::Links),
             qPrintable(Umgebung(seiten[0], 1590)));
    const auto anzahl = [&](const QString& wort) {
      return std::count_if(seiten[0].cbegin(), seiten[0].cend(), [&](const PdfWort& w) { return w.text == wort; });
    };
    QCOMPARE(anzahl("Annonces"), dateien.size());
    QCOMPARE(anzahl("MeldeBogen.rtf"), 0);
  }

  // Whole lines of the form: counts with their amounts, the flat fee with count 1,
  // the declarations with the dash before a caption that begins with a blank.
  void MeldebogenZeilen_data() { Quellen(); }
  void MeldebogenZeilen() {
    QFETCH(bool, imSpeicher);
    Exportdaten d = imSpeicher ? DatenImSpeicher() : Daten();
    const PdfSeite s = Bogen(d).value(0);
    QCOMPARE(Text(Zeile(s, 1705)), QStringLiteral("Meldungen 2 Einzelmeldungen 15.00 Euro"));
    QCOMPARE(Text(Zeile(s, 1800)), QStringLiteral("1 Staffelmeldungen 12.50 Euro"));
    QCOMPARE(Text(Zeile(s, 1895)), QStringLiteral("1 Pauschale 20.00 Euro"));
    QCOMPARE(Text(Zeile(s, 2055)), QStringLiteral("Entering-Fee 47.50 Euro"));
    QCOMPARE(Text(Zeile(s, 1235)), QStringLiteral("Competition 12.05.2007 - 13.05.2007"));
    QCOMPARE(Text(Zeile(s, 900)), QStringLiteral("DSV - Württemberg [18] ID: 4711"));
    QVERIFY(Text(Zeile(s, 2870)).startsWith(QStringLiteral("- besitzen Startrecht")));
    QCOMPARE(Text(Zeile(s, 2750)),
             QStringLiteral("Ich bin zur Erstellung und Abgabe der Meldungen ausdrücklich ermächtigt."));
    // fonts are asked for by cell height: each word's box is as tall as its height in the layout
    for (const auto& [text, y, hoehe] :
         {std::tuple{"Meldebogen", 70, 110}, {"Ausrichter", 600, 50}, {"Entering-Form", 180, 45}, {"an", 500, 40}}) {
      const PdfWort* w = WortInZeile(s, QString::fromUtf8(text), y);
      QVERIFY2(w && std::abs(w->unten - w->oben - hoehe) <= 1, text);
    }
    // "Datum / Date / Date" centred at 500 as one text, the signature's at 1800
    const PdfSeite unten = Zeile(s, 3200);
    QCOMPARE(unten.size(), 10);
    QVERIFY2(std::abs((unten[0].links + unten[4].rechts) / 2 - 500) <= 2, qPrintable(Umgebung(s, 3200)));
    QVERIFY2(std::abs((unten[5].links + unten[9].rechts) / 2 - 1800) <= 2, qPrintable(Umgebung(s, 3200)));
  }

  // No entries at all: both counts 0, the flat-fee row still with count 1.
  void MeldebogenOhneMeldungen() {
    m_F->schwimmer = {VorlageEinzel(false)};
    m_F->staffeln = {VorlageStaffel(false)};
    const PdfSeite s = Bogen(Daten()).value(0);
    QCOMPARE(Text(Zeile(s, 1705)), QStringLiteral("Meldungen 0 Einzelmeldungen 0.00 Euro"));
    QCOMPARE(Text(Zeile(s, 1800)), QStringLiteral("0 Staffelmeldungen 0.00 Euro"));
    QCOMPARE(Text(Zeile(s, 1895)), QStringLiteral("1 Pauschale 20.00 Euro"));
    QCOMPARE(Text(Zeile(s, 2055)), QStringLiteral("Entering-Fee 20.00 Euro"));
  }

  // Values too long for their half of the address box end before 1150 and 2250;
  // the other half stays where it is.
  void MeldebogenBegrenzt() {
    m_F->veranstalter.Vereinsname = Ws(40);
    m_F->veranstalter.eMail = Ws(40);
    m_F->verein.Vereinsname = Ws(40);
    const PdfSeite s = Bogen(Daten()).value(0);
    for (const auto& [y, links, rechts] : {std::tuple{600, 200, 1150}, {1080, 350, 1150}, {600, 1300, 2250}}) {
      const PdfSeite zeile = Zeile(s, y);  // kept: w points into it
      const PdfWort* w = nullptr;
      for (const PdfWort& kandidat : zeile)
        if (std::abs(kandidat.links - links) <= 2) w = &kandidat;
      QVERIFY2(w, qPrintable(Umgebung(s, y)));
      QVERIFY(w->text.startsWith(QStringLiteral("WWWW")));
      QVERIFY(Ws(40).startsWith(w->text));
      QVERIFY2(w->rechts <= rechts + 1 && w->rechts > rechts - 50, qPrintable(Umgebung(s, y)));
    }
  }

  // A tab moves to the next stop of one fixed width counted from x = 0.
  void BemerkungenMitTabs() {
    Exportdaten d = Daten();
    d.Bemerkungen = {QStringLiteral("\tEins"), QStringLiteral("\t\tZwei"), QStringLiteral("Hallo Welt\tDrei")};
    const PdfSeite s = Bogen(d).value(0);
    const PdfWort* eins = WortInZeile(s, "Eins", 2360);
    const PdfWort* zwei = WortInZeile(s, "Zwei", 2405);
    const PdfWort* welt = WortInZeile(s, "Welt", 2450);
    const PdfWort* drei = WortInZeile(s, "Drei", 2450);
    QVERIFY(eins && zwei && welt && drei);
    const double stopp = zwei->links - eins->links;
    QVERIFY(stopp > 50);
    auto aufStopp = [&](double x) { return std::abs(x / stopp - std::round(x / stopp)) < 0.02; };
    QVERIFY2(aufStopp(eins->links) && aufStopp(drei->links), qPrintable(Umgebung(s, 2405)));
    QVERIFY(eins->links > 150 && eins->links - stopp <= 150);
    QVERIFY(drei->links > welt->rechts && drei->links - stopp <= welt->rechts);
  }

  // 120 counted lines give three pages in the header of the first.
  void MeldelisteSeitenzahl() {
    Exportdaten d = Daten();
    // 2 blocks, 3 starts, 1 official and 4: 10 lines from the data, 110 more blocks
    QCOMPARE(d.AnzahlMeldebloecke + d.Gelder.AnzahlEinzelstarts + d.Gelder.AnzahlStaffelstarts + d.AnzahlKampfrichter,
             6);
    d.AnzahlMeldebloecke += 110;
    d.AnzahlListen = Seitenzahl(d);
    QCOMPARE(d.AnzahlListen, 3);
    const PdfSeite s = Liste(d).value(0);
    const auto L = Anker::Links, M = Anker::Mitte;
    for (const auto& [text, x, y, anker] : {std::tuple{"Seite", 200, 810, L},
                                            {"1", 400, 838, M},
                                            {"von", 500, 810, L},
                                            {"3", 700, 838, M},
                                            {"Meldeliste", 1200, 70, M},
                                            {"SV", 200, 310, L},
                                            {"Tel.:", 1300, 315, L},
                                            {"Pokalschwimmen", 600, 610, L},
                                            {"Wk-Nr.", 1800, 810, M}})
      QVERIFY2(WortBei(s, QString::fromUtf8(text), x, y, anker), qPrintable(Umgebung(s, y)));
  }

  // The body: officials, the swimmer with "ID: ", event numbers right at 1830,
  // individual times right at 2190 and relay times at 2180.
  void MeldelisteZeilen_data() { Quellen(); }
  void MeldelisteZeilen() {
    QFETCH(bool, imSpeicher);
    const PdfSeite s = Liste(imSpeicher ? DatenImSpeicher() : Daten()).value(0);
    QCOMPARE(Text(Zeile(s, 1000)), QStringLiteral("Kampfrichter / Officials / Arbitres"));
    QCOMPARE(Text(Zeile(s, 1090)), QStringLiteral("Muster, Erika ( Gruppe 1 ) Abschnitte: 1, 3"));
    QCOMPARE(Text(Zeile(s, 1180)), QStringLiteral("Meldungen / Entries / Inscriptions"));
    QCOMPARE(Text(Zeile(s, 1270)), QStringLiteral("Muster, Max (1995) ID: 123456 3 1:12,45"));
    QCOMPARE(Text(Zeile(s, 1315)), QStringLiteral("12 0:31,50"));
    QCOMPARE(Text(Zeile(s, 1405)), QStringLiteral("Mannschaft / Team / Équipe 1 (Jugend A) 5 2:10,00"));
    const auto L = Anker::Links, R = Anker::Rechts;
    for (const auto& [text, x, y, anker] : {std::tuple{"3", 1830, 1270, R},
                                            {"1:12,45", 2190, 1270, R},
                                            {"2:10,00", 2180, 1405, R},
                                            {"Abschnitte:", 1100, 1090, L},
                                            {"(", 800, 1090, L}})
      QVERIFY2(WortBei(s, QString::fromUtf8(text), x, y, anker), qPrintable(Umgebung(s, y)));
  }

  // A team's legs stand on the lines under its entry, indented under its name.
  void MeldelisteStaffelschwimmer() {
    QDir().mkpath(m_F->ordner.path());
    SchreibeBytes(m_F->ordner.path() + "/Staffelpersonen.txt",
                  "StaffelNummer\tAltersklasse\tGeschlecht\tWkNr\tPosition\tFamilienname\tVorname\tJahrgang\n"
                  "1\tJugend A\tM\t5\t3\tM\xc3\xbcller\tvon#J\xc3\xb6rg\t1996\n"
                  "1\tJugend A\tM\t5\t1\tMuster\tMax\t1995\n");
    const PdfSeite s = Liste(Daten()).value(0);
    QCOMPARE(Text(Zeile(s, 1405)), QStringLiteral("Mannschaft / Team / Équipe 1 (Jugend A) 5 2:10,00"));
    QCOMPARE(Text(Zeile(s, 1450)), QStringLiteral("1. Muster, Max (1995)"));
    QCOMPARE(Text(Zeile(s, 1495)), QString::fromUtf8("3. Müller, Jörg, von (1996)"));
    QVERIFY2(WortBei(s, QStringLiteral("1."), 250, 1450, Anker::Links), qPrintable(Umgebung(s, 1450)));
  }

  // No officials: the heading alone. An official without sections gets
  // "Abschnitte: " and nothing after it; a long name stops before "( Gruppe".
  void MeldelisteKampfrichter() {
    m_F->kampfrichter = {m_F->kampfrichter[0]};
    PdfSeite s = Liste(Daten()).value(0);
    QCOMPARE(Text(Zeile(s, 1000)), QStringLiteral("Kampfrichter / Officials / Arbitres"));
    QCOMPARE(Text(Zeile(s, 1090)), QString());
    QCOMPARE(Text(Zeile(s, 1135)), QStringLiteral("Meldungen / Entries / Inscriptions"));

    m_F->kampfrichter.append(Kampfrichter(Ws(30), 2, {}));
    s = Liste(Daten()).value(0);
    const PdfSeite z = Zeile(s, 1090);
    QCOMPARE(Text(z.mid(1)), QStringLiteral("( Gruppe 2 ) Abschnitte:"));
    QVERIFY(z[0].text.startsWith(QStringLiteral("WWW")));
    QVERIFY2(z[0].rechts <= 790 && z[1].links >= 798, qPrintable(Umgebung(s, 1090)));
  }

  // A long registration number stops before the event number on its line.
  void MeldelisteIdBegrenzt() {
    m_F->schwimmer[1].WkPass = QString(25, QLatin1Char('8'));
    const PdfSeite s = Liste(Daten()).value(0);
    const PdfSeite z = Zeile(s, 1270);
    QVERIFY2(z.size() >= 6, qPrintable(Umgebung(s, 1270)));
    const PdfWort& id = z[z.size() - 3];
    const PdfWort& nummer = z[z.size() - 2];
    QCOMPARE(nummer.text, QStringLiteral("3"));
    QVERIFY(id.text.startsWith(QStringLiteral("888")));
    QVERIFY(id.text.size() < 25);
    QVERIFY2(id.rechts < nummer.links - 5, qPrintable(Umgebung(s, 1270)));
  }

  // A name suffix stands after the first name, as the entry dialog's chooser shows it.
  void MeldelisteNamenszusatz() {
    m_F->schwimmer.append(Schwimmer("Beethoven", "van#Ludwig", "345678", "2011", 'M', {{1, " 5:02,17"}}));
    const PdfSeite s = Liste(Daten()).value(0);
    QCOMPARE(Text(Zeile(s, 1405)), QStringLiteral("Beethoven, Ludwig, van (2011) ID: 345678 3 5:02,17"));
  }

  // A swimmer whose entries cross the page end: the rest continues under a header
  // without "ID: "; one whose last entry ends the page gets no repeated header.
  void MeldelisteSeitenende_data() {
    QTest::addColumn<int>("starts");
    QTest::addColumn<QString>("zeile1000");
    QTest::addColumn<QString>("zeile1045");
    QTest::newRow("crosses") << 5 << "Dritte, Eva (1995) 333 3 1:12,45"
                             << "12 1:12,45";
    QTest::newRow("ends the page") << 2 << ""
                                   << "Mannschaft / Team / Équipe 1 (Jugend A) 5 2:10,00";
  }
  void MeldelisteSeitenende() {
    QFETCH(int, starts);
    QFETCH(QString, zeile1000);
    QFETCH(QString, zeile1045);
    m_F->schwimmer = {VorlageEinzel(false), MitStarts("Erste", "111", 20), MitStarts("Zweite", "222", 20),
                      MitStarts("Dritte", "333", starts)};
    const QList<PdfSeite> seiten = Liste(Daten());
    QCOMPARE(seiten.size(), 2);
    QCOMPARE(Text(Zeile(seiten[0], 3160)), QStringLiteral("Dritte, Eva (1995) ID: 333 3 1:12,45"));
    QCOMPARE(Text(Zeile(seiten[0], 3205)), QStringLiteral("12 1:12,45"));
    QVERIFY(WortBei(seiten[1], "2", 400, 838, Anker::Mitte));
    QCOMPARE(Text(Zeile(seiten[1], 1000)), zeile1000);
    QCOMPARE(Text(Zeile(seiten[1], 1045)), zeile1045);
  }

  // Three copies: form, list, form, list, form, list, each its own PDF file
  // carrying its job's title.
  void DreiKopien() {
    QTemporaryDir dir;
    Laufparameter p = Lauf(dir);
    QStringList auftraege;
    p.Kopien = 3;
    p.DruckeMeldebogen = [&](const Exportdaten& d, int k, int n) {
      auftraege << MeldebogenTitel(k, n);
      DruckeMeldebogen(*m_Drucker, d, k, n);
    };
    p.DruckeMeldeliste = [&](const Exportdaten& d, int k, int n) {
      auftraege << MeldelisteTitel(k, n);
      DruckeMeldeliste(*m_Drucker, d, k, n);
    };
    const Laufergebnis e = LaufeIn(dir.filePath("wk"), p);
    QVERIFY(e.Druckfehler.isEmpty());
    QCOMPARE(auftraege, (QStringList{"Meldebogen  (1/3)", "Meldeliste  (1/3)", "Meldebogen  (2/3)", "Meldeliste  (2/3)",
                                     "Meldebogen  (3/3)", "Meldeliste  (3/3)"}));
    for (const QString& titel : auftraege) {
      const QString pdf = PdfDatei(e.Daten.Exportordner, titel);
      QCOMPARE(PdfTitel(pdf), titel);
      QCOMPARE(LiesPdf(pdf).value(0).value(0).text.left(10), titel.left(10));
    }
    QCOMPARE(QFileInfo(PdfDatei(e.Daten.Exportordner, auftraege[0])).fileName(),
             QStringLiteral("Meldebogen  (1_3).pdf"));

    // the next run with one copy replaces them all; the archive and other files stay
    QFile fremd(e.Daten.Exportordner + "/Meldebogen.pdf");
    QVERIFY(fremd.open(QIODevice::WriteOnly));
    fremd.close();
    p.Kopien = 1;
    const Laufergebnis zweiter = LaufeIn(dir.filePath("wk"), p);
    QVERIFY(zweiter.Druckfehler.isEmpty());
    QCOMPARE(QDir(e.Daten.Exportordner).entryList({"*.pdf"}, QDir::Files, QDir::Name),
             (QStringList{"Meldebogen  (1_1).pdf", "Meldebogen.pdf", "Meldeliste  (1_1).pdf"}));
  }

  // The preview's data are the run's, read without making anything; its one
  // document holds the form and then the list.
  void Vorschau() {
    QTemporaryDir dir;
    const Laufparameter p = Lauf(dir, {.Schwimmer = 40});
    const Exportdaten v = BereiteLaufVor(Wettkampfmodell::Lies(dir.filePath("wk")), {QStringLiteral("Gruß")},
                                         Versicherungstexte('D'), 'D');
    QVERIFY(!QFileInfo::exists(Dateipfade::Binde(dir.filePath("wk")).Export));
    m_Drucker->setOutputFileName(dir.filePath("vorschau.pdf"));
    ZeichneVorschau(*m_Drucker, v);
    const QList<PdfSeite> seiten = LiesPdf(dir.filePath("vorschau.pdf"));
    QCOMPARE(seiten.size(), 4);
    QVERIFY(WortBei(seiten[0], "Meldebogen", 1200, 70, Anker::Mitte));
    QVERIFY(WortInZeile(seiten[0], "Gruß", 2360));
    for (int i = 1; i < 4; ++i) {
      QVERIFY(WortBei(seiten[i], "Meldeliste", 1200, 70, Anker::Mitte));
      QVERIFY(WortBei(seiten[i], QString::number(i), 400, 838, Anker::Mitte));
    }

    const Exportdaten d = LaufeIn(dir.filePath("wk"), p).Daten;
    QCOMPARE(v.Exportname, d.Exportname);
    QCOMPARE(v.Exportordner, d.Exportordner);
    QCOMPARE(v.AnzahlMeldebloecke, d.AnzahlMeldebloecke);
    QCOMPARE(v.AnzahlKampfrichter, d.AnzahlKampfrichter);
    QCOMPARE(v.Gelder.MeldegeldGesamt, d.Gelder.MeldegeldGesamt);
    QCOMPARE(v.AnzahlListen, 3);
    QCOMPARE(d.AnzahlListen, 3);
  }

  // A PDF file that cannot be written ends the printing with a message naming it;
  // the run goes on to the archive.
  void DruckfehlerBeendetNurDenDruck() {
    QTemporaryDir dir;
    Laufparameter p = Lauf(dir);
    const QString blockiert = PdfDatei(Dateipfade::Binde(dir.filePath("wk")).Export, MeldebogenTitel(1, 1));
    QVERIFY(QDir().mkpath(blockiert));
    int listen = 0;
    p.DruckeMeldebogen = [&](const Exportdaten& d, int k, int n) { DruckeMeldebogen(*m_Drucker, d, k, n); };
    p.DruckeMeldeliste = [&](const Exportdaten&, int, int) { ++listen; };
    const Laufergebnis e = LaufeIn(dir.filePath("wk"), p);
    QVERIFY2(e.Druckfehler.contains(blockiert), qPrintable(e.Druckfehler));
    QVERIFY(e.Druckfehler.contains(QStringLiteral("Meldebogen  (1/1)")));
    QVERIFY(e.Druckfehler.contains(QStringLiteral("trotzdem erstellt")));
    QCOMPARE(listen, 0);
    QCOMPARE(Starte("unzip", {"-tq", e.Archiv}), 0);
  }
};

// The printouts need the GUI layer, but no window.
int main(int argc, char** argv) {
  Testumgebung umgebung;
  QGuiApplication anwendung(argc, argv);
  TestDruck test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "test_druck.moc"
