#pragma once
#include <QString>
#include <QStringList>

// Settings of the installation, kept with QSettings in the user's configuration
// folder ("QEL-Transfer"/"QEL-Transfer"). None has a built-in value.
// The SMTP password is never stored: it is asked for when sending.
namespace Einstellungen {

QString Webadresse();  // the product's web address in the entry file's header
void SetzeWebadresse(const QString& wert);

QStringList Hersteller();  // the maker's block of the about box: year span, name, address, one line each
void SetzeHersteller(const QStringList& zeilen);
QString HerstellerTelefon();
void SetzeHerstellerTelefon(const QString& wert);
QString HerstellerMobil();
void SetzeHerstellerMobil(const QString& wert);
QString HerstellerFax();
void SetzeHerstellerFax(const QString& wert);
QString HerstellerEMail();
void SetzeHerstellerEMail(const QString& wert);
// The software maker's e-mail the federation's lists name: HerstellerEMail(), else the
// one the package sets; never the club's.
QString ErzeugerKontakt();
QString HerstellerInternet();
void SetzeHerstellerInternet(const QString& wert);
QStringList Danksagungen();  // the about box's list of thanks
void SetzeDanksagungen(const QStringList& zeilen);

QString SmtpServer();  // host[:port]
void SetzeSmtpServer(const QString& wert);
QString SmtpLogin();
void SetzeSmtpLogin(const QString& wert);
// 0 STARTTLS (the default), 1 TLS from the start, 2 plain SMTP
int SmtpSicherheit();
void SetzeSmtpSicherheit(int wert);

QStringList Wettkampfordner();  // the competition folders used last, newest first
void SetzeWettkampfordner(const QStringList& ordner);

}  // namespace Einstellungen
