// The shipping dialog driven as a user would, against a real SMTP server.
#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"
#include "Oberflaechentest.h"
#include "Testhilfen.h"
#include "versand/Testserver.h"
#include "Testwettkampf.h"
#include "fenster/common/Blinklabel.h"
#include "kern/common/Einstellungen.h"
#include "kern/data/Satzdatei.h"
#include "fenster/export/TTransferDialog.h"
#include "versand/Dumpsperre.h"
#include "fenster/shipping/TVersandadresse.h"
#include "versand/Versandfaden.h"

namespace {
// The server accepts this password and the replaced password question returns it, so a login fails
// only where a test changes m_Antwort.
const QString Passwort = QStringLiteral("Kraul-2024");
const QString Organisator = QStringLiteral("meldung@veranstalter.example");
// This has to be the club address in the data of the test competition, because Senden expects it
// as sender, in the question's text and as recipient of the copy.
const QString Club = QStringLiteral("verein@musterstadt.example");

// QPalette::Base is the background of a text field; the tests read success (green) or failure
// (red) of a run from it.
QColor Farbe(const QPlainTextEdit* e) { return e->palette().color(QPalette::Base); }
}  // namespace

// Gives each test a new competition folder and dialog, with the password question and the folder
// opening replaced by recording functions. The usual path is Server for the settings, Oeffne to
// fill and show the dialog, Jetzt to click and confirm, then BisGesendet, before counters, log and
// received mails are compared. Sending runs beside the event loop, so results may be read only
// after BisGesendet. Steps inside a modal dialog are planned beforehand with Wenn, as the click
// that opens it does not return until it closes.
class TestVersandadresse : public Oberflaechentest {
  Q_OBJECT
  QTemporaryDir* m_Dir = nullptr;
  // One object serves the whole class; init opens it on the new folder before the dialog is built
  // from it.
  Wettkampfordner m_Wettkampf;
  TVersandadresse* m_Dlg = nullptr;
  // One entry "login@server" for each password question, so its size shows whether a run used the
  // held password or asked again.
  QStringList m_Gefragt;
  // Read at the moment of the question, so a test may change it after init. An empty value plays
  // the cancelled question.
  QString m_Antwort = Passwort;
  QList<QUrl> m_Geoeffnet;

  // Built from m_Dir, so it is valid only between init and cleanup.
  QString Archiv() const { return m_Dir->filePath("wk/Export/070513-Koeln-Me-SVBlau.Zip"); }

  // The settings are set by static calls and not on the dialog, and init does not set them again.
  // A test that sends therefore sets the server itself.
  void Server(const Testserver& s) {
    Einstellungen::SetzeSmtpServer(s.Adresse());
    Einstellungen::SetzeSmtpLogin(QStringLiteral("musterstadt"));
    Einstellungen::SetzeSmtpSicherheit(2);
  }
  // As the creation run hands over, but shown without exec so the test goes on.
  void Oeffne(const QString& empfaenger = Organisator) {
    Kind<QPlainTextEdit>(*m_Dlg, "eMail")->setPlainText(empfaenger);
    Kind<QLineEdit>(*m_Dlg, "eAttach")->setText(Archiv());
    Kind<QLabel>(*m_Dlg, "Label2")->setText(QStringLiteral("Bitte kontrollieren Sie den Ausdruck !"));
    // The flag must be set before show, since the showing reads it to start the wait notice;
    // Panel1 appears when that wait is over.
    m_Dlg->Erstaktivierung = true;
    m_Dlg->show();
    QTRY_VERIFY(Kind<QFrame>(*m_Dlg, "Panel1")->isVisible());
  }
  // "now", answering its question with Yes; the mails go out beside the window
  void Jetzt(QPushButton* knopf = nullptr) {
    // The answer is queued before the click because the question is asked during it. A null button
    // means "now"; the tests of a second sending pass "Send again".
    m_Hinweise.Antworten({ErgebnisJa});
    QTest::mouseClick(knopf ? knopf : Kind<QPushButton>(*m_Dlg, "eMailJetzt"), Qt::LeftButton);
  }
  // This returns at once when nothing is being sent, so it belongs after a click that has started
  // a run. The 30 seconds leave ample room above the 3 seconds set for a server's answer.
  void BisGesendet() { QTRY_VERIFY_WITH_TIMEOUT(!m_Dlg->SendetGerade(), 30000); }
  static Testserver::Optionen MitLogin() { return Testserver::MitLogin("musterstadt", Passwort); }
  // Runs `aktion` once `bedingung` holds, from the event loop of a modal dialog.
  void Wenn(std::function<bool()> bedingung, std::function<void()> aktion) {
    // Wenn returns before the condition is first tested, so the timer's function holds copies of
    // both functions. What those capture by reference must still exist when they run: callers keep
    // their locals alive by waiting in the same test.
    auto* uhr = new QTimer(this);
    connect(uhr, &QTimer::timeout, this, [=] {
      if (!bedingung()) return;
      // Stopped before the action, because the action may run an event loop of its own, in which
      // the timer would otherwise fire again. The timer is inside its own signal here, so it is
      // deleted later and not directly.
      uhr->stop();
      uhr->deleteLater();
      aktion();
    });
    uhr->start(20);
  }
  // An empty log gives a list with one empty line, not an empty list. Counting in this list
  // compares whole lines.
  QStringList Log() const { return Kind<QPlainTextEdit>(*m_Dlg, "eStatus")->toPlainText().split('\n'); }

