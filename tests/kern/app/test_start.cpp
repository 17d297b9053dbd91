/*
 * Runs the start-up checks against small made-up folders and fixed texts: missing files, messages
 * in three languages, path length, font, date range, button visibility and the completion of the
 * club files. A slot ending in _data fills the table, and the slot of the same name runs once per
 * row and reads it with QFETCH. Tests that need files work in a QTemporaryDir of their own, filled
 * by LegeWettkampfAn, so they can run in any order. The loaded Qt translation is shared by the
 * whole process, so the test that changes it loads 'E' at its end.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "Testumgebung.h"

#include "kern/app/Schalterregeln.h"
#include "kern/app/Startpruefung.h"
#include "kern/common/Hilfedateien.h"
#include "kern/common/Sprache.h"
#include "kern/common/Zeiten.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Vereinsdateien.h"
#include "kern/data/Wettkampfordner.h"
#include "Wettkampfordner.h"

class TestStart : public QObject {
  Q_OBJECT

 private slots:
  // One empty folder serves as competition and help folder, so both lists appear in full. Each
  // name is followed by two blanks, the last one too, and OrdnerMeldung puts the list into its
  // text with these blanks.
  void OrdnerpruefungNenntJedeFehlendeDatei() {
    QTemporaryDir leer;
    const Start::Fehlend fehlend = Start::FehlendeDateien(leer.path(), leer.path());
    QCOMPARE(fehlend.Ordner, QStringLiteral("m_Verein.dat  MeldGeld.Dat  Veranst.Tit  WkTitel.Dat  "));
    QCOMPARE(fehlend.Hilfe, QStringLiteral("Trans-D.html  Trans-E.html  Trans-F.html  "));
    // The check may only look: a file it created on the way would show up here.
    QCOMPARE(QDir(leer.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
  }

  // Each folder is named with the files missing there: the help files with the
  // installation's help folder, not with the competition folder.
  void OrdnermeldungNenntJedenOrt_data() {
    QTest::addColumn<QString>("ordner");
    QTest::addColumn<QString>("hilfe");
    QTest::addColumn<QString>("text");
    const QString kopf = QStringLiteral("Directory of QEL-TRANSFER\nwas not found correctly !\n\n");
    // Three blanks stand before the closing bracket: two end the list itself and one belongs to
    // the message. The empty second list drops its whole block, folder line included.
    QTest::newRow("competition files") << "Veranst.Tit  "
                                       << "" << kopf + "( /wk )\n(  Veranst.Tit   )";
    QTest::newRow("help files") << ""
                                << "Trans-E.html  " << kopf + "( /usr/share/hilfe )\n(  Trans-E.html   )";
    QTest::newRow("both") << "WkTitel.dat  "
                          << "Trans-D.html  Trans-F.html  "
                          << kopf +
                                 "( /wk )\n(  WkTitel.dat   )\n( /usr/share/hilfe )\n(  Trans-D.html  Trans-F.html   )";
  }
  void OrdnermeldungNenntJedenOrt() {
    QFETCH(QString, ordner);
    QFETCH(QString, hilfe);
    QFETCH(QString, text);
    // The braces fill Fehlend in member order, first Ordner, then Hilfe. Swapped lists would be
    // named under the wrong folder.
    QCOMPARE(Start::OrdnerMeldung(QStringLiteral("/wk"), QStringLiteral("/usr/share/hilfe"), {ordner, hilfe}, 'E'),
             text);
  }

  // Before a flag is clicked the start-up speaks the desktop's language, and so do
  // Qt's own dialogs.
  void StartmeldungenInJederSprache_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QString>("ordner");
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("schrift");
    QTest::addColumn<QString>("qtAbbruch");
    QTest::newRow("D") << 'D' << "Der Ordner von QEL-TRANSFER\nwurde nicht vollständig gefunden !"
                       << "Der Pfad von QEL-TRANSFER\nist zu lang !"
                       << "Die Windows-Schrift ARIAL"
                       << "Abbrechen";
    QTest::newRow("E") << 'E' << "Directory of QEL-TRANSFER\nwas not found correctly !"
                       << "Path of QEL-TRANSFER\nis too long !"
                       << "The Windows-Font ARIAL"
                       << "Cancel";
    QTest::newRow("F") << 'F' << "Le dossier de QEL-TRANSFER\nn'a pas été trouvé correctement !"
                       << "Le chemin de QEL-TRANSFER\nest trop long !"
                       << "La police Windows ARIAL"
                       << "Annuler";
  }
  void StartmeldungenInJederSprache() {
    QFETCH(char, sprache);
    QFETCH(QString, ordner);
    QFETCH(QString, pfad);
    QFETCH(QString, schrift);
    QFETCH(QString, qtAbbruch);
    // With the help list empty, the empty help path does not matter. Only the start of each
    // message is compared, so the wording behind it may differ.
    QVERIFY(Start::OrdnerMeldung(QStringLiteral("/wk"), {}, {QStringLiteral("Veranst.Tit  "), {}}, sprache)
                .startsWith(ordner));
    QVERIFY(Start::PfadMeldung(QStringLiteral("/a"), sprache).startsWith(pfad));
    QVERIFY(Start::SchriftMeldung(sprache).startsWith(schrift));
    LadeQtUebersetzung(sprache);
    // Qt looks up the button texts of its standard dialogs in the context QPlatformTheme. Without
    // a matching translation translate returns the source text, so the row for 'E' expects
    // "Cancel" itself.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtAbbruch);
    // An installed translation outlives this slot; without this call the last row would leave
    // French texts to the tests that follow.
    LadeQtUebersetzung('E');
  }

  void OrdnerpruefungFindetNamenInJederSchreibweise() {
    QTemporaryDir ordner;
    LegeWettkampfAn(ordner.path());
    // Where file names are case-sensitive, a plain lookup of m_Verein.dat now fails, so the check
    // has to compare names without regard to case.
    QVERIFY(QFile::rename(ordner.filePath("m_Verein.dat"), ordner.filePath("M_VEREIN.DAT")));
    QVERIFY(Start::FehlendeDateien(ordner.path(), Hilfeordner()).Leer());
  }

  // Only what the system refuses is too long: a part beyond a file name's length, or no
  // room below the folder for Export and a file of the longest name.
  void Pfadlaenge_data() {
    QTest::addColumn<int>("teil");
    QTest::addColumn<int>("teile");
    QTest::addColumn<bool>("zuLang");
    // A path has teile * (teil + 1) characters, the slash counted with each part: 68 and 1 give
    // 69, 199 and 19 give 3800.
    QTest::newRow("69") << 68 << 1 << false;
    QTest::newRow("a part of 255") << 255 << 1 << false;
    // The whole path has only 257 characters here, so it is the single part that makes it too
    // long.
    QTest::newRow("a part of 256") << 256 << 1 << true;
    QTest::newRow("3800 in parts") << 199 << 19 << false;
    // Export and a name of 255 characters, each with its slash, add 7 + 256. 3800 becomes 4063 and
    // 4000 becomes 4263, on either side of the 4096 that Linux allows.
    QTest::newRow("4000 in parts") << 199 << 20 << true;
  }
  void Pfadlaenge() {
    QFETCH(int, teil);
    QFETCH(int, teile);
    QFETCH(bool, zuLang);
    QString pfad;
    for (int i = 0; i < teile; ++i) pfad += QLatin1Char('/') + QString(teil, QLatin1Char('a'));
    QCOMPARE(Wettkampfordner::PfadZuLang(pfad), zuLang);
    // PfadMeldung does not test the length itself; it gives the text for the short paths of the
    // table as well.
    QVERIFY(Start::PfadMeldung(pfad, 'E').startsWith(QStringLiteral("Path of QEL-TRANSFER\nis too long !\n\n( /aaa")));
  }

  void Schrift_data() {
    QTest::addColumn<QString>("familie");
    QTest::addColumn<bool>("genuegt");
    QTest::newRow("Arial") << "Arial" << true;
    // Liberation Sans has the same character widths as Arial, so layouts made for Arial keep their
    // line lengths.
    QTest::newRow("Ersatz") << "Liberation Sans" << true;
    QTest::newRow("andere") << "DejaVu Sans" << false;
  }
  void Schrift() {
    QFETCH(QString, familie);
    QFETCH(bool, genuegt);
    QCOMPARE(Start::SchriftGenuegt(familie), genuegt);
  }

  void Zeitraum_data() {
    QTest::addColumn<QStringList>("daten");
    QTest::addColumn<QString>("zeile");
    // Without a day the range comes out reversed, a late first date and an early last one, as a
    // search for minimum and maximum leaves its opening values. Callers get this line, not an
    // empty text.
    QTest::newRow("nur Satz 0") << QStringList() << "31.12.3000  -  01.01.1800";
    QTest::newRow("ein Tag") << QStringList{"07.07.2024"} << "07.07.2024  -  07.07.2024";
    // The dates must be compared as days, not as text: as text "01.06.2024" would come first and
    // "31.12.2023" last.
    QTest::newRow("ungeordnet") << QStringList{"02.06.2024", "31.12.2023", "15.01.2025", "01.06.2024"}
                                << "31.12.2023  -  15.01.2025";
  }
  void Zeitraum() {
    QFETCH(QStringList, daten);
    QFETCH(QString, zeile);
    QTemporaryDir ordner;
    LegeWettkampfAn(ordner.path(), daten);
    QCOMPARE(Start::Zeitraum(ordner.filePath("WkTitel.Dat")), zeile);
  }

  void BeschaedigteWettkampfdateiNenntDieDatei() {
    QTemporaryDir ordner;
    LegeWettkampfAn(ordner.path());
    QFile f(ordner.filePath("WkTitel.Dat"));
    QVERIFY(f.open(QIODevice::Append));
    f.write("xyz");
    // Closing writes out QFile's buffer; before that, Zeitraum could still read the file without
    // the extra bytes.
    f.close();
    try {
      Start::Zeitraum(f.fileName());
      // Reached only when Zeitraum returns normally; a wrong exception type would not be caught
      // below.
      QFAIL("no error");
    } catch (const DateiFehler& e) {
      QCOMPARE(e.Datei(), f.fileName());
    }
  }

  // The counts include the template record, so 1 means no real entry. The first flag needs more
  // than one club, the second more than one individual or relay entry, whatever the number of
  // clubs.
  void Sichtbarkeit_data() {
    QTest::addColumn<int>("vereine");
    QTest::addColumn<int>("einzel");
    QTest::addColumn<int>("staffel");
    QTest::addColumn<bool>("meldungen");
    QTest::addColumn<bool>("transfer");
    QTest::newRow("kein Verein") << 1 << 1 << 1 << false << false;
    QTest::newRow("nur Vorlagen") << 2 << 1 << 1 << true << false;
    QTest::newRow("ein Schwimmer") << 2 << 2 << 1 << true << true;
    QTest::newRow("eine Staffel") << 2 << 1 << 2 << true << true;
    QTest::newRow("Meldungen ohne Verein") << 1 << 3 << 1 << false << true;
  }
  void Sichtbarkeit() {
    QFETCH(int, vereine);
    QFETCH(int, einzel);
    QFETCH(int, staffel);
    QFETCH(bool, meldungen);
    QFETCH(bool, transfer);
    // The extra brackets keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(SichtAusAnzahlen(vereine, einzel, staffel), (Schaltersicht{meldungen, transfer}));
  }

  void VorhandeneVereinsdateienBleiben() {
    QTemporaryDir ordner;
    LegeWettkampfAn(ordner.path(), {QStringLiteral("01.06.2024")}, 2);
    const Dateipfade p = Dateipfade::Binde(ordner.path());
    // The first call creates the files, so that the second one below meets both existing and
    // missing ones.
    ErgaenzeVereinsdateien(p, false, {});
    TEinzelmeldung schwimmerin = VorlageEinzel(false);
    schwimmerin.Familienname = QStringLiteral("Meier");
    Einzelmeldedatei(p.EMeldung).PlatziereNeu(schwimmerin);
    QFile::remove(p.Kari);
    QFile::remove(p.Bemerk);

    ErgaenzeVereinsdateien(p, false, {QStringLiteral("Bitte früh einteilen")});
    // Two records are the template and Meier. A file written anew would hold the template alone,
    // as the judges' file does after its removal.
    QCOMPARE(SatzAnzahl<TEinzelmeldung>(p.EMeldung), 2);
    QCOMPARE(SatzAnzahl<TKampfrichter>(p.Kari), 1);
    QFile bemerk(p.Bemerk);
    QVERIFY(bemerk.open(QIODevice::ReadOnly));
    // The remark is stored in Latin-1 with a DOS line end, ü being the single byte FC. The h is no
    // hex digit, so the escape ends before it.
    QCOMPARE(bemerk.readAll(), QByteArray("Bitte fr\xFCh einteilen\r\n"));
    QCOMPARE(LeseSchaltersicht(p), (Schaltersicht{true, true}));
  }
};

// The class with Q_OBJECT stands in a .cpp file, so the moc output has to be included after it.
QEL_KERNTEST_MAIN(TestStart)
#include "test_start.moc"
