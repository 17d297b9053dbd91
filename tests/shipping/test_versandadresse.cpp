// The shipping dialog driven as a user would, against a real SMTP server.
#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Oberflaechentest.h"
#include "Testhilfen.h"
#include "Testserver.h"
#include "Testwettkampf.h"
#include "common/Blinklabel.h"
#include "common/Einstellungen.h"
#include "data/Programmzustand.h"
#include "data/Satzdatei.h"
#include "export/TTransferDialog.h"
#include "shipping/TVersandadresse.h"

namespace {
const QString Passwort = QStringLiteral("Kraul-2024");
const QString Organisator = QStringLiteral("meldung@veranstalter.example");
const QString Club = QStringLiteral("verein@musterstadt.example");

QColor Farbe(const QPlainTextEdit* e) { return e->palette().color(QPalette::Base); }
}  // namespace

// Each test gets its own competition folder and dialog from init(). A sending test starts a
// Testserver, enters it with Server(), shows the dialog with Oeffne() and presses "now" with
// Jetzt(), in this order, and then compares the dialog's counts and log with what the server
// received.
class TestVersandadresse : public Oberflaechentest {
  Q_OBJECT
  QTemporaryDir* m_Dir = nullptr;
  TVersandadresse* m_Dlg = nullptr;
  // One "login@server" for each password question; the size tells how often the dialog asked.
  QStringList m_Gefragt;
  // What the replaced password question returns; NichtSenden sets a null string to play a
  // cancelled question.
  QString m_Antwort = Passwort;

  QString Archiv() const { return m_Dir->filePath("wk/Export/070513-Koeln-Me-SVBlau.Zip"); }

  // Must follow the start of the server, whose port is known only then. Security 2 is the setting
  // without encryption, which fits the Testserver's default of "none".
  void Server(const Testserver& s) {
    Einstellungen::SetzeSmtpServer(s.Adresse());
    Einstellungen::SetzeSmtpLogin(QStringLiteral("musterstadt"));
    Einstellungen::SetzeSmtpSicherheit(2);
  }
  // As the creation run hands over, but shown without exec so the test goes on.
  void Oeffne(const QString& empfaenger = Organisator) {
    m_Dlg->eMail->setPlainText(empfaenger);
    m_Dlg->eAttach->setText(Archiv());
    m_Dlg->Label2->setText(QStringLiteral("Bitte kontrollieren Sie den Ausdruck !"));
    // The flag makes this showing begin with the wait notice, so the panel appears only later and
    // has to be waited for.
    m_Dlg->Erstaktivierung = true;
    m_Dlg->show();
    QTRY_VERIFY(m_Dlg->Panel1->isVisible());
  }
  // "now", answering its question with Yes
  void Jetzt() {
    // The answer has to be queued before the click: the question and the whole sending run inside
    // mouseClick, and the tests check the counts right after it.
    m_Hinweise.Antworten({ErgebnisJa});
    QTest::mouseClick(m_Dlg->eMailJetzt, Qt::LeftButton);
  }
  static Testserver::Optionen MitLogin() { return Testserver::MitLogin("musterstadt", Passwort); }
  // Runs `aktion` once `bedingung` holds, from the event loop of a modal dialog.
  void Wenn(std::function<bool()> bedingung, std::function<void()> aktion) {
    // The lambda copies both functions, but whatever `aktion` itself captures by reference must
    // live until it has run.
    auto* uhr = new QTimer(this);
    connect(uhr, &QTimer::timeout, this, [=] {
      if (!bedingung()) return;
      // Stopped before the action runs: the action may enter an event loop of its own, where a
      // running timer would fire again and start it a second time.
      uhr->stop();
      uhr->deleteLater();
      aktion();
    });
    uhr->start(20);
  }
  QStringList Log() const { return m_Dlg->eStatus->toPlainText().split('\n'); }

