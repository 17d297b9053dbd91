/*
 * Reads and writes the settings of the installation, one key per value, through a few helpers that
 * hide QSettings. Nothing is cached here: each call opens the store anew, and QSettings makes a
 * value set by one object visible to the next within the program. A key not yet set reads as an
 * empty text or an empty list.
 */
#include "kern/common/Einstellungen.h"

#include <QSettings>

#include "kern/common/Erzeuger.h"

namespace {

QSettings Speicher() { return QSettings(QStringLiteral("QEL-Transfer"), QStringLiteral("QEL-Transfer")); }

QString Text(const char* schluessel) { return Speicher().value(QLatin1String(schluessel)).toString(); }
// Takes a QVariant so that single texts and lists of lines share one way of writing.
void SetzeText(const char* schluessel, const QVariant& wert) { Speicher().setValue(QLatin1String(schluessel), wert); }
QStringList Zeilen(const char* schluessel) { return Speicher().value(QLatin1String(schluessel)).toStringList(); }

}  // namespace

namespace Einstellungen {

QString Webadresse() { return Text("Meldedatei/Webadresse"); }
void SetzeWebadresse(const QString& w) { SetzeText("Meldedatei/Webadresse", w); }
QStringList Hersteller() { return Zeilen("Info/Hersteller"); }
void SetzeHersteller(const QStringList& z) { SetzeText("Info/Hersteller", z); }
QString HerstellerTelefon() { return Text("Info/Telefon"); }
void SetzeHerstellerTelefon(const QString& w) { SetzeText("Info/Telefon", w); }
QString HerstellerMobil() { return Text("Info/Mobil"); }
void SetzeHerstellerMobil(const QString& w) { SetzeText("Info/Mobil", w); }
QString HerstellerFax() { return Text("Info/Fax"); }
void SetzeHerstellerFax(const QString& w) { SetzeText("Info/Fax", w); }
QString HerstellerEMail() { return Text("Info/EMail"); }
void SetzeHerstellerEMail(const QString& w) { SetzeText("Info/EMail", w); }
QString ErzeugerKontakt() {
  // An address made of blanks alone counts as not set, and a set one is returned without its outer
  // blanks.
  const QString gesetzt = HerstellerEMail().trimmed();
  return gesetzt.isEmpty() ? QString::fromUtf8(QelErzeugerKontakt) : gesetzt;
}
QString HerstellerInternet() { return Text("Info/Internet"); }
void SetzeHerstellerInternet(const QString& w) { SetzeText("Info/Internet", w); }
QStringList Danksagungen() { return Zeilen("Info/Danksagungen"); }
void SetzeDanksagungen(const QStringList& z) { SetzeText("Info/Danksagungen", z); }
QString SmtpServer() { return Text("Versand/Server"); }
void SetzeSmtpServer(const QString& w) { SetzeText("Versand/Server", w); }
QString SmtpLogin() { return Text("Versand/Login"); }
void SetzeSmtpLogin(const QString& w) { SetzeText("Versand/Login", w); }
int SmtpSicherheit() {
  const QSettings s = Speicher();
  // an installation of before the choice kept only the plain-SMTP switch
  const int alt = s.value(QStringLiteral("Versand/OhneTls"), false).toBool() ? 2 : 0;
  // The old switch serves only as the default, so a stored "Versand/Sicherheit" wins over it. With
  // just the old switch on, the result is 2.
  const int wert = s.value(QStringLiteral("Versand/Sicherheit"), alt).toInt();
  // A value outside 0 to 2, such as 7, falls back to 0, as does a text that is no number, for
  // which toInt gives 0.
  return wert >= 0 && wert <= 2 ? wert : 0;
}
// Stores the value unchecked, because SmtpSicherheit limits it when reading. Removing the old
// switch leaves a single key that holds the choice.
void SetzeSmtpSicherheit(int w) {
  QSettings s = Speicher();
  s.setValue(QStringLiteral("Versand/Sicherheit"), w);
  s.remove(QStringLiteral("Versand/OhneTls"));
}
QStringList Wettkampfordner() { return Zeilen("Start/Wettkampfordner"); }
// The list is stored in the order given; sorting, shortening and dropping duplicates are up to the
// caller.
void SetzeWettkampfordner(const QStringList& o) { SetzeText("Start/Wettkampfordner", o); }

}  // namespace Einstellungen
