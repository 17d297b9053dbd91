/*
 * Converts two written RTF documents to plain text with a single headless LibreOffice process and
 * compares that text with what the fixture data should yield. initTestCase adds a club and a
 * swimmer to the shared fixture, writes the documents, converts them and keeps both texts in
 * members. The two test slots only read these members, so they depend on the conversion having
 * run. Without soffice the skip in initTestCase skips them too.
 */
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "Testumgebung.h"

#include "common/Cp1252.h"
#include "rtf/RtfPruefung.h"

// Opens the written documents with LibreOffice, as the organiser would, and reads
// back their text. One conversion run for all files: LibreOffice is slow to start.
class TestRtfLibreOffice : public QObject {
  Q_OBJECT

  Fixtur m_Fixtur;
  // The conversion runs on a user profile of its own: with the default one, a LibreOffice that is
  // already open could take the call over.
  QTemporaryDir m_Profil;
  QString m_Formular, m_Liste;

  QString AlsText(const QString& datei) {
    // soffice names each result after its source, with the suffix replaced: "a.b.rtf" becomes
    // "text/a.b.txt".
    QFile f(m_Fixtur.ordner.path() + "/text/" + QFileInfo(datei).completeBaseName() + ".txt");
    if (!f.open(QIODevice::ReadOnly)) return {};
    // LibreOffice writes a run of blanks with a six-per-em space before each of them
    return QString::fromUtf8(f.readAll()).remove(QChar(0x2006));
  }

 private slots:
  void initTestCase() {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) QSKIP("LibreOffice (soffice) is not installed");
    // Braces open and close groups in RTF, so the name comes back whole only if the writer escapes
    // them.
    m_Fixtur.verein.Vereinsname = "SV {Blau} Musterstadt";
    m_Fixtur.schwimmer.append(Schwimmer("Grün", "Jürgen", "98765", "2003", 'M', {{1, " 0:59,99"}}));
    const Exportdaten d = SchreibeDokumente(m_Fixtur);
    QProcess p;
    p.start(soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(m_Profil.path()).toString(), "--headless",
                      "--convert-to", "txt:Text (encoded):UTF8", "--outdir", m_Fixtur.ordner.path() + "/text",
                      Bogenpfad(d), Seitenpfad(d, 1)});
    QVERIFY(p.waitForFinished(180000));
    QCOMPARE(p.exitCode(), 0);
    m_Formular = AlsText(Bogenpfad(d));
    m_Liste = AlsText(Seitenpfad(d, 1));
    // An exit code of 0 does not prove that both files were written; AlsText returns an empty text
    // for a missing one.
    QVERIFY2(!m_Formular.isEmpty() && !m_Liste.isEmpty(), p.readAllStandardError().constData());
  }

  void Meldebogen() {
    for (const char* text : {"Meldebogen", "Ausrichter SC", "SV {Blau} Musterstadt", "Hauptstraße 1",
                             "DSV - Württemberg [18]   ID: 4711", "Pokalschwimmen 2007", "12.05.2007  -  13.05.2007",
                             "070513-Musterstadt-Me-SV_Blau_Musterstadt.Zip", "070513-Musterstadt-Me-SV_Blau_Musterstadt.DSV",
                             "Meldebogen - SV_Blau_Musterstadt.rtf", "Einzelmeldungen", "20.00 Euro", "12.50 Euro",
                             "52.50 Euro", "Bitte zwei Bahnen", "Anreise am Vortag", "Rückfragen an Erika",
                             "Versicherungen gemäß deutscher Wettkampf-Bestimmungen :", "-  besitzen Startrecht,",
                             "Droits d’inscription", "Unterschrift / Signature / Signature"})
      QVERIFY2(m_Formular.contains(QString::fromUtf8(text)), text);
    // the counts stand in their own cells, each just before its kind: 3 individual, 1 relay, 1 flat fee
    const QStringList zeilen = m_Formular.split('\n');
    for (const auto& [zahl, art] : {std::pair{"3", "Einzelmeldungen"}, {"1", "Staffelmeldungen"}, {"1", "Pauschale"}}) {
      // indexOf compares whole lines, and i > 0 also makes sure that there is a line before it to
      // read.
      const qsizetype i = zeilen.indexOf(QString::fromLatin1(art));
      QVERIFY2(i > 0, art);
      QCOMPARE(zeilen[i - 1], QString::fromLatin1(zahl));
    }
  }

  void Meldeliste() {
    for (const char* text : {"Meldeliste", "SV {Blau} Musterstadt", "Seite", "Muster, Erika", "( Gruppe 1 )",
                             "Abschnitte: 1, 3", "Muster, Max", "(1995)", "ID: 123456", "1:12,45", "Grün, Jürgen",
                             "0:59,99", "Mannschaft / Team / Équipe 1", "(Jugend A)", "2:10,00",
                             "No de compétition", "temps d’inscription"})
      QVERIFY2(m_Liste.contains(QString::fromUtf8(text)), text);
  }
};

QEL_KERNTEST_MAIN(TestRtfLibreOffice)
#include "test_rtflibreoffice.moc"
