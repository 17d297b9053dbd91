#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "versand/Geheimnis.h"

class Statuslog;
class Versandabbruch;

// What one e-mail of the shipping needs: the dialog's hidden fields.
struct Versandangaben {
  QString Host;        // "host[:port]"
  int Sicherheit = 0;  // Mailmaschine::Verschluesselung
  QString Login;
  Geheimnis Passwort;
  QString Absendername;
  QString Absenderadresse;
  QString Betreff;
  QStringList Text;                         // the body's lines
  QString Anlage;                           // path of the archive
  QString Protokoll;                        // path of MAILER.LOG
  QString Zertifikate;                      // CA file trusted besides the system's, may be empty
  int Wartezeit = 30;                       // seconds for a connection or a server reply
  std::shared_ptr<Versandabbruch> Abbruch;  // may be empty
};

// Codes of what is missing before the engine is touched (below the engine's own).
enum Vorpruefung {
  KeinServer = -101,
  KeinLogin = -102,
  KeinPasswort = -103,
  AngabeFehlt = -104,  // sender, receiver, subject or text
  KeineAnlage = -105,
};

inline const QString Betreffzeile = QStringLiteral("Meldungen / Entries / Inscriptions");

// The body template; lines 9 and 10 hold "<Name>" and "<Verein>".
QStringList Mailvorlage();
// The template's lines 9 and 10 filled with the contact person and the club.
void SetzeUnterschrift(QStringList& zeilen, const QString& ansprechpartner, const QString& vereinsname);
// "<" put in front when there is none, ">" appended when there is none.
QString InKlammern(const QString& adresse);
// The seconds a connection may take: 30, or QEL_SMTP_WARTEZEIT_S for tests.
int SmtpWartezeit();

// Sends one e-mail to `empfaenger` with every step and its status lines in `log`;
// `neuzeichnen` runs between the steps. True when the server accepted the mail;
// `code` (when given) gets the engine's error code of a failure, else 0.
// Never throws: a failure of any kind is a status line and false.
bool SendeEmail(const Versandangaben& angaben, const QString& empfaenger, Statuslog& log,
                const std::function<void()>& neuzeichnen, int* code = nullptr);
