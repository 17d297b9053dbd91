// The module versand.so: the mails of --send, the only code that needs libcurl (see cli/Module.h).
#include <unistd.h>

#include <QTextStream>

#include "cli/Module.h"
#include "cli/Versandbefehl.h"
#include "kern/common/Einstellungen.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Wettkampfordner.h"
#include "versand/Dumpsperre.h"
#include "versand/Statuslog.h"
#include "versand/Versandlauf.h"

// extern "C" keeps the plain symbol name, by which a loaded module's function can be looked up.
extern "C" bool QelSendeArchiv(const Wettkampfordner& ordner, const QString& archiv, const QString& organisator,
                               const Versandoptionen& o) {
  // Record 1 is the entering club, whose address serves as the sender and also receives the copy.
  const TVerein verein = LeseSatz<TVerein>(ordner.Pfade().Verein, 1);
  const Dumpsperre sperre;  // the password is in memory until the end
  Versandangaben a;
  // An option of this run goes before the installation's setting.
  a.Host = o.Server.value_or(Einstellungen::SmtpServer());
  a.Sicherheit = o.Sicherheit.value_or(Einstellungen::SmtpSicherheit());
  a.Login = o.Login.value_or(Einstellungen::SmtpLogin());
  if (o.PasswortAusEingabe) a.Passwort = LiesGeheimeZeile(STDIN_FILENO);
  a.Absendername = verein.Ansprechpartner;
  a.Absenderadresse = verein.eMail;
  a.Betreff = Betreffzeile;
  a.Text = Mailvorlage();
  SetzeUnterschrift(a.Text, verein.Ansprechpartner, verein.Vereinsname);
  a.Anlage = archiv;
  a.Protokoll = ordner.Pfade().Mailerlog;
  a.Wartezeit = SmtpWartezeit();

  Statuslog log;
  QTextStream fehler(stderr);
  log.ZeileBeendet = [&fehler](const QString& zeile) { fehler << zeile << Qt::endl; };
  const bool erste = SendeEmail(a, organisator, log, {});
  // Sent even when the first mail failed; only the result needs both.
  const bool kopie = SendeEmail(a, verein.eMail, log, {});
  // Wiped only now, as both mails are sent with it.
  a.Passwort.Wische();
  return erste && kopie;
}

// The caller casts a bare pointer to this type, so a changed signature has to fail here, at build
// time.
static_assert(std::is_same_v<decltype(&QelSendeArchiv), Modul::Sendungsfunktion>);
