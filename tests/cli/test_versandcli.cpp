// qel-transfer-cli export … --send, against a real SMTP server.
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "Testumgebung.h"

#include "Testhilfen.h"
#include "versand/Testserver.h"
#include "Testwettkampf.h"

namespace {
// The blank inside is part of the password, so a login succeeds only if the line from stdin is
// taken whole, not just its first word.
const QString Passwort = QStringLiteral("Delfin 99");
const QString Name = QStringLiteral("070513-Koeln-Me-SVBlau-WeissMusterstadt");
}  // namespace

// Runs the real program as a child process against a Testserver inside the test. init() gives each
// test and data row a fresh competition folder and settings naming an unreachable server; a test
// that wants contact passes the running server's address through --smtp-server. Starte() adds the
// options to a fixed export call and returns exit code and both output streams, which are then
// compared with what the server received.
class TestVersandcli : public QObject {
  Q_OBJECT
  QTemporaryDir m_Dir;
  QString Ordner() const { return m_Dir.path() + "/wk"; }

  // The code is -1 after a crash, which matches none of the exit codes the tests expect (0, 2 and
  // 4).
  struct Lauf {
    int code = -1;
    QString aus, fehler;
  };
  // The CLI with the installation settings of this test only, `eingabe` on stdin.
  Lauf Starte(const QStringList& zusatz, const QByteArray& eingabe = {}) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // Keeps the run away from the settings of whoever starts the tests; Einstellungen() writes
    // below the same folder.
    umgebung.insert("XDG_CONFIG_HOME", m_Dir.path() + "/config");
    umgebung.insert("QEL_SMTP_WARTEZEIT_S", "3");
    p.setProcessEnvironment(umgebung);
    p.start(qEnvironmentVariable("QEL_BIN") + "/qel-transfer-cli",
            QStringList{"export", Ordner(), "--declarations-confirmed", "--no-print"} + zusatz);
    p.write(eingabe);
    // Ends stdin once the buffered input is written, so a program reading the password sees end of
    // file instead of waiting for more.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
  }
  // The installation's settings: a server that is not there, unless a test says otherwise.
  void Einstellungen(const QString& server) {
    QDir().mkpath(m_Dir.path() + "/config/QEL-Transfer");
    QFile f(m_Dir.path() + "/config/QEL-Transfer/QEL-Transfer.conf");
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // No test passes a login as an option, so this one must match the login in MitLogin().
    f.write(("[Versand]\nServer=" + server + "\nLogin=musterstadt\nSicherheit=2\n").toUtf8());
  }
  static Testserver::Optionen MitLogin() { return Testserver::MitLogin("musterstadt", Passwort); }

 private slots:
  void init() {
    // Also clears the Export folder of the row before; otherwise Fehler() would find an old
    // archive where none may exist.
    QDir(Ordner()).removeRecursively();
    ErstelleTestwettkampf(Ordner(), Testwettkampf{});
    Einstellungen("127.0.0.1:1");
  }

  // Both mails as "now" sends them, the log on stderr, the options before the settings.
  void Senden() {
    Testserver server(MitLogin());
    // The address must win over the one in the settings, where the connection would be refused and
    // the exit code be 4.
    const Lauf l = Starte({"--send", "--smtp-server", server.Adresse(), "--smtp-security", "plain", "--password-stdin"},
                          Passwort.toUtf8() + "\n");
    QVERIFY2(l.code == 0, qPrintable(l.fehler));
    const QString archiv = Ordner() + "/Export/" + Name + ".Zip";
    QCOMPARE(l.aus, archiv + "\n");
    QCOMPARE(l.fehler.count("Email has been sent."), 2);
    QVERIFY(l.fehler.startsWith("eMail to:     meldung@veranstalter.example\n"));
    QVERIFY(!l.fehler.contains(Passwort));
    const QList<QJsonObject> post = server.Nachrichten();
    QCOMPARE(post.size(), 2);
    // The order counts: the organiser's mail comes first, the club's second.
    QCOMPARE(post[0]["rcpt_tos"].toArray(), QJsonArray{"meldung@veranstalter.example"});
    QCOMPARE(post[1]["rcpt_tos"].toArray(), QJsonArray{"verein@musterstadt.example"});
    for (const QJsonObject& m : post)
      QVERIFY(LeseBytes(m["attachments"].toArray()[0].toObject()["file"].toString()) == LeseBytes(archiv));
    QVERIFY(!LeseBytes(Ordner() + "/MAILER.LOG").contains(Passwort.toUtf8()));
  }

  // A mail not accepted is exit 4 with the archive made; usage errors are 2.
  void Fehler_data() {
    QTest::addColumn<QStringList>("optionen");
    QTest::addColumn<QByteArray>("eingabe");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("settings' server not there")
        << QStringList{"--send", "--password-stdin"} << Passwort.toUtf8() << 4 << "seeSmtpConnect: connection refused";
    // The password waits on stdin, but without --password-stdin it is not used.
    QTest::newRow("no password read") << QStringList{"--send", "--smtp-server", "SERVER"} << Passwort.toUtf8() << 4
                                      << "no password";
    QTest::newRow("wrong password") << QStringList{"--send", "--smtp-server", "SERVER", "--password-stdin"}
                                    << QByteArray("falsch\n") << 4 << "seeSmtpConnect: login refused";
    QTest::newRow("STARTTLS the server lacks")
        << QStringList{"--send", "--smtp-server", "SERVER", "--smtp-security", "starttls", "--password-stdin"}
        << Passwort.toUtf8() << 4 << "seeSmtpConnect: server offers no STARTTLS";
    QTest::newRow("unknown security") << QStringList{"--send", "--smtp-security", "ssl", "--language", "E"}
                                      << QByteArray() << 2
                                      << "qel-transfer-cli: --smtp-security must be starttls, tls or plain";
    QTest::newRow("server without --send") << QStringList{"--smtp-server", "SERVER", "--language", "E"} << QByteArray()
                                           << 2 << "qel-transfer-cli: the --smtp options";
  }
  void Fehler() {
    QFETCH(QStringList, optionen);
    QFETCH(QByteArray, eingabe);
    QFETCH(int, code);
    QFETCH(QString, zeile);
    Testserver server(MitLogin());
    // The address is known only once the server runs, so the rows carry a placeholder. The match
    // is case-sensitive and leaves --smtp-server alone.
    optionen.replaceInStrings("SERVER", server.Adresse());
    const Lauf l = Starte(optionen, eingabe);
    QCOMPARE(l.code, code);
    // The text must begin a line of stderr, though log lines may come before it; escaping makes
    // its dots and other signs literal.
    QVERIFY2(l.fehler.split('\n').filter(QRegularExpression("^" + QRegularExpression::escape(zeile))).size() >= 1,
             qPrintable(l.fehler));
    QVERIFY(server.Nachrichten().isEmpty());
    // Code 4 means the archive was made before sending failed; with code 2 the run stopped before
    // making it.
    QCOMPARE(QFileInfo::exists(Ordner() + "/Export/" + Name + ".Zip"), code == 4);
  }
};

QEL_KERNTEST_MAIN(TestVersandcli)
#include "test_versandcli.moc"
