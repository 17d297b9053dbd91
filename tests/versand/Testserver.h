#pragma once
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A real SMTP server (aiosmtpd, Debian's Python) on a free port of 127.0.0.1,
// started by the test and stopped with it. What it receives lies in Ablage().
class Testserver {
 public:
  struct Optionen {
    QString Sicherheit = QStringLiteral("none");  // none, starttls, tls
    QString Login;                                // "user:password": AUTH required
    QString Abweisen;                             // receivers holding this get a 550
    QString Zertifikat, Schluessel;
    bool Schweigen = false;       // accepts and never answers
    bool AbbruchInDaten = false;  // drops the connection in the middle of the message
  };

  // A server that requires AUTH with this login.
  static Optionen MitLogin(const QString& login, const QString& passwort) {
    Optionen o;
    o.Login = login + QLatin1Char(':') + passwort;
    return o;
  }

  explicit Testserver(const Optionen& o) {
    QStringList args{qEnvironmentVariable("QEL_QUELLE") + QStringLiteral("/tests/versand/smtpserver.py"),
                     m_Ablage.path(), QStringLiteral("--security"), o.Sicherheit};
    if (!o.Login.isEmpty()) args << QStringLiteral("--login") << o.Login;
    if (!o.Abweisen.isEmpty()) args << QStringLiteral("--refuse-rcpt") << o.Abweisen;
    if (!o.Zertifikat.isEmpty())
      args << QStringLiteral("--cert") << o.Zertifikat << QStringLiteral("--key") << o.Schluessel;
    if (o.Schweigen) args << QStringLiteral("--silent");
    if (o.AbbruchInDaten) args << QStringLiteral("--drop-in-data");
    m_Prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_Prozess.start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_Prozess.waitForStarted(10000)) return;
    while (m_Prozess.state() == QProcess::Running && !m_Prozess.canReadLine()) m_Prozess.waitForReadyRead(200);
    const QByteArray zeile = m_Prozess.readLine().trimmed();
    if (zeile.startsWith("PORT ")) m_Port = zeile.mid(5).toInt();
  }
  ~Testserver() {
    m_Prozess.terminate();
    if (!m_Prozess.waitForFinished(5000)) m_Prozess.kill();
    m_Prozess.waitForFinished(2000);
  }

  int Port() const { return m_Port; }
  QString Adresse() const { return QStringLiteral("127.0.0.1:%1").arg(m_Port); }
  QString Ablage() const { return m_Ablage.path(); }

  // The messages received, in order: envelope, headers, body and attachments.
  QList<QJsonObject> Nachrichten() const {
    QList<QJsonObject> liste;
    const QDir d(m_Ablage.path());
    for (const QString& name : d.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
      QFile f(d.filePath(name));
      if (f.open(QIODevice::ReadOnly)) liste << QJsonDocument::fromJson(f.readAll()).object();
    }
    return liste;
  }

 private:
  QTemporaryDir m_Ablage;
  QProcess m_Prozess;
  int m_Port = 0;
};

// A self-signed certificate for 127.0.0.1 and localhost, made with openssl.
struct Testzertifikat {
  QString Zertifikat, Schluessel;
  static Testzertifikat Erzeuge(const QString& ordner, const QString& name) {
    Testzertifikat z{ordner + "/" + name + ".pem", ordner + "/" + name + "-key.pem"};
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=localhost", "-addext",
             "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout", z.Schluessel, "-out", z.Zertifikat});
    p.waitForFinished(60000);
    return z;
  }
};
