/*
 * Tests the choice of a competition folder at three levels: the functions of Ordnerwahl that
 * remember, resolve and suggest folders, the TOrdnerwahl chooser by itself, and a whole start
 * through THauptbildschirm::FormActivate. A modal dialog holds up its caller, so a test sets up a
 * Dialogwaechter first and its handler works the open dialog from inside that call. Messages are
 * answered from m_Hinweise, which needs its answers before the click that brings the message up
 * and keeps the texts for the checks afterwards. The remembered folders outlive a single test,
 * which is why init empties them.
 */
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "Dialogwaechter.h"
#include "Oberflaechentest.h"
#include "Wettkampfordner.h"
#include "kern/app/Ordnerwahl.h"
#include "fenster/app/TBildknopf.h"
#include "fenster/app/THauptbildschirm.h"
#include "fenster/app/TOrdnerwahl.h"
#include "fenster/app/TTitelbildschirm.h"
#include "kern/common/Einstellungen.h"
#include "kern/common/Sprache.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Ordnerwahl.h"
#include "Testhilfen.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/app/Startpruefung.h"
#include "fenster/common/THinweisTrans.h"

// The choice of the competition folder when the start-up's folder fails the check.
class TestOrdnerwahl : public Oberflaechentest {
  Q_OBJECT

  struct Programm1 {
    // hinweis takes the address of haupt, so haupt is declared first: members are built in this
    // order and destroyed in reverse, and haupt outlives the two windows below.
    THauptbildschirm haupt;
    THinweisTrans hinweis{&haupt};
    TTitelbildschirm titel;
    explicit Programm1(const QString& ordner) : haupt(ordner) {
      // haupt gets only the addresses of the other two members, so a Programm1 has to stay where
      // it was built. The fields not named here keep their defaults.
      haupt.SetzeFenster({.Hinweis = &hinweis, .Titel = &titel});
    }
  };

  // Makes a folder below basis with the files of a competition in it. The path comes back just as
  // it was joined, so tests can compare it as a string with what the chooser returns. The folder
  // lives only as long as basis.
  static QString Wettkampf(const QTemporaryDir& basis, const QString& name) {
    const QString ordner = basis.filePath(name);
    // mkpath makes missing parents too, which the two-level name in LangerPfadInDerMitteGekuerzt
    // relies on.
    QDir().mkpath(ordner);
    LegeWettkampfAn(ordner);
    return ordner;
  }
  // Two competitions used one after the other: the older and the newer.
  static std::pair<QString, QString> ZweiBenutzte(const QTemporaryDir& basis) {
    // alt is remembered before neu, so the chooser lists neu in row 0 and alt in row 1; the tests
    // below count on these rows.
    const QString alt = Wettkampf(basis, QStringLiteral("alt")), neu = Wettkampf(basis, QStringLiteral("neu"));
    Ordnerwahl::Merke(alt);
    Ordnerwahl::Merke(neu);
    return {alt, neu};
  }
  // Hidden entries are listed as well, so a hidden file left behind shows up. Without "." and ".."
  // an untouched folder gives an empty list, which is what the tests for leaving no traces compare
  // with.
  static QStringList Inhalt(const QString& ordner) {
    return QDir(ordner).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
  }

