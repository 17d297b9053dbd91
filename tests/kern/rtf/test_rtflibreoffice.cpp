/*
 * Has LibreOffice convert the written RTF files and compares the text that a reader would see.
 * initTestCase converts one form and one list page to plain text, which Meldebogen and Meldeliste
 * then only search. MeldebogenEineSeite writes its own documents and goes through PDF and
 * pdftotext, because page breaks and columns exist only in the printed layout. Without soffice the
 * whole class is skipped.
 */
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "Testumgebung.h"

#include "kern/common/Cp1252.h"
#include "kern/output/Wettkampfmodell.h"
#include "kern/export/Versicherungen.h"
#include "kern/rtf/RtfPruefung.h"

namespace {

// A competition at the limits of the form: every address field full, seven remark
// lines of 90 characters, the French declarations; and list pages enough to break.
Exportdaten GrosseMeldung(Fixtur& f) {
  // Goes through pointers so that both records are changed in place. The name has 40 characters,
  // the other three fields 39 each.
  for (TVerein* v : {&f.veranstalter, &f.verein}) {
    v->Vereinsname = QStringLiteral("Schwimmgemeinschaft Wasserfreunde Köln-W");
    v->Ansprechpartner = QStringLiteral("Maximiliane Wilhelmine von Hohenzollern");
    v->Strasse = QStringLiteral("Mühlenweg 123 (Hinterhof, 3. Etage) li.");
    v->eMail = QStringLiteral("meldungen.fruehj@wasserfreunde-koeln.de");
  }
  f.schwimmer.append(Schwimmer("Beethoven", "van#Ludwig", "345678", "2001", 'M', {{1, " 5:02,17"}}));
  // Each swimmer takes three list lines, a name and two starts. 70 of them make 210, far beyond
  // the 50 that fit on one page.
  for (int n = 0; n < 70; ++n)
    f.schwimmer.append(
        Schwimmer(QStringLiteral("Nachname%1").arg(n), "Sam", "", "2001", 'M', {{1, " 1:10,00"}, {3, " 0:40,00"}}));
  // the longest age class a team can have
  f.staffeln.append(Staffel(2, QStringLiteral("Jugend 2011 - 2014 W"), {{2, " 1:58,40"}}));
  const QString zeile = QStringLiteral(
      "Bitte beachten: Unsere Mannschaft reist mit zwei Kleinbussen an und benötigt Parkplätze ab 8 Uhr.");
  QStringList bemerkungen;
  // The number takes three characters, so 87 of the sentence's 97 remain and each remark ends with
  // "Parkplätze".
  for (int i = 1; i <= 7; ++i) bemerkungen.append((QString::number(i) + QStringLiteral(") ") + zeile).left(90));
  const Exportdaten d = BereiteLaufVor(f.Schreibe().Wettkampf(), bemerkungen, Versicherungstexte('F'), 'D');
  // Written before returning, because the caller looks for the pages in the export folder.
  SchreibeDokumente(d);
  return d;
}

}  // namespace

// Opens the written documents with LibreOffice, as the organiser would, and reads
// back their text. One conversion run for all files: LibreOffice is slow to start.
class TestRtfLibreOffice : public QObject {
  Q_OBJECT

  Fixtur m_Fixtur;
  // A profile of its own for the conversions. With the user's profile, a LibreOffice that is
  // already open would take over the job. The folder is deleted with the test object.
  QTemporaryDir m_Profil;
  QString m_Soffice;
  // Filled once by initTestCase; the tests that search them must not change them.
  QString m_Formular, m_Liste;

