/*
 * Sends one mail through the engine and writes each step to the status log. SendeEmail is the
 * entry: it writes the heading, calls Sende and turns exceptions into a status line and false.
 * Sende first lets Fehlendes check the data, then attaches the engine, sets its parameters,
 * connects, sends a NOOP and at last the mail; the first failing step ends the run. The other
 * functions prepare the data: the body template, its signature, the bracketed address and the
 * waiting time.
 */
#include "versand/Versandlauf.h"

#include <exception>

#include "versand/Dumpsperre.h"
#include "versand/Mailmaschine.h"
#include "versand/Statuslog.h"
#include "versand/Versandabbruch.h"

QStringList Mailvorlage() {
  return {QString(),
          QStringLiteral("Sehr geehrte Schwimmfreunde,"),
          QString(),
          QStringLiteral("als Anlage sind unsere Meldungen beigefügt."),
          QStringLiteral("Wir bitten um eine Meldebestätigung."),
          QString(),
          QStringLiteral("Mit freundlichen Grüßen"),
          QString(),
          QStringLiteral("<Name>"),
          QStringLiteral("<Verein>")};
}

// Index 8 and 9 are the lines "<Name>" and "<Verein>" of Mailvorlage, so a change to the
// template's line count must be matched here. A shorter text is first padded with empty lines to
// ten, which keeps both indices valid.
void SetzeUnterschrift(QStringList& zeilen, const QString& ansprechpartner, const QString& vereinsname) {
  while (zeilen.size() < 10) zeilen.append(QString());
  zeilen[8] = ansprechpartner;
  zeilen[9] = vereinsname;
}

// Each bracket is checked on its own: "x" and "<x" both become "<x>", and an empty text becomes
// "<>".
QString InKlammern(const QString& adresse) {
  QString a = adresse;
  if (!a.contains(u'<')) a.prepend(u'<');
  if (!a.contains(u'>')) a.append(u'>');
  return a;
}

int SmtpWartezeit() {
  bool zahl = false;
  const int s = qEnvironmentVariableIntValue("QEL_SMTP_WARTEZEIT_S", &zahl);
  // An unset, non-numeric, zero or negative value falls back to 30.
  return zahl && s > 0 ? s : 30;
}