 private slots:
  // Runs before each test function and again before each data row, so no row sees the folders or
  // messages of the one before.
  void init() {
    Einstellungen::SetzeWettkampfordner({});
    m_Hinweise.Leeren();
    Programm::Sprache = 0;
    // Fixes the locale whatever the machine is set to: StartMitAusschreibung expects the chooser's
    // English button text from a start in which no flag was clicked.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  }

  // All four rows must give the same plain path of the folder w: without the trailing slash,
  // without the detour through "..", and for Veranst.Tit the folder that holds it.
  void DateiStehtFuerIhrenOrdner_data() {
    QTest::addColumn<QString>("angabe");
    QTest::newRow("Ordner") << "w";
    QTest::newRow("mit Schrägstrich") << "w/";
    QTest::newRow("Umweg") << "w/../w";
    QTest::newRow("Datei darin") << "w/Veranst.Tit";
  }
  void DateiStehtFuerIhrenOrdner() {
    QFETCH(QString, angabe);
    QTemporaryDir basis;
    const QString ordner = Wettkampf(basis, QStringLiteral("w"));
    QCOMPARE(Ordnerwahl::AlsOrdner(basis.filePath(angabe)), ordner);
  }

  // Seven folders, 0 to 6, are remembered in turn. The list stops at five with the newest first,
  // so 0 and 1 have dropped out.
  void MerktDieFuenfNeuestenDieNochDaSind() {
    QTemporaryDir basis;
    QStringList ordner;
    for (int i = 0; i < 7; ++i) {
      ordner << basis.filePath(QString::number(i));
      // The folders have to exist on disk, because Zuletzt leaves out the ones that are gone.
      QVERIFY(QDir().mkpath(ordner.last()));
      Ordnerwahl::Merke(ordner.last());
    }
    QCOMPARE(Ordnerwahl::Zuletzt(), (QStringList{ordner[6], ordner[5], ordner[4], ordner[3], ordner[2]}));
    Ordnerwahl::Merke(ordner[3]);  // used again: first, and only once
    QCOMPARE(Ordnerwahl::Zuletzt(), (QStringList{ordner[3], ordner[6], ordner[5], ordner[4], ordner[2]}));
    QVERIFY(QDir(ordner[5]).removeRecursively());  // a stick that is not plugged in
    // The gap is not filled up: 0 and 1 still exist but fell out of the list earlier, so four
    // entries remain in their old order.
    QCOMPARE(Ordnerwahl::Zuletzt(), (QStringList{ordner[3], ordner[6], ordner[4], ordner[2]}));
  }

  void WahlSprichtDieSpracheDesDesktops_data() {
    QTest::addColumn<QLocale::Language>("sprache");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("suchen");
    QTest::addColumn<QString>("abbruch");
    QTest::newRow("D") << QLocale::German << "Wettkampfordner wählen"
                       << "Anderen Ordner suchen …"
                       << "Abbruch";
    QTest::newRow("E") << QLocale::English << "Choose the competition folder"
                       << "Look for another folder …"
                       << "Cancel";
    QTest::newRow("F") << QLocale::French << "Choisir le dossier de la compétition"
                       << "Chercher un autre dossier …"
                       << "Annuler";
    // Italian stands for the languages the chooser has no texts for; they get the English ones.
    QTest::newRow("andere") << QLocale::Italian << "Choose the competition folder"
                            << "Look for another folder …"
                            << "Cancel";
  }
  void WahlSprichtDieSpracheDesDesktops() {
    QFETCH(QLocale::Language, sprache);
    QFETCH(QString, titel);
    QFETCH(QString, suchen);
    QFETCH(QString, abbruch);
    QTemporaryDir basis;
    const auto [alt, neu] = ZweiBenutzte(basis);
    // The language letter is worked out from the row's own locale and handed in, so the English
    // default set by init plays no part here.
    TOrdnerwahl dialog(basis.path(), SpracheDesOrts(QLocale(sprache)));
    Dialogwaechter<TOrdnerwahl> wahl([&](TOrdnerwahl& d) {
      QCOMPARE(d.windowTitle(), titel);
      QCOMPARE(Kind<QPushButton>(d, "SchalterSuchen")->text(), suchen);
      QCOMPARE(Kind<QPushButton>(d, "SchalterAbbruch")->text(), abbruch);
      QCOMPARE(Kind<QListWidget>(d, "ListeZuletzt")->count(), 2);
      // An entry is the meet's title, a line break and the path. The folder used last is row 0 and
      // already marked, so Return on the default OK button takes it.
      QCOMPARE(Kind<QListWidget>(d, "ListeZuletzt")->item(0)->text(), QStringLiteral("Pfingstschwimmfest\n") + neu);
      QCOMPARE(Kind<QListWidget>(d, "ListeZuletzt")->currentRow(), 0);
      QVERIFY(Kind<QPushButton>(d, "SchalterOK")->isDefault());
      // exec() returns only when the dialog is closed, so the handler has to end it.
      Kind<QPushButton>(d, "SchalterAbbruch")->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // Shows that the handler ran at all; otherwise none of its checks would have been made.
    QVERIFY(wahl.gesehen);
  }

  // Return takes the marked competition in the list, and presses a button that has the focus.
  void ReturnAufDemFokus_data() {
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<int>("ergebnis");
    QTest::newRow("Liste") << "ListeZuletzt" << int(QDialog::Accepted);
    QTest::newRow("OK") << "SchalterOK" << int(QDialog::Accepted);
    QTest::newRow("Abbruch") << "SchalterAbbruch" << int(QDialog::Rejected);
  }
  void ReturnAufDemFokus() {
    QFETCH(QString, fokus);
    QFETCH(int, ergebnis);
    QTemporaryDir basis;
    const auto [alt, neu] = ZweiBenutzte(basis);
    Dialogwaechter<TOrdnerwahl> wahl([&](TOrdnerwahl& d) {
      // Row 1 is alt, not the row marked at the start. Getting alt back shows that the marked row
      // is taken and not simply the newest.
      Kind<QListWidget>(d, "ListeZuletzt")->setCurrentRow(1);
      QWidget* ziel = d.findChild<QWidget*>(fokus);
      ziel->setFocus();
      QTest::keyClick(ziel, Qt::Key_Return);
      if (d.isVisible()) d.reject();  // Return did nothing: the test fails below
    });
    // Waehle gives the outcome as a path: the chosen folder when accepted, an empty string when
    // cancelled. So the rows Liste and OK expect alt, and Abbruch expects the empty string.
    QCOMPARE(TOrdnerwahl::Waehle(basis.path(), nullptr), ergebnis == QDialog::Accepted ? alt : QString());
  }

  void OhneZuletztBenutzteSuchtReturn() {
    // init has emptied the remembered folders. With no row to take, OK is disabled and the search
    // button is the default, so Return leads to the search.
    TOrdnerwahl d(QDir::tempPath(), 'D');
    QVERIFY(Kind<QListWidget>(d, "ListeZuletzt")->isHidden());
    QVERIFY(Kind<QLabel>(d, "LabelZuletzt")->isHidden());
    QVERIFY(!Kind<QPushButton>(d, "SchalterOK")->isEnabled());
    QVERIFY(Kind<QPushButton>(d, "SchalterSuchen")->isDefault());
  }

  // A remembered folder that lost its files is refused with the check's message.
  void NurEinGesunderOrdnerWirdGenommen() {
    QTemporaryDir basis;
    const QString gut = Wettkampf(basis, QStringLiteral("gut")), leer = Wettkampf(basis, QStringLiteral("leer"));
    // Only the files go, the folder stays. A folder that is missing would drop out of the list and
    // never come to the check.
    for (const QString& name : Inhalt(leer)) QVERIFY(QFile::remove(QDir(leer).filePath(name)));
    Ordnerwahl::Merke(gut);
    // Remembered last, so leer is row 0 and is what the first click on OK tries to take.
    Ordnerwahl::Merke(leer);
    TOrdnerwahl d(basis.path(), 'D');
    QCOMPARE(Kind<QListWidget>(d, "ListeZuletzt")->item(0)->text(), leer);  // no title to show
    m_Hinweise.Antworten({ErgebnisOK});
    Kind<QPushButton>(d, "SchalterOK")->click();
    // A dialog that was never finished also reports Rejected, so this says that the folder was not
    // accepted, not that the chooser was closed.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    // The message has to be the very text Pruefe gives for this folder in the chooser's language,
    // so the two cannot drift apart.
    QCOMPARE(m_Hinweise.Verlauf().first().text, Ordnerwahl::Pruefe(leer, 'D'));
    QVERIFY(m_Hinweise.Verlauf().first().text.startsWith(QStringLiteral("Der Ordner von QEL-TRANSFER")));
    // The check only looks: a refused folder must not have gained a file.
    QCOMPARE(Inhalt(leer), QStringList());

    // The same chooser goes on after the refusal. Row 1 is gut, which passes the check, so this
    // time OK accepts and Ordner() gives its path.
    Kind<QListWidget>(d, "ListeZuletzt")->setCurrentRow(1);
    Kind<QPushButton>(d, "SchalterOK")->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.Ordner(), gut);
  }

  void SucheNimmtDenGefundenenOrdner_data() {
    QTest::addColumn<bool>("gesund");
    QTest::newRow("Wettkampf") << true;
    QTest::newRow("leerer Ordner") << false;
  }
  void SucheNimmtDenGefundenenOrdner() {
    QFETCH(bool, gesund);
    QTemporaryDir basis;
    // The bad row uses basis itself, an empty folder that exists, so it is the check that refuses
    // it and not the file dialog.
    const QString ordner = gesund ? Wettkampf(basis, QStringLiteral("w")) : basis.path();
    TOrdnerwahl d(QDir::homePath(), 'E');
    // Only the empty folder brings a message. The good row expects none, so no answer is laid out
    // for it.
    if (!gesund) m_Hinweise.Antworten({ErgebnisOK});
    Dialogwaechter<QFileDialog> suche([&](QFileDialog& f) {
      // fileNameEdit is the name line of Qt's own file dialog, found by its object name. A native
      // dialog of the platform has no such child, and the QVERIFY would fail.
      auto* name = f.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name);
      name->setText(ordner);
      QTest::keyClick(name, Qt::Key_Return);
    });
    Kind<QPushButton>(d, "SchalterSuchen")->click();
    QVERIFY(suche.gesehen);
    QCOMPARE(d.result(), gesund ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // After a refusal Ordner() still gives the folder the chooser was built with, here the home
    // folder, and not the one that was refused.
    QCOMPARE(d.Ordner(), gesund ? ordner : QDir::homePath());
    QCOMPARE(m_Hinweise.Verlauf().size(), gesund ? 0 : 1);
  }

  // Started where the organiser's files are missing (a launcher starts in the home
  // folder): the message, then the chooser; the chosen competition starts.
  void StartOhneWettkampfBietetDieWahl() {
    // heim stays empty and plays the folder the program was started in; basis holds the only
    // competition.
    QTemporaryDir heim, basis;
    const QString wettkampf = Wettkampf(basis, QStringLiteral("Pfingsten"));
    Ordnerwahl::Merke(wettkampf);
    Programm1 p(heim.path());
    m_Hinweise.Antworten({ErgebnisOK});
    // The one remembered competition is row 0 and marked, so OK is enough to take it.
    Dialogwaechter<TOrdnerwahl> wahl([](TOrdnerwahl& d) { Kind<QPushButton>(d, "SchalterOK")->click(); });
    // FormActivate shows the message and the chooser before it returns: true when the start goes
    // on, false when the user cancels, as in AbbruchEndetOhneSpuren.
    QVERIFY(p.haupt.FormActivate());
    QVERIFY(wahl.gesehen);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    // No flag has been clicked yet, so the message is in the system's language. Pruefe names the
    // folder by its absolute path.
    QCOMPARE(m_Hinweise.Verlauf().first().text, Ordnerwahl::Pruefe(QDir(heim.path()).absolutePath(), Systemsprache()));
    QCOMPARE(p.haupt.Wettkampf().Ordner(), wettkampf);
    QVERIFY(!Kind<TBildknopf>(p.haupt, "PanelDeutsch")->isHidden());
    // The failed check and the switch to another competition must not write into the folder the
    // program was started in.
    QCOMPARE(Inhalt(heim.path()), QStringList());
  }

  void AbbruchEndetOhneSpuren() {
    QTemporaryDir heim;
    Programm1 p(heim.path());
    // The signal is sent while FormActivate runs, so the spy has to be there before that call.
    QSignalSpy ende(&p.haupt, &THauptbildschirm::Programmende);
    m_Hinweise.Antworten({ErgebnisOK});
    Dialogwaechter<TOrdnerwahl> wahl([](TOrdnerwahl& d) { Kind<QPushButton>(d, "SchalterAbbruch")->click(); });
    QVERIFY(!p.haupt.FormActivate());
    QVERIFY(wahl.gesehen);
    QCOMPARE(ende.size(), 1);
    // The first argument of the signal is 1 here, so a cancelled start can be told from other
    // endings.
    QCOMPARE(ende.first().first().toInt(), 1);
    QCOMPARE(Inhalt(heim.path()), QStringList());
    // The folder that failed must not be remembered either. init emptied the list, so an entry
    // here could only come from this start.
    QCOMPARE(Einstellungen::Wettkampfordner(), QStringList());
  }

  // The new folder: beside the definition, named after the meet, however long.
  void VorschlagFuerDenNeuenOrdner() {
    QTemporaryDir basis;
    const QString neben = basis.path();
    // The file is never made: the suggestion needs only its path, from which it takes the folder.
    const QString datei = neben + QStringLiteral("/x.dsv8");
    QCOMPARE(Ordnerwahl::Vorschlag(datei, QStringLiteral("\"Letzte Chance\"")),
             neben + QStringLiteral("/Letzte Chance"));
    // Characters that folder names cannot hold everywhere are dropped without a replacement:
    // "1/2:" becomes "12", and "Sprint*?" becomes "Sprint".
    QCOMPARE(Ordnerwahl::Vorschlag(datei, QStringLiteral("Pokal 1/2: Sprint*?")),
             neben + QStringLiteral("/Pokal 12 Sprint"));
    // ".." would name the folder above, so the fixed name Wettkampf takes its place.
    QCOMPARE(Ordnerwahl::Vorschlag(datei, QStringLiteral("..")), neben + QStringLiteral("/Wettkampf"));
    // With Pokal on disk the plain name is taken, and the next suggestion gets a number: "Pokal
    // 2".
    QVERIFY(QDir().mkpath(neben + QStringLiteral("/Pokal")));
    QCOMPARE(Ordnerwahl::Vorschlag(datei, QStringLiteral("Pokal")), neben + QStringLiteral("/Pokal 2"));
    const QString lang =
        Ordnerwahl::Vorschlag(datei, QStringLiteral("Internationales Herbstschwimmfest der Schwimmvereine"));
    // All 52 characters of the name come through uncut.
    QCOMPARE(lang, neben + QStringLiteral("/Internationales Herbstschwimmfest der Schwimmvereine"));
  }

  // Every button shows its whole text, in each language.
  void KnoepfeZeigenIhrenText_data() {
    QTest::addColumn<char>("sprache");
    QTest::newRow("D") << 'D';
    QTest::newRow("E") << 'E';
    QTest::newRow("F") << 'F';
  }
  void KnoepfeZeigenIhrenText() {
    QFETCH(char, sprache);
    TOrdnerwahl d(QDir::tempPath(), sprache);
    d.show();
    // The layout gives the buttons their final widths when the dialog is shown, so the measuring
    // waits for that. The hint counts the text in, so a button narrower than its hint would cut
    // its text.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (QPushButton* k : {Kind<QPushButton>(d, "SchalterSuchen"), Kind<QPushButton>(d, "SchalterAusschreibung"),
                           Kind<QPushButton>(d, "SchalterOK"), Kind<QPushButton>(d, "SchalterAbbruch")})
      QVERIFY2(k->width() >= k->sizeHint().width(), qPrintable(k->text()));
  }

