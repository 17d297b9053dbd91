/*
 * Runs tables of inputs through ZerlegeServer, which splits a server setting into host and port,
 * and IstLokal, which tells whether a host is the own machine. Both are called directly, without
 * any connection. A setting that cannot be used shows as an empty host, a port of 0 or both.
 */
#include <QTest>

#include "Testumgebung.h"

#include "versand/Mailmaschine.h"
#include "versand/Smtpserver.h"

class TestSmtpserver : public QObject {
  Q_OBJECT
 private slots:
  // Only a host name or an address reaches the engine's URL; the port follows the security.
  void Zerlegen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sicherheit");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    // Without a port in the text the security decides: 0 gives 587, 1 gives 465 and 2 gives 25.
    QTest::newRow("STARTTLS default") << "smtp.example.org" << 0 << "smtp.example.org" << 587;
    QTest::newRow("TLS default") << "smtp.example.org" << 1 << "smtp.example.org" << 465;
    QTest::newRow("plain default") << "localhost" << 2 << "localhost" << 25;
    QTest::newRow("port given") << " mail.example.org:2525 " << 1 << "mail.example.org" << 2525;
    // The brackets stay part of the host; they separate the colons of the address from the one
    // before the port.
    QTest::newRow("IPv6") << "[::1]:26" << 2 << "[::1]" << 26;
    QTest::newRow("empty") << "" << 0 << "" << 0;
    QTest::newRow("path") << "smtp.example.org/x" << 0 << "" << 0;
    QTest::newRow("user part") << "user@smtp.example.org" << 0 << "" << 0;
    QTest::newRow("blank inside") << "smtp example.org" << 0 << "" << 0;
    QTest::newRow("port 0") << "smtp.example.org:0" << 0 << "smtp.example.org" << 0;
    // 65535 is the highest port. A bad port becomes 0 and does not fall back to the default, while
    // the host is kept.
    QTest::newRow("port too big") << "smtp.example.org:65536" << 0 << "smtp.example.org" << 0;
    QTest::newRow("scheme") << "smtp://smtp.example.org" << 0 << "" << 0;
  }
  void Zerlegen() {
    QFETCH(QString, text);
    QFETCH(int, sicherheit);
    QFETCH(QString, host);
    QFETCH(int, port);
    const Smtpserver s = ZerlegeServer(text, sicherheit);
    QCOMPARE(s.Host, host);
    QCOMPARE(s.Port, port);
  }

  void Lokal_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("lokal");
    QTest::newRow("localhost") << "LocalHost" << true;
    QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
    QTest::newRow("127.1.2.3") << "127.1.2.3" << true;
    QTest::newRow("::1") << "[::1]" << true;
    // Begins like a loopback address but is a name that DNS could resolve to any machine, so
    // comparing the beginning is not enough.
    QTest::newRow("127 as a name") << "127.0.0.1.example.org" << false;
    QTest::newRow("LAN") << "192.168.1.10" << false;
    QTest::newRow("name") << "smtp.example.org" << false;
  }
  void Lokal() {
    QFETCH(QString, host);
    QFETCH(bool, lokal);
    QCOMPARE(IstLokal(host), lokal);
  }
};

QEL_KERNTEST_MAIN(TestSmtpserver)
#include "test_smtpserver.moc"
