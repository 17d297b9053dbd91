/*
 * Tests the main window of the program, together with its about box, options dialog and start-up
 * messages, through the widgets a user would see. Most tests fill a temporary folder with a small
 * competition, build the windows on it, run FormActivate and then look up widgets by object name
 * to check their state. Messages and help calls are recorded in m_Hinweise and m_Hilfe, so answers
 * must be queued, and dialog watchers created, before the call that brings up the message or
 * dialog. The language and the scale are global to the program, so a test that changes them
 * affects the next one unless they are put back.
 */
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSysInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>

#include "kern/common/Sprache.h"
#include "Dialogwaechter.h"
#include "Oberflaechentest.h"

#include "Zweitprozess.h"
#include "fenster/app/TAboutBoxTrans.h"
#include "fenster/app/TEinstellungsdialog.h"
#include "fenster/app/TBildknopf.h"
#include "fenster/app/THauptbildschirm.h"
#include "fenster/entries/TMeldeDialog.h"
#include "fenster/app/TOrdnerwahl.h"
#include "fenster/app/TTitelbildschirm.h"
#include "kern/common/Einstellungen.h"
#include "fenster/common/Hilfe.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Skalierung.h"
#include "fenster/common/THinweisTrans.h"
#include "Wettkampfordner.h"

// Catches the addresses the about box hands to the desktop.
class Adressfaenger : public QObject {
  Q_OBJECT
 public:
  // Kept in the order of the calls, which the about box test compares.
  QList<QUrl> adressen;
 public slots:
  // Must stay a slot taking one QUrl: the URL handler finds it by its name as a string, so a
  // renamed slot still compiles but is no longer called.
  void oeffne(const QUrl& url) { adressen.append(url); }
};

// The base class brings the recorders m_Hinweise and m_Hilfe. Each private slot is one test, and a
// slot ending in _data supplies the rows for the test of the same name.
class TestHauptbildschirm : public Oberflaechentest {
  Q_OBJECT

  struct Programm1 {
    // Must stay the first member: hinweis and about are given its address when they are
    // constructed, and members are destroyed in reverse order, so both are gone before haupt is.
    THauptbildschirm haupt;
    THinweisTrans hinweis;
    TAboutBoxTrans about;
    TTitelbildschirm titel;
    explicit Programm1(const QString& ordner) : haupt(ordner), hinweis(&haupt), about(&haupt) {
      // Has to be done before FormActivate, which the tests call only on a fully wired set of
      // windows.
      haupt.SetzeFenster({.Hinweis = &hinweis, .About = &about, .Titel = &titel});
    }
  };

  // An empty memo gives a list with one empty string, not an empty list.
  static QStringList Zeilen(const QTextEdit* memo) { return memo->toPlainText().split(QLatin1Char('\n')); }

 private slots:
  // Qt Test calls this before every test function and again before every data row. Language 0
  // stands for none chosen yet, the state in which the program starts.
  void init() {
    m_Hinweise.Leeren();
    Programm::Sprache = 0;
  }