 private slots:
  void initTestCase() {
    // Set once for all tests. Abbrechen raises the second value for its own run and puts 3 back.
    qputenv("QEL_VERSAND_WARTEN_MS", "300");
    qputenv("QEL_SMTP_WARTEZEIT_S", "3");
  }
  void init() {
    m_Hinweise.Leeren();
    m_Gefragt.clear();
    m_Antwort = Passwort;
    m_Dir = new QTemporaryDir;
    ErstelleTestwettkampf(m_Dir->filePath("wk"), Testwettkampf{});
    m_Wettkampf.Oeffne(m_Dir->filePath("wk"));
    Programm::Sprache = 'D';
    QDir().mkpath(m_Dir->filePath("wk/Export"));
    // 4 + 18 = 22 bytes, the length of a ZIP end record alone, which makes an empty archive. It is
    // enough here because the tests only compare the attachment byte for byte.
    SchreibeBytes(Archiv(), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    m_Dlg = new TVersandadresse(m_Wettkampf);
    // Takes the place of the modal question, which would block the test; Passwortfrage covers the
    // real one with a dialog of its own.
    m_Dlg->FragePasswort = [this](const QString& login, const QString& server) {
      m_Gefragt << login + "@" + server;
      return Geheimnis(m_Antwort.toUtf8());
    };
    m_Geoeffnet.clear();
    // Only records the URL, so no file manager starts during the tests.
    m_Dlg->OeffneOrdner = [this](const QUrl& ordner) { m_Geoeffnet << ordner; };
  }
  void cleanup() {
    // The dialog goes first, while the folder it works on still exists. QTest calls cleanup after
    // a failed check too.
    delete m_Dlg;
    delete m_Dir;
  }

  // The wait notice blinks first; only then the panel offers now and later.
  void Warten() {
    // Stays false if the notice never shows, so the check at the end also proves that the function
    // below has run.
    bool gesehen = false;
    Wenn([this] { return Kind<Blinklabel>(*m_Dlg, "Warten1")->isVisible(); },
         [&] {
           gesehen = Kind<Blinklabel>(*m_Dlg, "Warten1")->Blinkt() && !Kind<QFrame>(*m_Dlg, "Panel1")->isVisible() &&
                     !Kind<QPlainTextEdit>(*m_Dlg, "eStatus")->isVisible() &&
                     !Kind<QPushButton>(*m_Dlg, "SchalterEnde")->isVisible();
           QTest::keyClick(m_Dlg, Qt::Key_Escape);  // nothing closes it while it waits
           gesehen = gesehen && m_Dlg->isVisible();
         });
    m_Dlg->Erstaktivierung = true;
    m_Dlg->show();
    QTRY_VERIFY(Kind<QFrame>(*m_Dlg, "Panel1")->isVisible());
    QVERIFY(gesehen);
    QVERIFY(!Kind<Blinklabel>(*m_Dlg, "Warten1")->isVisible());
    QVERIFY(Kind<QPushButton>(*m_Dlg, "eMailJetzt")->isDefault());
    // a showing without the flag skips the wait
    m_Dlg->hide();
    // The test does not clear Erstaktivierung itself: the dialog must have used it up at the first
    // showing, otherwise the notice would be visible again here.
    m_Dlg->show();
    QEL_EIN_UMLAUF();
    QVERIFY(!Kind<Blinklabel>(*m_Dlg, "Warten1")->isVisible() && Kind<QFrame>(*m_Dlg, "Panel1")->isVisible());
  }

  // F1 opens the shipping topic while the dialog waits (no control shown) and when it offers.
  void HilfeAufF1() {
    // The topics are copied inside the wait, because m_Hilfe is emptied before F1 is pressed a
    // second time.
    QStringList waehrendDesWartens;
    Wenn([this] { return m_Dlg->findChild<QWidget*>("Warten1")->isVisible(); },
         [&] {
           // The window must be active before the key is sent, as no control has been clicked to
           // bring the focus into it.
           QApplication::setActiveWindow(m_Dlg);
           QVERIFY(QTest::qWaitForWindowActive(m_Dlg));
           m_Hilfe.Leeren();
           QTest::keyClick(m_Dlg, Qt::Key_F1);
           waehrendDesWartens = m_Hilfe.Themen();
         });
    m_Dlg->Erstaktivierung = true;
    m_Dlg->show();
    QTRY_VERIFY(m_Dlg->findChild<QPushButton*>("eMailJetzt")->isVisible());
    QCOMPARE(waehrendDesWartens, QStringList{"Versand"});
    m_Hilfe.Leeren();
    // The key goes to the control that has the focus, as from a real keyboard, and must reach the
    // help from there; without a focus it goes to the dialog.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_Dlg, Qt::Key_F1);
    QCOMPARE(m_Hilfe.Themen(), QStringList{"Versand"});
  }

  // "now" with Yes sends the archive to the organiser and a copy to the club.
  void Senden() {
    Testserver server(MitLogin());
    Server(server);
    Oeffne();
    Jetzt();
    BisGesendet();
    // One question covers both mails: the organiser's and the copy.
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(m_Hinweise.Verlauf()[0].text,
             "Die eMail wird jetzt verschickt.\n\nEine Kopie dieser eMail geht an:\n" + Club);
    QCOMPARE(m_Hinweise.Verlauf()[0].art, Hinweisart::Frage);
    // One password question serves both logins.
    QCOMPARE(m_Gefragt, QStringList{"musterstadt@" + server.Adresse()});
    QCOMPARE(m_Dlg->AnzahlGesendet, 2);
    QCOMPARE(m_Dlg->AnzahlFehler, 0);
    QVERIFY(Kind<QPushButton>(*m_Dlg, "SchalterEnde")->isVisible() && !Kind<QFrame>(*m_Dlg, "Panel1")->isVisible());
    QCOMPARE(Farbe(Kind<QPlainTextEdit>(*m_Dlg, "eStatus")), QColor(0, 255, 0));
    QCOMPARE(Log().count("Email has been sent."), 2);
    QVERIFY(Kind<QLabel>(*m_Dlg, "LabelErgebnis")->text().isEmpty() &&
            !Kind<QPushButton>(*m_Dlg, "SchalterErneut")->isVisible());

    const QList<QJsonObject> post = server.Nachrichten();
    QCOMPARE(post.size(), 2);
    // The order is fixed: the organiser's mail first, then the copy.
    QCOMPARE(post[0]["rcpt_tos"].toArray(), QJsonArray{Organisator});
    QCOMPARE(post[1]["rcpt_tos"].toArray(), QJsonArray{Club});
    for (const QJsonObject& m : post) {
      QCOMPARE(m["mail_from"].toString(), Club);
      QCOMPARE(m["from"].toString(), "Erika Muster <" + Club + ">");
      QVERIFY(m["body"].toString().endsWith("Erika Muster\r\nSV Blau-Weiß Musterstadt\r\n"));
      // The server reports the path under which it stored the attachment, so the two files are
      // compared by content and the name plays no part.
      QVERIFY(LeseBytes(m["attachments"].toArray()[0].toObject()["file"].toString()) == LeseBytes(Archiv()));
    }
    QVERIFY(QFile::exists(m_Dir->filePath("wk/MAILER.LOG")));
    // The log file remains in the competition folder, so the password must not get into it.
    QVERIFY(!LeseBytes(m_Dir->filePath("wk/MAILER.LOG")).contains(Passwort.toUtf8()));
    // The password is held for the next run, but not in the visible field.
    QVERIFY(Kind<QLineEdit>(*m_Dlg, "ePass")->text().isEmpty() && m_Dlg->PasswortGehalten());

    // the next run asks no password again; its log starts empty
    m_Dlg->hide();
    Oeffne();
    Jetzt();
    BisGesendet();
    QCOMPARE(m_Gefragt.size(), 1);
    // 2 and not 4: the lines of the first run are gone.
    QCOMPARE(Log().count("Email has been sent."), 2);
    QCOMPARE(Log().first(), "eMail to:     " + Organisator);
    QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterEnde"), Qt::LeftButton);
    QVERIFY(!m_Dlg->isVisible());
  }

  // A failed mail does not stop the copy; the log turns red, and one sentence under it
  // says what failed and what to do; "Send again" and the options are offered.
  void Fehler_data() {
    QTest::addColumn<QString>("fall");
    // Mails that get through out of two. 1 means that just the organiser's mail failed, 0 that the
    // cause hits the copy as well.
    QTest::addColumn<int>("gesendet");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("satz");
    QTest::newRow("no organiser address") << "leer" << 1 << "no to-eMail-adress"
                                          << "Eine eMail-Adresse fehlt";
    QTest::newRow("organiser refused") << "abgewiesen" << 1 << "seeSendEmail: receiver refused: 550"
                                       << "Der SMTP-Server hat die eMail abgelehnt";
    QTest::newRow("no server") << "kein-server" << 0 << "no SMTP-Server"
                               << "Es ist kein SMTP-Server eingetragen: tragen Sie ihn unter \"Optionen\" ein";
    QTest::newRow("connection refused") << "verweigert" << 0 << "seeSmtpConnect: connection refused"
                                        << "Der SMTP-Server ist nicht erreichbar";
    QTest::newRow("silent server") << "schweigt" << 0 << "seeSmtpConnect: no answer in time"
                                   << "Der SMTP-Server hat nicht rechtzeitig geantwortet";
    QTest::newRow("wrong password") << "falsch" << 0 << "seeSmtpConnect: login refused"
                                    << "Der SMTP-Server hat die Anmeldung abgelehnt";
    QTest::newRow("archive gone") << "ohne-archiv" << 0 << "seeSendEmail: attachment cannot be read"
                                  << "Das Archiv fehlt";
  }
  void Fehler() {
    QFETCH(QString, fall);
    QFETCH(int, gesendet);
    QFETCH(QString, zeile);
    QFETCH(QString, satz);
    Testserver::Optionen o = MitLogin();
    // Matches the domain of the organiser but not the club's, so this server accepts the copy
    // alone. It is set for every row, and in the rows with 0 the run fails before or apart from
    // it.
    o.Abweisen = QStringLiteral("veranstalter");
    o.Schweigen = fall == "schweigt";
    Testserver server(o);
    Server(server);
    if (fall == "kein-server") Einstellungen::SetzeSmtpServer(QString());
    // Nothing is expected to listen on port 1 of the local machine, so the connection is refused
    // at once instead of running into the time limit.
    if (fall == "verweigert") Einstellungen::SetzeSmtpServer(QStringLiteral("127.0.0.1:1"));
    if (fall == "falsch") m_Antwort = QStringLiteral("falsch");
    // init has just created the archive; it is removed before the dialog is opened with its path.
    if (fall == "ohne-archiv") QFile::remove(Archiv());
    Oeffne(fall == "leer" ? QString() : Organisator);
    Jetzt();
    BisGesendet();
    QCOMPARE(m_Dlg->AnzahlGesendet, gesendet);
    // Both mails are always counted: with 1 sent there is 1 failure, with 0 sent there are 2.
    QCOMPARE(m_Dlg->AnzahlFehler, 2 - gesendet);
    QCOMPARE(Farbe(Kind<QPlainTextEdit>(*m_Dlg, "eStatus")), QColor(Qt::red));
    QVERIFY(Kind<QPushButton>(*m_Dlg, "SchalterEnde")->isVisible() &&
            Kind<QPushButton>(*m_Dlg, "SchalterErneut")->isVisible() &&
            Kind<QPushButton>(*m_Dlg, "SchalterOptionen")->isVisible() &&
            !Kind<QPushButton>(*m_Dlg, "SchalterAbbruch")->isVisible());
    QVERIFY2(Kind<QLabel>(*m_Dlg, "LabelErgebnis")->isVisible() &&
                 Kind<QLabel>(*m_Dlg, "LabelErgebnis")->text().startsWith(satz),
             qPrintable(Kind<QLabel>(*m_Dlg, "LabelErgebnis")->text()));
    const QStringList log = Log();
    // Only the start of the line is compared, because a server's own text may follow, as after
    // "550".
    QVERIFY2(std::any_of(log.begin(), log.end(), [&](const QString& z) { return z.startsWith(zeile); }),
             qPrintable(log.join('\n')));
    QCOMPARE(server.Nachrichten().size(), gesendet);
    if (gesendet == 1) QCOMPARE(server.Nachrichten()[0]["rcpt_tos"].toArray(), QJsonArray{Club});
    if (fall == "falsch") {
      // the copy is tried with the same password; the next run asks again
      QCOMPARE(log.filter(QRegularExpression("^seeSmtpConnect: login refused")).size(), 2);
      // A refused password is dropped, and with it the process may be dumped again.
      QVERIFY(!m_Dlg->PasswortGehalten() && ProzessDumpbar());
      m_Antwort = Passwort;
      Jetzt(Kind<QPushButton>(*m_Dlg, "SchalterErneut"));
      BisGesendet();
      // One question for each run and not for each mail: the first run asked once for two failed
      // logins, the second once more.
      QCOMPARE(m_Gefragt.size(), 2);
      QCOMPARE(m_Dlg->AnzahlGesendet, 1);  // the organiser is refused by this server
    }
  }

  // The sentence in each language: the options are named as the buttons are.
  void Ergebnissatz_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QString>("optionen");
    QTest::addColumn<QString>("erneut");
    QTest::newRow("D") << 'D' << "unter \"Optionen\""
                       << "Erneut senden";
    QTest::newRow("E") << 'E' << "under \"Options\""
                       << "Send again";
    QTest::newRow("F") << 'F' << "sous \"Options\""
                       << "Renvoyer";
  }
  void Ergebnissatz() {
    QFETCH(char, sprache);
    QFETCH(QString, optionen);
    QFETCH(QString, erneut);
    Programm::Sprache = sprache;
    // The dialog was built in init with German texts, so it has to be relabelled after the
    // language changes.
    m_Dlg->SetzeSprache();
    // Without a server address the run fails before any connection, so no test server is needed to
    // get the sentence.
    Einstellungen::SetzeSmtpServer(QString());
    Oeffne();
    Jetzt();
    BisGesendet();
    QVERIFY2(Kind<QLabel>(*m_Dlg, "LabelErgebnis")->text().contains(optionen),
             qPrintable(Kind<QLabel>(*m_Dlg, "LabelErgebnis")->text()));
    // The part between the quotation marks: unter "Optionen" splits into three fields, and field 1
    // is Optionen. The sentence and the button must therefore use the same word.
    QCOMPARE(Kind<QPushButton>(*m_Dlg, "SchalterOptionen")->text(), optionen.section('"', 1, 1));
    int einstellungen = 0;
    // Counts the call in place of opening the settings, which would block the test.
    m_Dlg->ZeigeEinstellungen = [&] { ++einstellungen; };
    QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterOptionen"), Qt::LeftButton);
    QCOMPARE(einstellungen, 1);
    QCOMPARE(Kind<QPushButton>(*m_Dlg, "SchalterErneut")->text(), erneut);
  }