  // The files as LibreOffice prints them: one text per page, laid out as on paper.
  QStringList Druckseiten(const QStringList& dateien, const QString& ziel) {
    QProcess p;
    p.start(m_Soffice, QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(m_Profil.path()).toString(),
                                   "--headless", "--convert-to", "pdf", "--outdir", ziel} +
                           dateien);
    // Gives up after three minutes or on an error code. The empty list then fails the caller's
    // comparison of sizes.
    if (!p.waitForFinished(180000) || p.exitCode() != 0) return {};
    QStringList seiten;
    for (const QString& datei : dateien) {
      QProcess t;
      // -layout keeps what stands side by side on paper in one text line, which the column
      // patterns rely on. The final "-" sends the text to standard output.
      t.start("pdftotext", {"-layout", ziel + "/" + QFileInfo(datei).completeBaseName() + ".pdf", "-"});
      t.waitForFinished(20000);
      QStringList s = QString::fromUtf8(t.readAllStandardOutput()).remove(QChar(0x2006)).split('\f');
      // One page gives "text\f", which splits into the text and an empty rest. Empty output still
      // splits into one empty string, so there is an element to remove.
      s.removeLast();  // pdftotext ends every page with a form feed
      // One string per file, in the order given, with a form feed left only between pages. A form
      // feed in the result therefore means a second page.
      seiten.append(s.join(QStringLiteral("\f")));
    }
    return seiten;
  }

  QString AlsText(const QString& datei) {
    QFile f(m_Fixtur.ordner.path() + "/text/" + QFileInfo(datei).completeBaseName() + ".txt");
    // A file that was not converted reads as empty text, which initTestCase reports together with
    // LibreOffice's error output.
    if (!f.open(QIODevice::ReadOnly)) return {};
    // LibreOffice writes a run of blanks with a six-per-em space before each of them
    return QString::fromUtf8(f.readAll()).remove(QChar(0x2006));
  }

 private slots:
  void initTestCase() {
    m_Soffice = QStandardPaths::findExecutable("soffice");
    // A skip in initTestCase also skips the test functions after it, so they can rely on m_Soffice
    // and the two texts.
    if (m_Soffice.isEmpty()) QSKIP("LibreOffice (soffice) is not installed");
    // The braces must show up in the text, while the file names expected below carry the name as
    // SV_Blau_Musterstadt.
    m_Fixtur.verein.Vereinsname = "SV {Blau} Musterstadt";
    // This third individual start raises the swimmers' fees from 15.00 to 20.00 and the total from
    // 47.50 to 52.50, the sums Meldebogen looks for.
    m_Fixtur.schwimmer.append(Schwimmer("Grün", "Jürgen", "98765", "2003", 'M', {{1, " 0:59,99"}}));
    SchreibeBytes(m_Fixtur.ordner.path() + "/Staffelpersonen.txt",
                  "StaffelNummer\tAltersklasse\tGeschlecht\tWkNr\tPosition\tFamilienname\tVorname\tJahrgang\n"
                  "1\tJugend A\tM\t5\t2\tGr\xc3\xbcn\tJ\xc3\xbcrgen\t2003\n");
    const Exportdaten d = SchreibeDokumente(m_Fixtur);
    QProcess p;
    p.start(m_Soffice,
            {"-env:UserInstallation=" + QUrl::fromLocalFile(m_Profil.path()).toString(), "--headless", "--convert-to",
             "txt:Text (encoded):UTF8", "--outdir", m_Fixtur.ordner.path() + "/text", Bogenpfad(d), Seitenpfad(d, 1)});
    QVERIFY(p.waitForFinished(180000));
    QCOMPARE(p.exitCode(), 0);
    m_Formular = AlsText(Bogenpfad(d));
    m_Liste = AlsText(Seitenpfad(d, 1));
    QVERIFY2(!m_Formular.isEmpty() && !m_Liste.isEmpty(), p.readAllStandardError().constData());
  }

  void Meldebogen() {
    for (const char* text : {"Meldebogen",
                             "Ausrichter SC",
                             "SV {Blau} Musterstadt",
                             "Hauptstraße 1",
                             "DSV - Württemberg [18]   ID: 4711",
                             "Pokalschwimmen 2007",
                             "12.05.2007  -  13.05.2007",
                             "070513-Musterstadt-Me-SV_Blau_Musterstadt.Zip",
                             "070513-Musterstadt-Me-SV_Blau_Musterstadt.DSV",
                             "Meldebogen - SV_Blau_Musterstadt.rtf",
                             "Einzelmeldungen",
                             "20.00 Euro",
                             "12.50 Euro",
                             "52.50 Euro",
                             "Bitte zwei Bahnen",
                             "Anreise am Vortag",
                             "Rückfragen an Erika",
                             "Versicherungen gemäß deutscher Wettkampf-Bestimmungen :",
                             "-  besitzen Startrecht,",
                             "Droits d’inscription",
                             "Unterschrift / Signature / Signature"})
      QVERIFY2(m_Formular.contains(QString::fromUtf8(text)), text);
    // the counts stand in their own cells, each just before its kind: 3 individual, 1 relay, 1 flat fee
    const QStringList zeilen = m_Formular.split('\n');
    for (const auto& [zahl, art] : {std::pair{"3", "Einzelmeldungen"}, {"1", "Staffelmeldungen"}, {"1", "Pauschale"}}) {
      // Looks for a line that equals the word, not one that contains it. The check for i > 0
      // covers both a missing line (-1) and a first line with nothing before it.
      const qsizetype i = zeilen.indexOf(QString::fromLatin1(art));
      QVERIFY2(i > 0, art);
      QCOMPARE(zeilen[i - 1], QString::fromLatin1(zahl));
    }
  }

  void Meldeliste() {
    for (const char* text :
         {"Meldeliste", "SV {Blau} Musterstadt", "Seite", "Muster, Erika", "( Gruppe 1 )", "Abschnitte: 1, 3",
          "Muster, Max", "(1995)", "ID: 123456", "1:12,45", "Grün, Jürgen", "0:59,99", "Mannschaft / Team / Équipe 1",
          "(Jugend A)", "2:10,00", "2. Grün, Jürgen (2003)", "No de compétition", "temps d’inscription"})
      QVERIFY2(m_Liste.contains(QString::fromUtf8(text)), text);
  }

  // The form is one A4 page, as on paper, and says "à"; the list lines stand in their
  // columns: the swimmer named as the chooser names him, a team's entry on its line.
  void MeldebogenEineSeite_data() {
    QTest::addColumn<bool>("gross");
    QTest::addColumn<QStringList>("listenzeilen");
    // The patterns allow any number of blanks between columns but no line break, so name, event
    // and time must share a line.
    QTest::newRow("demo competition") << false
                                      << QStringList{
                                             R"(Beethoven, Ludwig, van +\(2011\) +ID: 345678 +7 +5:02,17)",
                                             R"(Mannschaft / Team / Équipe 2 +\(Jugend 2011 - 2014\) +18 +2:24,75)"};
    QTest::newRow("large competition") << true
                                       << QStringList{
                                              R"(Beethoven, Ludwig, van +\(2001\) +ID: 345678 +3 +5:02,17)",
                                              R"(Mannschaft / Team / Équipe 2 +\(Jugend 2011 - 2014 W\) +5 +1:58,40)"};
  }
  void MeldebogenEineSeite() {
    QFETCH(bool, gross);
    QFETCH(QStringList, listenzeilen);
    Fixtur f;
    // The lambda is called on the spot, so the demo competition is laid out only when its row
    // runs. Demodaten leaves the declarations empty; they are set before writing.
    const Exportdaten d = gross ? GrosseMeldung(f) : [&] {
      Exportdaten demo = Demodaten(f.ordner.path());
      demo.Versicherungen = Versicherungstexte('D');
      SchreibeDokumente(demo);
      return demo;
    }();
    // The form goes first, so seiten[0] is the form and the rest are list pages.
    QStringList dateien{Bogenpfad(d)};
    for (const QString& seite : Listenseiten(d)) dateien.append(d.Exportordner + "/" + seite);
    QCOMPARE(dateien.size(), 1 + d.AnzahlListen);
    const QStringList seiten = Druckseiten(dateien, f.ordner.path() + "/pdf");
    QCOMPARE(seiten.size(), dateien.size());
    QVERIFY2(!seiten[0].contains('\f'), qPrintable(seiten[0]));
    QVERIFY2(seiten[0].contains(QString::fromUtf8("an / to / à")), qPrintable(seiten[0]));
    QVERIFY(seiten[0].contains("Unterschrift / Signature / Signature"));
    // Joined because an entry may stand on any of the list pages.
    const QString liste = seiten.mid(1).join('\f');
    for (const QString& muster : listenzeilen)
      QVERIFY2(QRegularExpression(muster).match(liste).hasMatch(), qPrintable(muster + "\n" + liste));
  }
};

QEL_KERNTEST_MAIN(TestRtfLibreOffice)
#include "test_rtflibreoffice.moc"