  void StartZeigtVeranstaltungUndFahnen() {
    QTemporaryDir ordner;
    // The later day is given first on purpose: the display must still read from 01.06. to 02.06.,
    // so the range follows the dates and not their order in the file.
    LegeWettkampfAn(ordner.path(), {QStringLiteral("02.06.2024"), QStringLiteral("01.06.2024")});
    Programm1 p(ordner.path());
    QVERIFY(p.haupt.FormActivate());
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
    QCOMPARE(Zeilen(Kind<QTextEdit>(p.haupt, "AnzeigeVeranstaltung")),
             (QStringList{"Pfingstschwimmfest", "01.06.2024  -  02.06.2024", "Stadtbad Süd"}));
    QCOMPARE(p.haupt.Wettkampf().Ordner(), QDir(ordner.path()).absolutePath());
    // isHidden instead of isVisible, because the main window itself is never shown here and every
    // child of an unshown window counts as not visible.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Kind<TBildknopf>(p.haupt, "PanelDeutsch"), Kind<TBildknopf>(p.haupt, "PanelEnglisch"),
             Kind<TBildknopf>(p.haupt, "PanelFranzoesisch"), Kind<QLabel>(p.haupt, "LabelDeutsch"),
             Kind<TBildknopf>(p.haupt, "PanelExit"), Kind<QFrame>(p.haupt, "Panel17")})
      QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
    for (QWidget* w : std::initializer_list<QWidget*>{
             Kind<QTextEdit>(p.haupt, "AnzeigeVeranstaltung"), Kind<TBildknopf>(p.haupt, "PanelVerein"),
             Kind<TBildknopf>(p.haupt, "PanelInfo"), Kind<TBildknopf>(p.haupt, "PanelMeldungen"),
             Kind<TBildknopf>(p.haupt, "PanelTransfer")})
      QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    // scaled once from the design, for the offscreen screen of 800 x 800 by 5/4, truncated
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 800));
    // 73 * 5 / 4 is 91.25 and 49 * 5 / 4 is 61.25, which become 91 and 61.
    QCOMPARE(Kind<TBildknopf>(p.haupt, "PanelVerein")->geometry(), QRect(20, 110, 91, 61));  // 16, 88, 73, 49
    // This is the line that tells truncating from rounding: 6 * 5 / 4 is 7.5 and gives 7, 35 * 5 /
    // 4 is 43.75 and gives 43.
    QCOMPARE(Kind<QLabel>(p.haupt, "ImageVerein")->geometry(), QRect(7, 8, 76, 43));         // 6, 7, 61, 35
    QCOMPARE(Kind<QTextEdit>(p.haupt, "AnzeigeVeranstaltung")->font().pixelSize(), 15);      // 12
    QCOMPARE(Kind<QLabel>(p.haupt, "LabelEnglisch")->font().pixelSize(), 15);
    QCOMPARE(p.about.size(), QSize(401, 423));    // 321 x 339
    QCOMPARE(p.hinweis.size(), QSize(505, 250));  // 404 x 200
    QVERIFY(!p.titel.isVisible());
    QVERIFY(p.haupt.FormActivate());  // a second activation changes nothing
    // Scaling a second time would have moved the panel to x = 25, since 20 * 5 / 4 is 25.
    QCOMPARE(Kind<TBildknopf>(p.haupt, "PanelVerein")->geometry(), QRect(20, 110, 91, 61));
    // nothing of the club side is made before a language is chosen
    QVERIFY(!QFile::exists(ordner.filePath("EMeldung.Dat")));
  }

  // Full screen at a fixed size, also where no window manager maximises it.
  void HauptfensterBehaeltSeineGroesse() {
    QTemporaryDir ordner;
    LegeWettkampfAn(ordner.path());
    Programm1 p(ordner.path());
    p.haupt.ZeigeMaximiert();
    // The available area leaves out panels and docks of the desktop, so it can be smaller than the
    // whole screen.
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(p.haupt.frameGeometry(), frei);
    // Equal minimum and maximum sizes are what fixes the window: Qt keeps every later resize
    // within these two.
    QCOMPARE(p.haupt.minimumSize(), p.haupt.maximumSize());
    p.haupt.showNormal();
    // Asks for a smaller window after leaving the maximised state; the limits must turn this into
    // no change at all.
    p.haupt.resize(632, 418);
    QCOMPARE(p.haupt.frameGeometry(), frei);
  }

  // The first paint with the flags tells the end of the start-up, once.
  void ErstesBildEinmal() {
    QTemporaryDir ordner;
    LegeWettkampfAn(ordner.path());
    Programm1 p(ordner.path());
    // Connected before the window is first shown, so the final count covers every paint of its
    // life.
    QSignalSpy bild(&p.haupt, &THauptbildschirm::ErstesBild);
    // Qt paints nothing for a widget that is not visible, so this call must not bring the signal.
    p.haupt.repaint();
    QCOMPARE(bild.size(), 0);  // not shown yet
    p.haupt.show();            // the start-up runs from the first showing
    QVERIFY(QTest::qWaitForWindowExposed(&p.haupt));
    QVERIFY(p.haupt.FormActivate());
    // Two forced paints after the start-up: a signal sent with each paint would be counted at
    // least twice.
    p.haupt.repaint();
    p.haupt.repaint();
    QCOMPARE(bild.size(), 1);
  }

  // On a screen wider than 4:3 the scaled layout stands in the middle.
  void BreiterSchirmZentriert() {
    QTemporaryDir ordner;
    LegeWettkampfAn(ordner.path());
    Programm1 p(ordner.path());
    QVERIFY(p.haupt.FormActivate());  // 5/4 on the offscreen 800 x 800: the layout is 790 wide
    p.haupt.show();
    // setFixedSize moves both size limits together, so the window takes the new width even if it
    // was fixed to another one before.
    p.haupt.setFixedSize(1600, 800);
    // The margin is (1600 - 790) / 2 = 405, added to the scaled x of 20. mapTo measures from the
    // main window, so the result holds however deeply the panel is nested.
    QCOMPARE(Kind<TBildknopf>(p.haupt, "PanelVerein")->mapTo(&p.haupt, QPoint()), QPoint(405 + 20, 110));
    QCOMPARE(Kind<TBildknopf>(p.haupt, "PanelExit")->mapTo(&p.haupt, QPoint()), QPoint(405 + 680, 425));
    // With exactly the width of the layout the margin is 0 and the panel is back at its plain
    // scaled place.
    p.haupt.setFixedSize(790, 800);
    QCOMPARE(Kind<TBildknopf>(p.haupt, "PanelVerein")->mapTo(&p.haupt, QPoint()), QPoint(20, 110));
  }

  // Return presses the focused button: Tab from OK to help opens help, the box stays.
  void AboutBoxReturnAufDemFokus() {
    // Set before the box is constructed, as in the other dialog tests, so that it is built with a
    // valid language.
    Programm::Sprache = 'D';
    TAboutBoxTrans about;
    m_Hilfe.Leeren();
    bool offen = false;
    // exec blocks until the box closes, so the keys are sent from a timer that fires inside its
    // event loop.
    QTimer::singleShot(0, &about, [&] {
      about.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&about));
      // The keys go to the window and not to a chosen button, so that the real focus decides who
      // receives them.
      QTest::keyClick(about.windowHandle(), Qt::Key_Tab);
      QTest::keyClick(about.windowHandle(), Qt::Key_Return);
      // Taken right after the first Return: had that key pressed OK as the default button, the box
      // would already be closed and this would be false.
      offen = about.isVisible();
      // Steps back to OK so that the next Return closes the box; this is what lets exec come back
      // with Accepted.
      QTest::keyClick(about.windowHandle(), Qt::Key_Backtab);
      QTest::keyClick(about.windowHandle(), Qt::Key_Return);
    });
    QCOMPARE(about.exec(), int(QDialog::Accepted));
    QVERIFY(offen);
    // Exactly one topic: the second Return, on OK, must not open help again.
    QCOMPARE(m_Hilfe.Themen(), QStringList{"Uebersicht"});
  }

  // The options dialog is scaled in the program's font and named as the button that opens it.
  void Optionsdialog_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QString>("titel");
    QTest::newRow("D") << 'D' << "Optionen";
    QTest::newRow("E") << 'E' << "Options";
    QTest::newRow("F") << 'F' << "Options";
  }
  void Optionsdialog() {
    QFETCH(char, sprache);
    QFETCH(QString, titel);
    Programm::Sprache = sprache;
    TAboutBoxTrans about;
    QCOMPARE(Kind<QPushButton>(about, "SchalterEinstellungen")->text(), titel);
    // The global scale is saved here and put back before the first check that follows, because a
    // failing QCOMPARE leaves the function at once and would otherwise hand 5/4 on to later tests.
    const int zaehler = Programm::SkalierZaehler, nenner = Programm::SkalierNenner;
    Programm::SkalierZaehler = 5;
    Programm::SkalierNenner = 4;
    TEinstellungsdialog optionen;
    // Works with the factors set at the moment of the call, so they must be in place before it and
    // may be restored right after.
    optionen.Scalieren();
    Programm::SkalierZaehler = zaehler;
    Programm::SkalierNenner = nenner;
    QCOMPARE(optionen.windowTitle(), titel);
    QCOMPARE(optionen.font().family(), QStringLiteral("Arial"));
    QVERIFY(optionen.font().bold());
    QCOMPARE(optionen.font().pointSize(), 10);  // 8 points at 5/4
    QCOMPARE(Kind<QPlainTextEdit>(optionen, "EditHersteller")->height(), 100);
  }

  // Each row names a kind of damage and the text the error message must contain: all four file
  // names for an empty folder, otherwise just the damaged file.
  void StartAbbruch_data() {
    QTest::addColumn<QString>("schaden");
    QTest::addColumn<QString>("genannt");
    QTest::newRow("leerer Ordner") << "leer"
                                   << "(  m_Verein.dat  MeldGeld.Dat  Veranst.Tit  WkTitel.Dat   )";
    QTest::newRow("Veranst.Tit zu kurz") << "kurz"
                                         << "Veranst.Tit";
    QTest::newRow("Längenbyte zu groß") << "laenge"
                                        << "Veranst.Tit";
    QTest::newRow("WkTitel.Dat kein ganzer Satz") << "wk"
                                                  << "WkTitel.Dat";
  }
  void StartAbbruch() {
    QFETCH(QString, schaden);
    QFETCH(QString, genannt);
    QTemporaryDir ordner;
    if (schaden != QLatin1String("leer")) LegeWettkampfAn(ordner.path());
    // Damages one file in place. With kuerzen set, pos is the new length and bytes is ignored;
    // otherwise bytes overwrites the content from pos on. ReadWrite opens the file without
    // emptying it, so the rest stays as it was.
    const auto aendere = [&](const char* name, qint64 pos, const QByteArray& bytes, bool kuerzen) {
      QFile f(ordner.filePath(QLatin1String(name)));
      QVERIFY(f.open(QIODevice::ReadWrite));
      if (kuerzen)
        f.resize(pos);
      else {
        f.seek(pos);
        f.write(bytes);
      }
    };
    if (schaden == QLatin1String("kurz")) aendere("Veranst.Tit", 100, {}, true);
    // Puts 200 into the first byte, the length byte of the row's name; the size of the file stays
    // right, so only a look at the content can find this.
    if (schaden == QLatin1String("laenge")) aendere("Veranst.Tit", 0, QByteArray(1, char(200)), false);
    // Ends ten bytes before the end of the second record, so the size is no multiple of the record
    // size.
    if (schaden == QLatin1String("wk")) aendere("WkTitel.Dat", TWettkampf::Groesse * 2 - 10, {}, true);
    // Taken after the damage and compared at the end, to show that a failed start neither adds nor
    // removes files. Hidden files are not listed, so a lock file beginning with a dot plays no
    // part in the comparison.
    const QStringList vorher = QDir(ordner.path()).entryList(QDir::Files);

    Programm1 p(ordner.path());
    QSignalSpy ende(&p.haupt, &THauptbildschirm::Programmende);
    // One answer for the one message expected; it has to be queued before FormActivate raises it.
    m_Hinweise.Antworten({ErgebnisOK});
    // the folder fails the check: the folder chooser comes, and Cancel ends
    Dialogwaechter<TOrdnerwahl> wahl([](TOrdnerwahl& d) { Kind<QPushButton>(d, "SchalterAbbruch")->click(); });
    QVERIFY(!p.haupt.FormActivate());
    // Only the empty folder leads to the chooser. With a damaged file the start ends after the
    // message alone.
    QCOMPARE(wahl.gesehen, schaden == QLatin1String("leer"));
    QCOMPARE(ende.size(), 1);
    // The signal carries the exit code: 1 for a failed start, while leaving with Escape gives 0.
    QCOMPARE(ende.first().first().toInt(), 1);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    const HinweisNaht::Meldung& m = m_Hinweise.Verlauf().first();
    QCOMPARE(m.art, Hinweisart::Fehler);
    QCOMPARE(m.knoepfe, QList<Knopf>{KnopfOK});
    QVERIFY2(m.text.contains(genannt), qPrintable(m.text));
    // init has set the language to 0, so it is the failed start that switches to English, to have
    // a language for its message.
    QCOMPARE(Programm::Sprache, 'E');
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);  // no wait cursor left behind
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), vorher);
    QVERIFY(Kind<TBildknopf>(p.haupt, "PanelDeutsch")->isHidden());
  }

  // Every folder the system takes is taken, however long; one it refuses (a part longer
  // than a file name may be) gets the start-up's "too long" message.
  void OrdnerpfadWieDasSystemIhnNimmt_data() {
    QTest::addColumn<int>("teil");  // characters of each part below the temporary folder
    QTest::addColumn<int>("teile");
    QTest::newRow("69 and more") << 69 << 1;
    QTest::newRow("600 in parts") << 200 << 3;
    QTest::newRow("a part of 256") << 256 << 1;
  }
  void OrdnerpfadWieDasSystemIhnNimmt() {
    QFETCH(int, teil);
    QFETCH(int, teile);
    QTemporaryDir basis;
    QString ordner = basis.path();
    // Every part gets its own slash, so three parts of 200 add 603 characters to the path.
    for (int i = 0; i < teile; ++i) ordner += QLatin1Char('/') + QString(teil, QLatin1Char('w'));
    // 255 is the usual limit for one file name on Linux file systems. The next check confirms it
    // for the folder in use, since mkpath must succeed or fail accordingly.
    const bool genommen = teil <= 255;
    QCOMPARE(QDir().mkpath(ordner), genommen);
    if (genommen) LegeWettkampfAn(ordner);
    Programm1 p(ordner);
    if (!genommen) m_Hinweise.Antworten({ErgebnisOK});
    Dialogwaechter<TOrdnerwahl> wahl([](TOrdnerwahl& d) { Kind<QPushButton>(d, "SchalterAbbruch")->click(); });
    QCOMPARE(p.haupt.FormActivate(), genommen);
    // The refused folder brings the message first and then the chooser, where Cancel ends the
    // start.
    QCOMPARE(wahl.gesehen, !genommen);
    if (!genommen) {
      QCOMPARE(m_Hinweise.Verlauf().size(), 1);
      // The message quotes the path in full, even at this length.
      QCOMPARE(m_Hinweise.Verlauf().first().text,
               QStringLiteral("Path of QEL-TRANSFER\nis too long !\n\n( %1 )\nPlease choose a shorter Pathname.")
                   .arg(ordner));
    }
  }

  // A second copy on the same folder, here while the first runs as its own
  // process, is refused at once; once the first has died its lock is taken over.
  void ZweiteKopieAbgewiesen() {
    QTemporaryDir ordner;
    LegeWettkampfAn(ordner.path());
    Zweitprozess erste;
    QVERIFY(erste.Starte(ordner.path()));
    {
      // The block destroys the refused window before the first process is killed, so the second
      // attempt below starts from fresh objects.
      Programm1 p(ordner.path());
      m_Hinweise.Antworten({ErgebnisOK});
      QVERIFY(!p.haupt.FormActivate());
      QCOMPARE(m_Hinweise.Verlauf().size(), 1);
      // The text names the holder by program, process number and computer, and gives the full path
      // of the lock file, so all of these must be readable from the lock.
      QCOMPARE(m_Hinweise.Verlauf().first().text,
               "Another QEL-Transfer is working in this competition folder: qel-transfer (process " +
                   QString::number(erste.Pid()) + ") on the computer " + QSysInfo::machineHostName() +
                   ".\n\nClose it or let it finish. If it no longer runs, delete the lock file\n" +
                   QDir(ordner.path()).absolutePath() + "/.qel-transfer.lock");
      QVERIFY(Kind<TBildknopf>(p.haupt, "PanelDeutsch")->isHidden());
    }
    erste.Toete();
    // Clears the refusal, so that the last check sees only messages of the second start. There
    // must be none: a dead holder on the same computer is replaced without a question.
    m_Hinweise.Leeren();
    Programm1 p(ordner.path());
    QVERIFY(p.haupt.FormActivate());
    QVERIFY(m_Hinweise.Verlauf().isEmpty());
  }

  void FremdeSperreNachFrage_data() {
    QTest::addColumn<int>("antwort");
    QTest::newRow("taken over") << int(ErgebnisJa);
    QTest::newRow("left") << int(ErgebnisNein);
  }
  // A lock of another computer not renewed for 6 minutes (a memory stick moved after a
  // crash) is taken over only when the user says so; otherwise the start is refused.
  void FremdeSperreNachFrage() {
    QFETCH(int, antwort);
    QTemporaryDir ordner;
    LegeWettkampfAn(ordner.path());
    const QString sperre = QDir(ordner.path()).absolutePath() + "/.qel-transfer.lock";
    // One value per line: process number, program, computer. The expected question below quotes
    // all three.
    SchreibeBytes(sperre, "4242\nqel-transfer\nvereinsrechner\n");
    // 360 seconds are the 6 minutes of the message. The times are set after writing, because
    // writing would make the file new again.
    const timespec alt[2] = {{time(nullptr) - 360, 0}, {time(nullptr) - 360, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(sperre).constData(), alt, 0), 0);
    Programm1 p(ordner.path());
    // Yes uses up only the first answer; after No a second message follows, the refusal, and OK
    // closes it.
    m_Hinweise.Antworten({antwort, ErgebnisOK});
    QCOMPARE(p.haupt.FormActivate(), antwort == ErgebnisJa);
    const auto verlauf = m_Hinweise.Verlauf();
    QCOMPARE(verlauf.size(), antwort == ErgebnisJa ? 1 : 2);
    QCOMPARE(verlauf.first().text, "The lock file\n" + sperre +
                                       "\nof qel-transfer (process 4242) on the computer vereinsrechner has not been "
                                       "renewed for 6 minutes.\n\nTake the folder over? Only if no QEL-Transfer "
                                       "works there any more.");
    if (antwort == ErgebnisNein) QVERIFY(verlauf.last().text.contains("vereinsrechner"));
    // Taking over replaces the content of the lock, while a refused start must leave the other
    // computer's entry untouched.
    QCOMPARE(LeseBytes(sperre).contains("vereinsrechner"), antwort == ErgebnisNein);
  }

  // A meet without relay events says so at the relay button and opens no relay dialog.
  void OhneStaffelwettkaempfe() {
    QTemporaryDir ordner;
    // Two clubs are needed here, because with the organiser alone the relay button stays hidden
    // and there would be nothing to click.
    LegeWettkampfAn(ordner.path(), {QStringLiteral("01.06.2024")}, 2);
    Programm1 p(ordner.path());
    QVERIFY(p.haupt.FormActivate());
    QTest::mouseClick(p.haupt.findChild<QWidget*>("Deutsch"), Qt::LeftButton);
    auto* staffel = p.haupt.findChild<QWidget*>("ImageStaffel");
    QVERIFY(staffel && !staffel->isHidden());
    const QString text =
        QStringLiteral("Dieser Wettkampf hat keine Staffelwettkämpfe:\nStaffelmeldungen sind nicht möglich.");
    QCOMPARE(staffel->toolTip(), text);
    // Should the relay dialog open after all, the watcher closes it, so the test fails at the
    // check below instead of waiting in a modal dialog.
    Dialogwaechter<TMeldeDialog> melden([](TMeldeDialog& d) { d.reject(); });
    m_Hinweise.Antworten({ErgebnisOK});
    QTest::mouseClick(staffel, Qt::LeftButton);
    QVERIFY(!melden.gesehen);
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(m_Hinweise.Verlauf()[0].text, text);
    // the individual entries are offered as before
    QCOMPARE(p.haupt.findChild<QWidget*>("ImageMeldungen")->toolTip(),
             QStringLiteral(" Eingabe von Einzel-Meldungen "));
  }

  void FahneZeigtSchalterNachRegeln_data() {
    // The number of clubs in the folder: 1 is the organiser alone, for whom no entry buttons
    // appear, 2 adds a club that can enter swimmers.
    QTest::addColumn<int>("vereine");
    QTest::addColumn<bool>("meldungen");
    QTest::newRow("nur Ausrichter") << 1 << false;
    QTest::newRow("mit Verein") << 2 << true;
  }
  void FahneZeigtSchalterNachRegeln() {
    QFETCH(int, vereine);
    QFETCH(bool, meldungen);
    QTemporaryDir ordner;
    LegeWettkampfAn(ordner.path(), {QStringLiteral("01.06.2024")}, vereine);
    Programm1 p(ordner.path());
    QVERIFY(p.haupt.FormActivate());
    QTest::mouseClick(Kind<QLabel>(p.haupt, "Deutsch"), Qt::LeftButton);
    QCOMPARE(Programm::Sprache, 'D');
    // Only the caption beside the flag goes; the flag itself stays, so the language can be changed
    // later.
    QVERIFY(Kind<QLabel>(p.haupt, "LabelDeutsch")->isHidden());
    QVERIFY(!Kind<TBildknopf>(p.haupt, "PanelDeutsch")->isHidden());
    // The sunken frame marks the chosen language, the others stay raised.
    QCOMPARE(Kind<TBildknopf>(p.haupt, "PanelDeutsch")->frameShadow(), QFrame::Sunken);
    QCOMPARE(Kind<TBildknopf>(p.haupt, "PanelEnglisch")->frameShadow(), QFrame::Raised);
    for (QWidget* w : std::initializer_list<QWidget*>{Kind<QTextEdit>(p.haupt, "AnzeigeVeranstaltung"),
                                                      Kind<TBildknopf>(p.haupt, "PanelVerein"),
                                                      Kind<TBildknopf>(p.haupt, "PanelInfo")})
      QVERIFY(!w->isHidden());
    QCOMPARE(!Kind<TBildknopf>(p.haupt, "PanelMeldungen")->isHidden(), meldungen);
    QCOMPARE(!Kind<TBildknopf>(p.haupt, "PanelStaffel")->isHidden(), meldungen);
    QCOMPARE(!Kind<TBildknopf>(p.haupt, "PanelKari")->isHidden(), meldungen);
    QVERIFY(Kind<TBildknopf>(p.haupt, "PanelTransfer")->isHidden());  // only the templates
    // These files come into being with the choice of the language, not with FormActivate.
    for (const char* datei : {"EMeldung.Dat", "SMeldung.Dat", "Bemerk.Dat", "Kari.Dat"})
      QVERIFY2(QFile::exists(ordner.filePath(QLatin1String(datei))), datei);
    QCOMPARE(Kind<QLabel>(p.haupt, "ImageMeldungen")->toolTip(), QStringLiteral(" Eingabe von Einzel-Meldungen "));

    // a swimmer makes the entry-file button appear at the next evaluation
    TEinzelmeldung s = LeseSatz<TEinzelmeldung>(p.haupt.Wettkampf().Pfade().EMeldung, 0);
    // The record read from position 0 is the template. Numbered 1 and written to position 1, it
    // counts as the first real entry.
    s.Satznummer = 1;
    SchreibeSatz(p.haupt.Wettkampf().Pfade().EMeldung, 1, s);
    // Removed so that the next click has to create it again; this shows that the files are checked
    // at every choice of a language and not just the first.
    QFile::remove(p.haupt.Wettkampf().Pfade().Kari);
    QTest::mouseClick(Kind<TBildknopf>(p.haupt, "PanelEnglisch"), Qt::LeftButton);
    QVERIFY(!Kind<TBildknopf>(p.haupt, "PanelTransfer")->isHidden());
    QVERIFY(QFile::exists(p.haupt.Wettkampf().Pfade().Kari));
    QCOMPARE(Kind<QLabel>(p.haupt, "ImageMeldungen")->toolTip(), QStringLiteral(" Entering for individual events "));
  }

  void SprachwechselBeschriftetNeu_data() {
    QTest::addColumn<QString>("flagge");
    QTest::addColumn<QString>("produkt");
    QTest::addColumn<QString>("dank");
    QTest::addColumn<QString>("hilfe");
    QTest::addColumn<QString>("telefon");
    QTest::newRow("D") << "PanelDeutsch"
                       << "QEL-Transfer für Linux"
                       << "Dank"
                       << "Hilfe"
                       << "Telefon:";
    QTest::newRow("E") << "PanelEnglisch"
                       << "QEL-Transfer for Linux"
                       << "Thanks"
                       << "Help"
                       << "Telephone:";
    QTest::newRow("F") << "PanelFranzoesisch"
                       << "QEL-Transfer pour Linux"
                       << "merci"
                       << "Aide"
                       << "Téléfone:";
  }
  void SprachwechselBeschriftetNeu() {
    QFETCH(QString, flagge);
    QFETCH(QString, produkt);
    QFETCH(QString, dank);
    QFETCH(QString, hilfe);
    QFETCH(QString, telefon);
    QTemporaryDir ordner;
    LegeWettkampfAn(ordner.path());
    Programm1 p(ordner.path());
    QVERIFY(p.haupt.FormActivate());
    // French comes first so that the German and English rows test a real change. In the French row
    // the same flag is clicked twice, and the texts must survive that.
    QTest::mouseClick(Kind<TBildknopf>(p.haupt, "PanelFranzoesisch"), Qt::LeftButton);
    QTest::mouseClick(p.haupt.findChild<TBildknopf*>(flagge), Qt::LeftButton);
    QCOMPARE(Kind<QLabel>(p.about, "Productname")->text(), produkt);
    QCOMPARE(Kind<QTabWidget>(p.about, "PageControl1")->tabText(1), dank);
    QCOMPARE(Kind<QPushButton>(p.about, "SchalterHilfe")->text(), hilfe);
    QCOMPARE(Kind<QLabel>(p.about, "LabelTelefon")->text(), telefon);
    QCOMPARE(Kind<QLabel>(p.about, "Label10")->text().isEmpty(), false);
  }

  void KnopfSenktSichBeimDruecken() {
    QTemporaryDir ordner;
    LegeWettkampfAn(ordner.path());
    Programm1 p(ordner.path());
    QVERIFY(p.haupt.FormActivate());
    TBildknopf* k = Kind<TBildknopf>(p.haupt, "PanelExit");
    // The resting place of the picture inside the button, from which the shift is measured.
    const QPoint ruhe = k->findChild<QLabel*>()->pos();
    // Pressed on the picture label, a child of the button, as a real mouse would hit it; the
    // button has to react to events of its child.
    QTest::mousePress(k->findChild<QLabel*>(), Qt::LeftButton);
    QCOMPARE(k->frameShadow(), QFrame::Sunken);
    QCOMPARE(k->findChild<QLabel*>()->pos(), ruhe + QPoint(2, 2));
    // Created between press and release, so it counts what the release brings about.
    QSignalSpy ende(&p.haupt, &THauptbildschirm::Programmende);
    QTest::mouseRelease(k->findChild<QLabel*>(), Qt::LeftButton);
    QCOMPARE(k->frameShadow(), QFrame::Raised);
    QCOMPARE(k->findChild<QLabel*>()->pos(), ruhe);
    QCOMPARE(ende.size(), 1);  // exit closes the main window
    // the exit panel's border outside the picture does nothing
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(ende.size(), 1);
  }

  // Without a mouse: Tab and the arrows walk the visible buttons in screen order,
  // Return and Space press the focused one, F1 is the overview, Escape ends.
  void TastaturBedientHauptbildschirm() {
    QTemporaryDir ordner;
    LegeWettkampfAn(ordner.path(), {QStringLiteral("01.06.2024")}, 2);
    Programm1 p(ordner.path());
    p.haupt.show();
    QVERIFY(p.haupt.FormActivate());
    p.haupt.activateWindow();
    // Without an active window there is no application-wide focus widget, and the checks below
    // would compare against null.
    QVERIFY(QTest::qWaitForWindowActive(&p.haupt));
    QWindow* fenster = p.haupt.windowHandle();
    QCOMPARE(QApplication::focusWidget(), Kind<TBildknopf>(p.haupt, "PanelDeutsch"));
    QTest::keyClick(fenster, Qt::Key_Return);
    QCOMPARE(Programm::Sprache, 'D');
    QStringList weg;
    // Nine buttons are visible, so the ninth Tab comes back to the German flag and the tenth
    // stands on the English one. PanelTransfer is missing from the way because it is hidden
    // without entries.
    for (int i = 0; i < 10; ++i) {
      QTest::keyClick(fenster, Qt::Key_Tab);
      weg << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(weg, (QStringList{"PanelEnglisch", "PanelFranzoesisch", "PanelVerein", "PanelMeldungen", "PanelStaffel",
                               "PanelKari", "PanelInfo", "PanelExit", "PanelDeutsch", "PanelEnglisch"}));
    // Acts on the English flag, where the loop has left the focus.
    QTest::keyClick(fenster, Qt::Key_Space);
    QCOMPARE(Programm::Sprache, 'E');
    QTest::keyClick(fenster, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), Kind<TBildknopf>(p.haupt, "PanelFranzoesisch"));
    // Left and Up both go one button back: from French to English and on to German.
    QTest::keyClick(fenster, Qt::Key_Left);
    QTest::keyClick(fenster, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), Kind<TBildknopf>(p.haupt, "PanelDeutsch"));
    m_Hilfe.Leeren();
    QTest::keyClick(fenster, Qt::Key_F1);
    QCOMPARE(m_Hilfe.Themen(), QStringList{"Uebersicht"});
    QSignalSpy ende(&p.haupt, &THauptbildschirm::Programmende);
    QTest::keyClick(fenster, Qt::Key_Escape);
    QCOMPARE(ende.size(), 1);
    QCOMPARE(ende.first().first().toInt(), 0);
  }

  void AboutBoxAusEinstellungen() {
    // All settings are written before the box is constructed, and the checks read its labels
    // without a further call.
    Einstellungen::SetzeHersteller({QStringLiteral("2001-2026 Beispiel-Software"), QStringLiteral("Hauptstr. 1")});
    Einstellungen::SetzeHerstellerTelefon(QStringLiteral("0123 4567"));
    // An empty number must hide its caption too, so that no lone label is left standing.
    Einstellungen::SetzeHerstellerMobil(QString());
    Einstellungen::SetzeHerstellerEMail(QStringLiteral("info@example.org"));
    Einstellungen::SetzeHerstellerInternet(QStringLiteral("www.example.org"));
    Einstellungen::SetzeDanksagungen({QStringLiteral("SV Poseidon"), QStringLiteral("Erika Muster")});
    Programm::Sprache = 'D';
    TAboutBoxTrans about;
    QCOMPARE(Kind<QLabel>(about, "Hersteller")->text(), QStringLiteral("2001-2026 Beispiel-Software\nHauptstr. 1"));
    QCOMPARE(Kind<QLabel>(about, "Telefon")->text(), QStringLiteral("0123 4567"));
    QVERIFY(Kind<QLabel>(about, "LabelMobil")->isHidden());
    QCOMPARE(Kind<QPlainTextEdit>(about, "Memo2")->toPlainText(), QStringLiteral("SV Poseidon\nErika Muster"));

    Adressfaenger faenger;
    // Takes both schemes away from the desktop, so no mail program or browser starts during the
    // test.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &faenger, "oeffne");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &faenger, "oeffne");
    emit Kind<QLabel>(about, "EMail")->linkActivated(QStringLiteral("mailto:info@example.org"));
    QVERIFY(Kind<QLabel>(about, "Internet")->text().contains(QStringLiteral("http://www.example.org")));
    emit Kind<QLabel>(about, "Internet")->linkActivated(QStringLiteral("http://www.example.org"));
    QCOMPARE(faenger.adressen, (QList<QUrl>{QUrl("mailto:info@example.org"), QUrl("http://www.example.org")}));
    // The catcher is a local object, so the schemes are given back before it goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    // every showing starts on the first page with the focus on OK
    Kind<QTabWidget>(about, "PageControl1")->setCurrentIndex(1);
    // The second page was selected just before, so the showing really has something to reset.
    about.show();
    QCOMPARE(Kind<QTabWidget>(about, "PageControl1")->currentWidget(), Kind<QWidget>(about, "TabSheet1"));
    // Asks the box for its own focus widget, which is known even when the window is not active.
    QCOMPARE(about.focusWidget(), static_cast<QWidget*>(Kind<QPushButton>(about, "SchalterOK")));
    QCOMPARE(Kind<QLabel>(about, "Version")->text(), QStringLiteral("Version 4.2.00"));
    Kind<QPushButton>(about, "SchalterHilfe")->click();
    QCOMPARE(m_Hilfe.LetztesThema(), QStringLiteral("Uebersicht"));
  }
};

// The classes with Q_OBJECT live in this source file, so the moc output has to be included after
// them, at the very end.
QEL_OBERFLAECHENTEST_MAIN(TestHauptbildschirm)
#include "test_hauptbildschirm.moc"