  // "Send again" after fixing the settings sends the archive already made, with a
  // fresh log; nothing of the creation run runs again.
  void ErneutSenden() {
    Testserver server(MitLogin());
    // Server is not used yet, since it would enter the working address; only login and security
    // are set, and the address points to a port that refuses.
    Einstellungen::SetzeSmtpLogin(QStringLiteral("musterstadt"));
    Einstellungen::SetzeSmtpSicherheit(2);
    Einstellungen::SetzeSmtpServer(QStringLiteral("127.0.0.1:1"));
    Oeffne();
    Jetzt();
    BisGesendet();
    QCOMPARE(m_Dlg->AnzahlFehler, 2);
    // Read before the second run, so that an archive built anew with other bytes would be noticed.
    const QByteArray archiv = LeseBytes(Archiv());
    // The settings change while the dialog stays open, so it has to read them at each sending and
    // not just when it is built.
    Server(server);
    Jetzt(Kind<QPushButton>(*m_Dlg, "SchalterErneut"));
    QCOMPARE(m_Hinweise.Verlauf().size(), 2);  // asked again, as every sending is
    BisGesendet();
    QCOMPARE(m_Dlg->AnzahlGesendet, 2);
    QCOMPARE(Farbe(Kind<QPlainTextEdit>(*m_Dlg, "eStatus")), QColor(0, 255, 0));
    // The refused connection of the first run must not remain in the log beside the success of the
    // second.
    QVERIFY(!Log().join('\n').contains("connection refused"));
    QVERIFY(Kind<QLabel>(*m_Dlg, "LabelErgebnis")->text().isEmpty() &&
            !Kind<QPushButton>(*m_Dlg, "SchalterErneut")->isVisible());
    const QList<QJsonObject> post = server.Nachrichten();
    QCOMPARE(post.size(), 2);
    for (const QJsonObject& m : post)
      QVERIFY(LeseBytes(m["attachments"].toArray()[0].toObject()["file"].toString()) == archiv);
  }