  // A meet definition or Lenex invitation chosen in the chooser becomes a new competition, and the start
  // goes on there; what the import warns of is told before the folder is chosen.
  void StartMitAusschreibung_data() {
    QTest::addColumn<bool>("lenex");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("vorschlag");
    // One answer for each message the row expects: the DSV row has only the start's message, the
    // Lenex row has the import's warnings as well.
    QTest::addColumn<QList<int>>("antworten");
    QTest::addColumn<QString>("kopie");
    QTest::addColumn<int>("saetze");
    QTest::newRow("DSV") << false << "wkdl/sh-real-dsc-2026-07-01-dresden-wk.dsv7"
                         << "2026-07-01-Dresden-Wk.dsv7"
                         << "Letzte Chance" << QList<int>{ErgebnisOK} << "Ausschreibung.dsv7" << 41;
    QTest::newRow("Lenex") << true << "synth-invitation.lxf"
                           << "einladung.lxf"
                           << "Frühjahrsmeeting der Jugend 2027" << QList<int>{ErgebnisOK, ErgebnisOK}
                           << "Ausschreibung.lef" << 11;
  }
  void StartMitAusschreibung() {
    QFETCH(bool, lenex);
    QFETCH(QString, probe);
    QFETCH(QString, datei);
    QFETCH(QString, vorschlag);
    QFETCH(QList<int>, antworten);
    QFETCH(QString, kopie);
    QFETCH(int, saetze);
    if (lenex)
      QEL_BRAUCHT_LENEX_PROBEN();
    else
      QEL_BRAUCHT_DSV_PROBEN();
    QTemporaryDir heim, basis;
    // The row gives a bare file name; from here on datei is the full path in basis.
    datei = basis.filePath(datei);
    QVERIFY(QFile::copy(lenex ? LenexProbe(probe) : DsvProbe(probe), datei));
    Programm1 p(heim.path());
    // the folder chooser opens beside the definition with the meet's name; the user takes another name
    const QString neu = basis.filePath(QStringLiteral("Neu 2026"));
    // Stands in for two choosers, which take their answers in this order: first the definition
    // file, then the new folder. Starts() records where each one opened.
    OrdnerwahlNaht naht({datei, neu});
    m_Hinweise.Antworten(antworten);  // the import's warnings where there are any, the start's message
    Dialogwaechter<TOrdnerwahl> wahl([](TOrdnerwahl& d) {
      QCOMPARE(Kind<QPushButton>(d, "SchalterAusschreibung")->text(),
               QStringLiteral("New competition from a meet definition …"));
      Kind<QPushButton>(d, "SchalterAusschreibung")->click();
    });
    QVERIFY(p.haupt.FormActivate());
    QVERIFY(wahl.gesehen);
    // The first chooser opens in the start folder. The second opens at the suggested name beside
    // the definition, for the DSV row "Letzte Chance" in basis.
    QCOMPARE(naht.Starts(), (QStringList{heim.path(), basis.filePath(vorschlag)}));
    QCOMPARE(p.haupt.Wettkampf().Ordner(), neu);
    QCOMPARE(m_Hinweise.Verlauf().size(), antworten.size());
    // Only the folder really made is remembered, not the start folder and not the suggestion.
    QCOMPARE(Ordnerwahl::Zuletzt(), QStringList{neu});
    QVERIFY(Inhalt(neu).contains(kopie));
    // The number of records shows that the definition was read in full: 41 for the DSV sample, 11
    // for the Lenex one.
    QCOMPARE(SatzAnzahl<TWettkampf>(neu + QStringLiteral("/WkTitel.Dat")), saetze);
  }