 private slots:
  void initTestCase() {
    // Set before init() creates the first dialog. The notice must still last clearly longer than
    // the 20 ms between two looks of Wenn(), or Warten() could miss it.
    qputenv("QEL_VERSAND_WARTEN_MS", "300");
    qputenv("QEL_SMTP_WARTEZEIT_S", "3");
  }
  void init() {
    m_Hinweise.Leeren();
    m_Gefragt.clear();
    // The answer and the language are reset for each test, since Fehler, NichtSenden, Uebergabe
    // and Sprache leave other values behind.
    m_Antwort = Passwort;
    m_Dir = new QTemporaryDir;
    ErstelleTestwettkampf(m_Dir->filePath("wk"), Testwettkampf{});
    Programm::SetzeProgrammordner(m_Dir->filePath("wk"));
    Programm::Sprache = 'D';
    QDir().mkpath(m_Dir->filePath("wk/Export"));
    // An empty ZIP archive consists of its end record alone: 4 signature bytes and 18 zero bytes,
    // 22 in all.
    SchreibeBytes(Archiv(), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    // Created last, when the program folder and the language are already set.
    m_Dlg = new TVersandadresse;
    // Replaces the modal password question, which would otherwise block the test, and records each
    // call.
    m_Dlg->FragePasswort = [this](const QString& login, const QString& server) {
      m_Gefragt << login + "@" + server;
      return m_Antwort;
    };
  }
  void cleanup() {
    // The dialog goes first, while the folder it works with still exists; deleting m_Dir removes
    // that folder from the disk.
    delete m_Dlg;
    delete m_Dir;
  }

  // The wait notice blinks first; only then the panel offers now and later.
  void Warten() {
    bool gesehen = false;
    // Has to be armed before show(), as the notice is visible only for a short time. If it is
    // never seen, `gesehen` stays false and the test fails.
    Wenn([this] { return m_Dlg->Warten1->isVisible(); }, [&] {
      gesehen = m_Dlg->Warten1->Blinkt() && !m_Dlg->Panel1->isVisible() && !m_Dlg->eStatus->isVisible() &&
                !m_Dlg->SchalterEnde->isVisible();
      QTest::keyClick(m_Dlg, Qt::Key_Escape);  // nothing closes it while it waits
      gesehen = gesehen && m_Dlg->isVisible();
    });
    m_Dlg->Erstaktivierung = true;
    m_Dlg->show();
    QTRY_VERIFY(m_Dlg->Panel1->isVisible());
    QVERIFY(gesehen);
    QVERIFY(!m_Dlg->Warten1->isVisible());
    QVERIFY(m_Dlg->eMailJetzt->isDefault());
    // a showing without the flag skips the wait
    m_Dlg->hide();
    m_Dlg->show();
    // 50 ms is well below the 300 ms set for the wait, so a notice started by mistake would still
    // be visible here.
    QTest::qWait(50);
    QVERIFY(!m_Dlg->Warten1->isVisible() && m_Dlg->Panel1->isVisible());
  }

  // "now" with Yes sends the archive to the organiser and a copy to the club.
  void Senden() {
    Testserver server(MitLogin());
    Server(server);
    Oeffne();
    Jetzt();
    QCOMPARE(m_Hinweise.Verlauf().size(), 1);
    QCOMPARE(m_Hinweise.Verlauf()[0].text,
             "Die eMail wird jetzt verschickt.\n\nEine Kopie dieser eMail geht an:\n" + Club);
    QCOMPARE(m_Hinweise.Verlauf()[0].art, 'C');
    // Exactly one question for two mails, naming the login and the address with its port.
    QCOMPARE(m_Gefragt, QStringList{"musterstadt@" + server.Adresse()});
    QCOMPARE(m_Dlg->AnzahlGesendet, 2);
    QCOMPARE(m_Dlg->AnzahlFehler, 0);
    QVERIFY(m_Dlg->SchalterEnde->isVisible() && !m_Dlg->Panel1->isVisible());
    QCOMPARE(Farbe(m_Dlg->eStatus), QColor(0, 255, 0));
    // count() compares whole lines, so the sentence must stand alone on its line, once for each
    // mail.
    QCOMPARE(Log().count("Email has been sent."), 2);

    const QList<QJsonObject> post = server.Nachrichten();
    QCOMPARE(post.size(), 2);
    // The messages are listed in the order of their arrival: the organiser first, then the copy.
    QCOMPARE(post[0]["rcpt_tos"].toArray(), QJsonArray{Organisator});
    QCOMPARE(post[1]["rcpt_tos"].toArray(), QJsonArray{Club});
    for (const QJsonObject& m : post) {
      QCOMPARE(m["mail_from"].toString(), Club);
      QCOMPARE(m["from"].toString(), "Erika Muster <" + Club + ">");
      QVERIFY(m["body"].toString().endsWith("Erika Muster\r\nSV Blau-Weiß Musterstadt\r\n"));
      // "file" is the path under which the server stored the attachment; comparing the bytes shows
      // that the archive survived encoding and transport.
      QVERIFY(LeseBytes(m["attachments"].toArray()[0].toObject()["file"].toString()) == LeseBytes(Archiv()));
    }
    QVERIFY(QFile::exists(m_Dir->filePath("wk/MAILER.LOG")));
    // The log lies on the disk in the competition folder, so the password must not get into it.
    QVERIFY(!LeseBytes(m_Dir->filePath("wk/MAILER.LOG")).contains(Passwort.toUtf8()));
    QVERIFY(!m_Dlg->ePass->isVisible() && m_Dlg->ePass->echoMode() == QLineEdit::Password);

    // the next run asks no password again; the log keeps the first run
    m_Dlg->hide();
    Oeffne();
    Jetzt();
    // Still the one question of the first run, as the dialog keeps a password that worked. The log
    // is appended to: 2 + 2 = 4 lines.
    QCOMPARE(m_Gefragt.size(), 1);
    QCOMPARE(Log().count("Email has been sent."), 4);
    QTest::mouseClick(m_Dlg->SchalterEnde, Qt::LeftButton);
    QVERIFY(!m_Dlg->isVisible());
  }

  // A failed mail does not stop the copy; the log turns red.
  void Fehler_data() {
    QTest::addColumn<QString>("fall");
    // Of the two mails, the number that gets through: 1 is the club's copy alone, 0 means that the
    // fault hits both.
    QTest::addColumn<int>("gesendet");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("no organiser address") << "leer" << 1 << "no to-eMail-adress";
    QTest::newRow("organiser refused") << "abgewiesen" << 1 << "seeSendEmail: receiver refused: 550";
    QTest::newRow("no server") << "kein-server" << 0 << "no SMTP-Server";
    QTest::newRow("wrong password") << "falsch" << 0 << "seeSmtpConnect: login refused";
    QTest::newRow("archive gone") << "ohne-archiv" << 0 << "seeSendEmail: attachment cannot be read";
  }
  void Fehler() {
    QFETCH(QString, fall);
    QFETCH(int, gesendet);
    QFETCH(QString, zeile);
    Testserver::Optionen o = MitLogin();
    // Refuses the organiser's address in every row. The rows without a server, password or archive
    // fail before that matters.
    o.Abweisen = QStringLiteral("veranstalter");
    Testserver server(o);
    Server(server);
    // Has to come after Server(), which would set the name again.
    if (fall == "kein-server") Einstellungen::SetzeSmtpServer(QString());
    if (fall == "falsch") m_Antwort = QStringLiteral("falsch");
    if (fall == "ohne-archiv") QFile::remove(Archiv());
    Oeffne(fall == "leer" ? QString() : Organisator);
    Jetzt();
    QCOMPARE(m_Dlg->AnzahlGesendet, gesendet);
    // Each of the two mails counts either as sent or as failed: with "abgewiesen" that is 1 and 2
    // - 1 = 1.
    QCOMPARE(m_Dlg->AnzahlFehler, 2 - gesendet);
    QCOMPARE(Farbe(m_Dlg->eStatus), QColor(Qt::red));
    QVERIFY(m_Dlg->SchalterEnde->isVisible());
    const QStringList log = Log();
    // Only the start of the line is compared, since the server's own wording may follow.
    QVERIFY2(std::any_of(log.begin(), log.end(), [&](const QString& z) { return z.startsWith(zeile); }),
             qPrintable(log.join('\n')));
    QCOMPARE(server.Nachrichten().size(), gesendet);
    if (gesendet == 1) QCOMPARE(server.Nachrichten()[0]["rcpt_tos"].toArray(), QJsonArray{Club});
    if (fall == "falsch") {
      // the copy is tried with the same password; the next run asks again
      QCOMPARE(log.filter(QRegularExpression("^seeSmtpConnect: login refused")).size(), 2);
      // A refused password is dropped after the run, not between the two mails: one question, two
      // refused logins, then an empty field that makes the next run ask again.
      QVERIFY(m_Dlg->ePass->text().isEmpty());
      m_Dlg->hide();
      m_Antwort = Passwort;
      Oeffne();
      Jetzt();
      QCOMPARE(m_Gefragt.size(), 2);
      QCOMPARE(m_Dlg->AnzahlGesendet, 1);  // the organiser is refused by this server
    }
  }

  // No, or a password question cancelled, sends nothing and keeps the offer.
  void NichtSenden_data() {
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("passwort");
    QTest::newRow("No") << int(ErgebnisNein) << Passwort;
    // Here the first question gets a Yes, so the run stops only at the password.
    QTest::newRow("password cancelled") << int(ErgebnisJa) << QString();
  }
  void NichtSenden() {
    QFETCH(int, antwort);
    QFETCH(QString, passwort);
    Testserver server(MitLogin());
    Server(server);
    m_Antwort = passwort;
    Oeffne();
    m_Hinweise.Antworten({antwort});
    QTest::mouseClick(m_Dlg->eMailJetzt, Qt::LeftButton);
    QVERIFY(m_Dlg->Panel1->isVisible() && !m_Dlg->eStatus->isVisible());
    QVERIFY(server.Nachrichten().isEmpty());
    QTest::keyClick(m_Dlg, Qt::Key_Escape);  // "later" closes it
    QVERIFY(!m_Dlg->isVisible());
  }

  // The hand-over shows the dialog modally until End closes it.
  // From the transfer dialog's OK: the creation run hands over the organiser and its
  // new archive, the dialog stays modal until End, and both mails carry that archive.
  void Uebergabe() {
    Testserver server(MitLogin());
    Server(server);
    Programm::Sprache = 'E';
    TTransferDialog transfer;
    // Zeige() returns only when the dialog is closed, so the click on OK further down does not
    // return before End has been pressed.
    transfer.ZeigeVersand = [this](const Versandauftrag& v) { m_Dlg->Zeige(v.Empfaenger, v.Archiv, v.Hinweis); };
    transfer.show();
    for (QCheckBox* c : transfer.CheckVersicherung) c->setChecked(true);
    QString hinweis;
    // Both steps are armed before the click on OK, which blocks until the dialog closes. They run
    // inside its event loops: first "now" once the panel is there, then End once the sending is
    // done.
    Wenn([this] { return m_Dlg->Panel1->isVisible(); }, [&] {
      hinweis = m_Dlg->Label2->text();
      QVERIFY(!transfer.isEnabled());
      Jetzt();
    });
    Wenn([this] { return m_Dlg->SchalterEnde->isVisible(); }, [this] { QTest::keyClick(m_Dlg->SchalterEnde, Qt::Key_Space); });
    // This Yes is used up by the check before the run; Jetzt() queues a second one for the
    // question about sending.
    m_Hinweise.Antworten({ErgebnisJa});  // the check's warnings before the run: go on
    QTest::mouseClick(transfer.SchalterOK, Qt::LeftButton);
    QCOMPARE(hinweis, QStringLiteral("Please check the printout !"));
    QVERIFY(!m_Dlg->isVisible() && transfer.isEnabled());
    // The run names its archive after the club: "SV Blau-Weiß Musterstadt" loses its blanks and ß
    // becomes ss. The name differs from Archiv(), so the comparison fails if the archive from
    // init() is sent instead.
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
    QTest::newRow("D") << 'D' << QStringList{"Versenden", " Bitte warten ! ", "jetzt", "später", "Ende"};
    QTest::newRow("E") << 'E' << QStringList{"Shipping", " Please wait ! ", "now", "later", "End"};
    QTest::newRow("F") << 'F' << QStringList{"expédition", " Attendez, s.v.p. ! ", "maintenant", "plus tard", "Fin"};
  }
  void Sprache() {
    QFETCH(char, sprache);
    QFETCH(QStringList, texte);
    Programm::Sprache = sprache;
    // The dialog already exists in German, so this also shows that its texts can be changed
    // afterwards.
    m_Dlg->SetzeSprache();
    QCOMPARE((QStringList{m_Dlg->windowTitle(), m_Dlg->Warten1->text(), m_Dlg->eMailJetzt->text(),
                          m_Dlg->eMailSpaeter->text(), m_Dlg->SchalterEnde->text()}),
             texte);
    // The subject goes to receivers of any language and stays the same in all three.
    QCOMPARE(m_Dlg->eSubj->text(), QStringLiteral("Meldungen / Entries / Inscriptions"));
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestVersandadresse)
#include "test_versandadresse.moc"