  // A server that accepts and never answers: the window goes on working while it
  // waits, and each way out stops the sending cleanly; the copy is not started.
  void Abbrechen_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<int>("antwort");  // of the question a close asks; 0: none
    QTest::addColumn<bool>("offen");   // the dialog stays open after it
    QTest::newRow("Cancel button") << "knopf" << 0 << true;
    QTest::newRow("Cancel by keyboard") << "leertaste" << 0 << true;
    // The casts give the value exactly the type of the column, int, which QTest requires of each
    // entry.
    QTest::newRow("close box, Yes") << "schliessen" << int(ErgebnisJa) << false;
    QTest::newRow("Escape, Yes") << "escape" << int(ErgebnisJa) << false;
    QTest::newRow("close box, No, then Cancel") << "schliessen" << int(ErgebnisNein) << true;
  }
  void Abbrechen() {
    QFETCH(QString, weg);
    QFETCH(int, antwort);
    QFETCH(bool, offen);
    // 600 seconds lie far above the 30 that BisGesendet waits, so a cancel that does not work
    // fails the test and cannot pass through the server's time limit.
    qputenv("QEL_SMTP_WARTEZEIT_S", "600");  // only a cancel ends it within the test
    // Puts the value back even when a failed check leaves the function early; otherwise later
    // tests with a silent server would wait 600 seconds.
    const auto zurueck = qScopeGuard([] { qputenv("QEL_SMTP_WARTEZEIT_S", "3"); });
    Testserver::Optionen o = MitLogin();
    o.Schweigen = true;
    Testserver server(o);
    Server(server);
    Oeffne();
    Jetzt();
    // Waits until the run has reached the connection, so that the cancel meets a waiting engine
    // and not one still starting.
    QTRY_VERIFY(Log().contains("Connecting ..."));
    QVERIFY(m_Dlg->SendetGerade() && Kind<QPushButton>(*m_Dlg, "SchalterAbbruch")->isVisible() &&
            Kind<QPushButton>(*m_Dlg, "SchalterAbbruch")->hasFocus());
    QVERIFY(!ProzessDumpbar());  // the password is held
    // the event loop runs: a timer of the window fires while the engine waits
    bool getickt = false;
    QTimer::singleShot(0, m_Dlg, [&] { getickt = true; });
    QTRY_VERIFY(getickt);
    QVERIFY(m_Dlg->SendetGerade());

    // The spy must exist before the cancel, or the signal could be missed. The thread object is
    // looked up now because the run has started.
    QSignalSpy fertig(m_Dlg->findChild<Versandfaden*>(), &Versandfaden::Fertig);
    // A close asks first, so its answer is queued before it; the Cancel button asks nothing.
    if (antwort) m_Hinweise.Antworten({antwort});
    if (weg == "knopf") QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterAbbruch"), Qt::LeftButton);
    if (weg == "leertaste") QTest::keyClick(Kind<QPushButton>(*m_Dlg, "SchalterAbbruch"), Qt::Key_Space);
    if (weg == "schliessen") m_Dlg->close();
    if (weg == "escape") QTest::keyClick(m_Dlg, Qt::Key_Escape);
    // 0 stands for no question, so the values of Yes and No must differ from 0. The two notices
    // are the question before sending and the one about closing.
    if (antwort) {
      QCOMPARE(m_Hinweise.Verlauf().size(), 2);
      QVERIFY(m_Hinweise.Verlauf()[1].text.contains("abgebrochen"));
    }
    // After No the run goes on untouched: no end signal and the window still open. The Cancel
    // button then ends it without a further question.
    if (antwort == ErgebnisNein) {
      QEL_EIN_UMLAUF();
      QVERIFY(fertig.isEmpty() && m_Dlg->SendetGerade() && m_Dlg->isVisible());
      QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterAbbruch"), Qt::LeftButton);
    }
    BisGesendet();
    // Exactly one end signal, even when a refused close came before the cancel.
    QCOMPARE(fertig.count(), 1);
    QCOMPARE(m_Dlg->isVisible(), offen);
    QCOMPARE(m_Dlg->AnzahlGesendet, 0);
    QCOMPARE(m_Hinweise.Verlauf().size(), antwort ? 2 : 1);  // nothing asked later
    const QStringList log = Log();
    QVERIFY2(log.contains("SEE error -25."), qPrintable(log.join('\n')));
    // One address line: the organiser's mail was begun, the copy never.
    QCOMPARE(log.filter("eMail to:").size(), 1);
    if (offen) {
      QCOMPARE(Farbe(Kind<QPlainTextEdit>(*m_Dlg, "eStatus")), QColor(Qt::red));
      QVERIFY(Kind<QLabel>(*m_Dlg, "LabelErgebnis")->text().startsWith("Das Senden wurde abgebrochen"));
      QVERIFY(Kind<QPushButton>(*m_Dlg, "SchalterErneut")->isVisible() &&
              Kind<QPushButton>(*m_Dlg, "SchalterEnde")->isVisible());
      QTest::keyClick(m_Dlg, Qt::Key_Escape);  // closes it now
      QVERIFY(!m_Dlg->isVisible());
    }
    QVERIFY(m_Dlg->PasswortGehalten());  // a cancel is no refused password
  }

  // The real password question, typed: while it is open and afterwards the process
  // cannot be dumped; the typed password logs in.
  void Passwortfrage() {
    Testserver server(MitLogin());
    Server(server);
    // A dialog of its own, because init has replaced the password question of m_Dlg. It is shown
    // without Erstaktivierung, so "now" can be clicked at once.
    TVersandadresse dialog(m_Wettkampf);
    dialog.OeffneOrdner = [](const QUrl&) {};
    Kind<QPlainTextEdit>(dialog, "eMail")->setPlainText(Organisator);
    Kind<QLineEdit>(dialog, "eAttach")->setText(Archiv());
    dialog.show();
    // Starts as true, so the check below also fails if the question never opened.
    bool dumpbarBeimFragen = true;
    // Planned before the click, which stays in the question's event loop until the password is
    // entered.
    Wenn(
        [] {
          // No modal widget exists until the question opens, so the pointer is tested before its
          // name is read.
          return QApplication::activeModalWidget() &&
                 QApplication::activeModalWidget()->objectName() == "Passwortabfrage";
        },
        [&] {
          dumpbarBeimFragen = ProzessDumpbar();
          auto* feld = QApplication::activeModalWidget()->findChild<QLineEdit*>("EditPasswort");
          QVERIFY(feld && feld->echoMode() == QLineEdit::Password);
          QTest::keyClicks(feld, Passwort);
          QTest::keyClick(feld, Qt::Key_Return);
        });
    m_Hinweise.Antworten({ErgebnisJa});
    QTest::mouseClick(Kind<QPushButton>(dialog, "eMailJetzt"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.SendetGerade(), 30000);
    QVERIFY(!dumpbarBeimFragen);
    QCOMPARE(dialog.AnzahlGesendet, 2);
    // Checked while the dialog lives and still holds the password.
    QVERIFY(dialog.PasswortGehalten() && !ProzessDumpbar());
  }

  // The archive's path is shown with a button that opens the Export folder.
  void Archivordner() {
    Oeffne();
    QVERIFY(Kind<QLabel>(*m_Dlg, "LabelArchiv")->isVisible() &&
            Kind<QLabel>(*m_Dlg, "LabelArchiv")->text().endsWith(Archiv()));
    QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "SchalterOrdner"), Qt::LeftButton);
    // The folder is opened, not the archive in it.
    QCOMPARE(m_Geoeffnet, QList<QUrl>{QUrl::fromLocalFile(m_Dir->filePath("wk/Export"))});
  }

  // No, or a password question cancelled, sends nothing and keeps the offer; "later"
  // then says where the archive stays.
  void NichtSenden_data() {
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("passwort");
    QTest::newRow("No") << int(ErgebnisNein) << Passwort;
    // The question before sending is answered with Yes, so this row reaches the password question
    // and stops there.
    QTest::newRow("password cancelled") << int(ErgebnisJa) << QString();
  }
  void NichtSenden() {
    QFETCH(int, antwort);
    QFETCH(QString, passwort);
    Testserver server(MitLogin());
    // Server and login are in order, so the refusal alone can be the reason that no mail arrives.
    Server(server);
    m_Antwort = passwort;
    Oeffne();
    // Jetzt is not used here, as it would queue Yes in every row.
    m_Hinweise.Antworten({antwort});
    QTest::mouseClick(Kind<QPushButton>(*m_Dlg, "eMailJetzt"), Qt::LeftButton);
    // Checked without waiting: the refusal is complete when the click returns, and the panel with
    // "now" and "later" is still there.
    QVERIFY(Kind<QFrame>(*m_Dlg, "Panel1")->isVisible() && !Kind<QPlainTextEdit>(*m_Dlg, "eStatus")->isVisible());
    QVERIFY(server.Nachrichten().isEmpty());
    QVERIFY(!m_Dlg->PasswortGehalten() && ProzessDumpbar());
    // Leaving by "later" shows a notice, whose answer must be ready before Escape.
    m_Hinweise.Antworten({ErgebnisOK});
    QTest::keyClick(m_Dlg, Qt::Key_Escape);  // "later" closes it
    QVERIFY(!m_Dlg->isVisible());
    QVERIFY(m_Hinweise.Verlauf().last().text.contains("\n" + Archiv() + "\n"));
  }

  // The hand-over shows the dialog modally until End closes it.
  // From the transfer dialog's OK: the creation run hands over the organiser and its
  // new archive, the dialog stays modal until End, and both mails carry that archive.
  void Uebergabe() {
    Testserver server(MitLogin());
    Server(server);
    Programm::Sprache = 'E';
    TTransferDialog transfer(m_Wettkampf);
    // Passes the order's three values to the dialog of this test, so the recording functions from
    // init stay in use.
    transfer.ZeigeVersand = [this](const Versandauftrag& v) { m_Dlg->Zeige(v.Empfaenger, v.Archiv, v.Hinweis); };
    transfer.show();
    // All five boxes, 0 to 4, are ticked before OK is clicked.
    for (int k = 0; k < 5; ++k) Kind<QCheckBox>(transfer, "CheckVersicherung", k)->setChecked(true);
    QString hinweis;
    // Both steps are planned before OK, because its click returns only when the shipping dialog
    // has closed. They run in its event loop: first "now", then, once End is visible, the key that
    // closes it.
    Wenn([this] { return Kind<QFrame>(*m_Dlg, "Panel1")->isVisible(); },
         [&] {
           hinweis = Kind<QLabel>(*m_Dlg, "Label2")->text();
           // A disabled transfer dialog shows that the shipping dialog is really modal over it.
           QVERIFY(!transfer.isEnabled());
           Jetzt();
         });
    Wenn([this] { return Kind<QPushButton>(*m_Dlg, "SchalterEnde")->isVisible(); },
         [this] { QTest::keyClick(Kind<QPushButton>(*m_Dlg, "SchalterEnde"), Qt::Key_Space); });
    // Answers the warnings alone; the question before sending comes later and gets its answer from
    // Jetzt.
    m_Hinweise.Antworten({ErgebnisJa});  // the check's warnings before the run: go on
    QTest::mouseClick(Kind<QPushButton>(transfer, "SchalterOK"), Qt::LeftButton);
    QCOMPARE(hinweis, QStringLiteral("Please check the printout !"));
    QVERIFY(!m_Dlg->isVisible() && transfer.isEnabled());
    // Not the archive from init but the one made by this run. Its name takes the club "SV
    // Blau-Weiß Musterstadt" without blanks and with ß written as ss.
    const QString archiv = m_Dir->filePath("wk/Export/070513-Koeln-Me-SVBlau-WeissMusterstadt.Zip");
    const QList<QJsonObject> post = server.Nachrichten();
    QCOMPARE(post.size(), 2);
    QCOMPARE(post[0]["rcpt_tos"].toArray(), QJsonArray{Organisator});
    for (const QJsonObject& m : post)
      QVERIFY(LeseBytes(m["attachments"].toArray()[0].toObject()["file"].toString()) == LeseBytes(archiv));
  }

  void Sprache_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QStringList>("texte");
    // The blanks around the wait notice belong to the text and are compared too.
    QTest::newRow("D") << 'D' << QStringList{"Versenden", " Bitte warten ! ", "jetzt", "später", "Ende"};
    QTest::newRow("E") << 'E' << QStringList{"Shipping", " Please wait ! ", "now", "later", "End"};
    QTest::newRow("F") << 'F' << QStringList{"expédition", " Attendez, s.v.p. ! ", "maintenant", "plus tard", "Fin"};
  }
  void Sprache() {
    QFETCH(char, sprache);
    QFETCH(QStringList, texte);
    Programm::Sprache = sprache;
    m_Dlg->SetzeSprache();
    QCOMPARE(
        (QStringList{m_Dlg->windowTitle(), Kind<Blinklabel>(*m_Dlg, "Warten1")->text(),
                     Kind<QPushButton>(*m_Dlg, "eMailJetzt")->text(), Kind<QPushButton>(*m_Dlg, "eMailSpaeter")->text(),
                     Kind<QPushButton>(*m_Dlg, "SchalterEnde")->text()}),
        texte);
    // The subject names all three languages and stays the same whichever is set.
    QCOMPARE(Kind<QLineEdit>(*m_Dlg, "eSubj")->text(), QStringLiteral("Meldungen / Entries / Inscriptions"));
  }
};

// The class with Q_OBJECT stands in a .cpp file, so its generated .moc file is included after it.
QEL_OBERFLAECHENTEST_MAIN(TestVersandadresse)
#include "test_versandadresse.moc"