namespace {

struct Mangel {
  int code = 0;
  QString text;
};

// The checks before the engine is touched: the first missing item, or nothing.
Mangel Fehlendes(const Versandangaben& a, const QString& empfaenger) {
  // The order decides what is reported: with host and password both empty, only KeinServer is
  // returned.
  if (a.Host.isEmpty()) return {KeinServer, QStringLiteral("no SMTP-Server")};
  if (a.Login.isEmpty()) return {KeinLogin, QStringLiteral("no login-name")};
  if (a.Passwort.isEmpty()) return {KeinPasswort, QStringLiteral("no password")};
  if (a.Absendername.isEmpty()) return {AngabeFehlt, QStringLiteral("no from-name")};
  if (a.Absenderadresse.isEmpty()) return {AngabeFehlt, QStringLiteral("no from-eMail-adress")};
  if (empfaenger.isEmpty()) return {AngabeFehlt, QStringLiteral("no to-eMail-adress")};
  if (a.Betreff.isEmpty()) return {AngabeFehlt, QStringLiteral("no subject")};
  if (a.Text.isEmpty()) return {AngabeFehlt, QStringLiteral("no mail-text")};
  // the text says the entries are attached: a mail without them is no mail to send
  if (a.Anlage.trimmed().isEmpty()) return {KeineAnlage, QStringLiteral("no attachment")};
  return {};
}

bool Sende(const Versandangaben& a, const QString& empfaenger, Statuslog& log, const std::function<void()>& zeichne,
           int& fehler) {
  if (const Mangel fehlt = Fehlendes(a, empfaenger); fehlt.code < 0) {
    fehler = fehlt.code;
    log.StatusZeile(fehlt.text);
    log.StatusZeile(QStringLiteral("shipping eMail cancelled"));
    log.StatusZeile(QString());
    return false;
  }
  Mailmaschine m;
  if (const int code = m.seeAttach(1); code < 0) {
    fehler = code;
    log.StatusZeile(QString::asprintf("Initialisierungsfehler (Error %d)", code));
    return false;
  }
  // Declared after the successful seeAttach, so every later return, and an exception too, closes
  // and releases the engine. Being declared after m, it is destroyed before m.
  struct Freigabe {
    Mailmaschine& m;
    ~Freigabe() {
      m.seeClose(0);
      m.seeRelease();
    }
  } freigabe{m};
  m.SetzeAbbruch(a.Abbruch);

  m.seeStringParam(0, Mailmaschine::Protokolldatei, a.Protokoll);
  if (m.seeIntegerParam(0, Mailmaschine::Quoted, 1) < 0) {
    log.StatusZeile(QStringLiteral("Cannot set QUOTED"));
    // fehler stays 0 here; the caller learns of this failure only from the return value and the
    // log.
    return false;
  }
  const QString absender = a.Absendername + QLatin1Char(' ') + InKlammern(a.Absenderadresse);
  if (const int code = m.seeVerifyFormat(InKlammern(a.Absenderadresse)); code < 0) {
    log.StatusText(QStringLiteral("sender: "));
    // The assignment inside the argument hands the code to the caller and to the log in one step.
    log.StatusFehler(fehler = code, m);
    return false;
  }
  const QString an = InKlammern(empfaenger);
  if (const int code = m.seeVerifyFormat(an); code < 0) {
    log.StatusText(QStringLiteral("receiver: "));
    log.StatusFehler(fehler = code, m);
    return false;
  }
  // Login, security and waiting time are set before seeSmtpConnect, because the connection already
  // logs in with them.
  m.seeIntegerParam(0, Mailmaschine::Anmeldung, 1);
  m.seeIntegerParam(0, Mailmaschine::Sicherheit, a.Sicherheit);
  m.seeIntegerParam(0, Mailmaschine::Wartezeit, a.Wartezeit);
  if (!a.Zertifikate.isEmpty()) m.seeStringParam(0, Mailmaschine::Zertifikate, a.Zertifikate);
  m.seeStringParam(0, Mailmaschine::Login, a.Login);
  m.seeStringParam(0, Mailmaschine::Passwort, a.Passwort);
  log.StatusZeile(QStringLiteral("Connecting ..."));
  zeichne();
  if (const int code = m.seeSmtpConnect(0, a.Host, absender, QString()); code < 0) {
    log.StatusText(QStringLiteral("seeSmtpConnect: "));
    log.StatusFehler(fehler = code, m);
    return false;
  }
  log.StatusZeile(QStringLiteral("Connected."));
  zeichne();
  log.StatusZeile(QStringLiteral("Sending NOOP ..."));
  if (const int code = m.seeCommand(0, QStringLiteral("NOOP")); code < 0) {
    log.StatusText(QStringLiteral("seeCommand: "));
    log.StatusFehler(fehler = code, m);
    return false;
  }
  // the connection above logged in with AUTH, or it would have failed
  if (m.Angemeldet()) log.StatusZeile(QStringLiteral("Authentication successful !"));
  zeichne();
  log.StatusZeile(QStringLiteral("Sending mail ..."));
  zeichne();
  QString text;
  // Each line gets its CR LF, the last one too: the lines "" and "A" give "\r\nA\r\n".
  for (const QString& zeile : a.Text) text += zeile + QStringLiteral("\r\n");
  if (const int code = m.seeSendEmail(0, an, QString(), QString(), a.Betreff, text, a.Anlage); code < 0) {
    log.StatusText(QStringLiteral("seeSendEmail: "));
    log.StatusFehler(fehler = code, m);
    return false;
  }
  log.StatusZeile(QStringLiteral("Email has been sent."));
  zeichne();
  return true;
}

}  // namespace

bool SendeEmail(const Versandangaben& a, const QString& empfaenger, Statuslog& log,
                const std::function<void()>& neuzeichnen, int* code) {
  const Dumpsperre sperre;  // the password goes into the engine and libcurl
  int fehler = 0;
  if (code) *code = 0;
  const std::function<void()> zeichne = neuzeichnen ? neuzeichnen : [] {};
  log.StatusZeile(QString());
  // In an empty log the line above only creates the first line, so the size is 1 and the heading
  // starts at the top. For a later mail the log already has lines, and a second line feed sets the
  // mails apart.
  if (log.Zeilen().size() > 1) log.StatusZeile(QString());
  log.StatusZeile(QStringLiteral("eMail to:     ") + empfaenger.left(54));
  log.StatusZeile(QString(60, u'='));
  zeichne();
  try {
    const bool gesendet = Sende(a, empfaenger, log, zeichne, fehler);
    if (code) *code = fehler;
    return gesendet;
  } catch (const std::exception& f) {
    // An exception skips the assignment of *code, which stays 0 from the start; Ergebnissatz then
    // relies on the count of failures.
    log.StatusZeile(QStringLiteral("shipping eMail cancelled: ") + QString::fromUtf8(f.what()));
  } catch (...) {
    log.StatusZeile(QStringLiteral("shipping eMail cancelled"));
  }
  return false;
}