  // A faulty definition is told with its lines; a cancelled folder chooser makes nothing;
  // either way the chooser stays.
  void AusschreibungOhneNeuenOrdner_data() {
    QEL_BRAUCHT_DSV_PROBEN();
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QList<int>>("antworten");
    QTest::addColumn<QString>("anfang");
    QTest::newRow("faulty")
        << "wkdl/nk-broken.dsv7" << QList<int>{ErgebnisOK}
        << "Aus der Ausschreibung\nnk-broken.dsv7\nlässt sich kein Wettkampf anlegen:\n- Das Element ERZEUGER fehlt";
    QTest::newRow("warnings, no folder chosen")
        << "wkdl/sh-real-dsvportal-1582026-Wk.dsv7" << QList<int>{ErgebnisOK}
        << "Der Wettkampf\n„25. Int. Dachauer Masters-Cup“\nlässt sich anlegen.\n\nBitte beachten Sie:\n- ";
    // An empty probe means that the file chooser itself is cancelled: no file is copied, no
    // message comes.
    QTest::newRow("cancelled") << "" << QList<int>{} << "";
  }
  void AusschreibungOhneNeuenOrdner() {
    QFETCH(QString, probe);
    QFETCH(QList<int>, antworten);
    QFETCH(QString, anfang);
    QTemporaryDir basis;
    const QString name = QFileInfo(probe).fileName();
    const QString datei = probe.isEmpty() ? QString() : basis.filePath(name);
    if (!datei.isEmpty()) QVERIFY(QFile::copy(DsvProbe(probe), datei));
    TOrdnerwahl d(basis.path(), 'D');
    // Only the definition is laid out. In the row with warnings the import gets as far as the
    // folder chooser, finds no second answer there and makes nothing.
    OrdnerwahlNaht naht({datei});
    m_Hinweise.Antworten(antworten);
    Kind<QPushButton>(d, "SchalterAusschreibung")->click();
    QCOMPARE(naht.Starts().first(), basis.path());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // One message in the first two rows, none in the cancelled one. A faulty definition stops at
    // its first message.
    QCOMPARE(m_Hinweise.Verlauf().size(), antworten.size());
    if (!anfang.isEmpty())
      QVERIFY2(m_Hinweise.Verlauf().first().text.startsWith(anfang), qPrintable(m_Hinweise.Verlauf().first().text));
    // Only the copied definition may lie in the folder, so no half-made competition is left beside
    // it.
    QCOMPARE(Inhalt(basis.path()), probe.isEmpty() ? QStringList() : QStringList{name});
  }

