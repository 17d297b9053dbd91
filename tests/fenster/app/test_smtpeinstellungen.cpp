// The settings dialog's SMTP part: security, port and server as stored.
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

#include "Oberflaechentest.h"
#include "fenster/app/TEinstellungsdialog.h"
#include "kern/common/Einstellungen.h"

// Works on the real store in both directions: Laden fills the store and then builds the dialog,
// Speichern fills the dialog, accepts it and reads the store back.
class TestSmtpeinstellungen : public Oberflaechentest {
  Q_OBJECT
  static QSettings Speicher() { return QSettings(QStringLiteral("QEL-Transfer"), QStringLiteral("QEL-Transfer")); }

 private slots:
  // Both tests share one store, so values left by the previous row would otherwise hide a missing
  // default.
  void init() { Speicher().clear(); }

  void Laden_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("sicherheit");  // -1: only the old plain-SMTP switch is stored
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("port");
    QTest::newRow("nothing stored") << "" << 0 << "" << 0 << 587;
    QTest::newRow("TLS, own port") << "smtp.example.org:2465" << 1 << "smtp.example.org" << 1 << 2465;
    // No security value is stored here, only the old switch. The dialog has to read it as index 2
    // with port 25.
    QTest::newRow("old plain switch") << "localhost" << -1 << "localhost" << 2 << 25;
  }
  void Laden() {
    QFETCH(QString, server);
    QFETCH(int, sicherheit);
    QFETCH(QString, host);
    QFETCH(int, index);
    QFETCH(int, port);
    Einstellungen::SetzeSmtpServer(server);
    if (sicherheit < 0)
      Speicher().setValue("Versand/OhneTls", true);
    else
      Einstellungen::SetzeSmtpSicherheit(sicherheit);
    // Built only after the store is filled, since nothing later tells the dialog to load. A stored
    // "host:2465" is split between the two fields.
    TEinstellungsdialog d;
    QCOMPARE(Kind<QLineEdit>(d, "EditSmtpServer")->text(), host);
    QCOMPARE(Kind<QComboBox>(d, "ComboSicherheit")->currentIndex(), index);
    QCOMPARE(Kind<QSpinBox>(d, "EditSmtpPort")->value(), port);
  }

  // The port follows the security until the user sets one; the server is stored as host[:port].
  void Speichern_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("port");  // 0: leave it
    QTest::addColumn<int>("gezeigt");
    QTest::addColumn<QString>("gespeichert");
    QTest::newRow("TLS default") << "smtp.example.org" << 1 << 0 << 465 << "smtp.example.org";
    QTest::newRow("plain default") << "localhost" << 2 << 0 << 25 << "localhost";
    QTest::newRow("own port kept") << "smtp.example.org" << 1 << 2587 << 2587 << "smtp.example.org:2587";
    // The port box shows 587, the default for index 0, but the port typed behind the host is the
    // one stored.
    QTest::newRow("port typed with the host") << "smtp.example.org:2526" << 0 << 0 << 587 << "smtp.example.org:2526";
  }
  void Speichern() {
    QFETCH(QString, host);
    QFETCH(int, index);
    QFETCH(int, port);
    QFETCH(int, gezeigt);
    QFETCH(QString, gespeichert);
    TEinstellungsdialog d;
    Kind<QLineEdit>(d, "EditSmtpServer")->setText(host);
    // Set before the security on purpose: the change to index 1 would bring 465, and 2587 has to
    // survive it.
    if (port) Kind<QSpinBox>(d, "EditSmtpPort")->setValue(port);
    Kind<QComboBox>(d, "ComboSicherheit")->setCurrentIndex(index);
    QCOMPARE(Kind<QSpinBox>(d, "EditSmtpPort")->value(), gezeigt);
    d.accept();
    QCOMPARE(Einstellungen::SmtpServer(), gespeichert);
    QCOMPARE(Einstellungen::SmtpSicherheit(), index);
    // Saving removes the old switch, so only the new security value is left to be read.
    QVERIFY(!Speicher().contains("Versand/OhneTls"));
  }
};

QEL_OBERFLAECHENTEST_MAIN(TestSmtpeinstellungen)
#include "test_smtpeinstellungen.moc"