  // A folder already holding a competition is not made over; the chooser stays.
  void AusschreibungInBelegtenOrdner() {
    QEL_BRAUCHT_DSV_PROBEN();
    QTemporaryDir basis;
    const QString datei = basis.filePath(QStringLiteral("wk.dsv7"));
    QVERIFY(QFile::copy(DsvProbe(QStringLiteral("wkdl/sh-real-dsc-2026-07-01-dresden-wk.dsv7")), datei));
    const QString da = Wettkampf(basis, QStringLiteral("da"));
    // Read before the attempt; the same bytes at the end show that the refusal came before
    // anything was written.
    const QByteArray vorher = LeseBytes(da + QStringLiteral("/WkTitel.Dat"));
    TOrdnerwahl d(basis.path(), 'E');
    // The definition itself is a good one, the same sample as in StartMitAusschreibung, so the
    // refusal can only come from the target da.
    OrdnerwahlNaht naht({datei, da});
    m_Hinweise.Antworten({ErgebnisOK});
    d.findChild<QPushButton*>("SchalterAusschreibung")->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(m_Hinweise.Verlauf()[0].text, "The folder\n" + da + "\nholds a competition already.");
    QCOMPARE(LeseBytes(da + QStringLiteral("/WkTitel.Dat")), vorher);
  }

  // A long path in the list of the last competitions is shortened in the middle; the
  // whole one is its tooltip and what is taken.
  void LangerPfadInDerMitteGekuerzt() {
    QTemporaryDir basis;
    const QString lang =
        Wettkampf(basis, QString(90, QLatin1Char('x')) + QStringLiteral("/Bezirksmeisterschaften 2027"));
    Ordnerwahl::Merke(lang);
    TOrdnerwahl d(basis.path(), 'D');
    auto* liste = d.findChild<QListWidget*>("ListeZuletzt");
    // Takes all after the first line break, which is the path without the title.
    const QString zeile = liste->item(0)->text().section(QLatin1Char('\n'), 1);
    // The path below basis alone has 118 characters, 90 of them x, so it cannot fit into 64. The
    // start of the path and the name of the last folder have to survive the cut.
    QVERIFY2(zeile.size() <= 64 && zeile.contains(QStringLiteral("…")), qPrintable(zeile));
    QVERIFY(zeile.startsWith(lang.left(20)));
    QVERIFY(zeile.endsWith(QStringLiteral("/Bezirksmeisterschaften 2027")));
    QCOMPARE(liste->item(0)->toolTip(), lang);
    d.findChild<QPushButton*>("SchalterOK")->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The result has to be the whole path, so it cannot be read back from the shortened text of
    // the row.
    QCOMPARE(d.Ordner(), lang);
  }

  // A file manager hands over a file of the folder: the program starts in its
  // folder and remembers it first.
  void GesunderStartMerktSeinenOrdner() {
    QTemporaryDir basis;
    const QString frueher = Wettkampf(basis, QStringLiteral("frueher")),
                  jetzt = Wettkampf(basis, QStringLiteral("jetzt"));
    Ordnerwahl::Merke(frueher);
    // Hands over the path of a file; as in DateiStehtFuerIhrenOrdner it has to end up as the
    // folder around it.
    Programm1 p(QDir(jetzt).filePath(QStringLiteral("WkTitel.Dat")));
    QVERIFY(p.haupt.FormActivate());
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
    QCOMPARE(p.haupt.Wettkampf().Ordner(), jetzt);
    // A start that passes the check is remembered like a choice by hand, so jetzt moves in front
    // of frueher.
    QCOMPARE(Ordnerwahl::Zuletzt(), (QStringList{jetzt, frueher}));
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestOrdnerwahl)
#include "test_ordnerwahl.moc"
