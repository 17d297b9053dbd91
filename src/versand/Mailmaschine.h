#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

class Geheimnis;
class Versandabbruch;

// Our SMTP engine on libcurl. Its operations and result conventions are those the
// shipping dialog was written against: a result below 0 is an error code, and
// seeErrorText gives a text for it. One channel (0).
//
// Security: STARTTLS (default), implicit TLS, or plain SMTP; the server's
// certificate is verified. Plain SMTP hands a password only to a server on this
// machine. The protocol log never holds the password or the AUTH exchange.
class Mailmaschine {
 public:
  // Parameter codes of seeStringParam / seeIntegerParam.
  enum Parameter {
    Quoted = 8,           // 1: the text part goes quoted-printable (else base64)
    Protokolldatei = 20,  // path of the protocol log ("MAILER.LOG")
    Anmeldung = 29,       // 1: a successful AUTH is required before sending
    Passwort = 57,
    Login = 58,
    Sicherheit = 100,   // Verschluesselung
    Wartezeit = 101,    // seconds a connection or a server reply may take (default 30)
    Zertifikate = 102,  // a file of CA certificates trusted besides the system's
  };
  enum Verschluesselung { StartTls = 0, Tls = 1, Klartext = 2 };

  // Error codes (all below 0).
  enum Fehler {
    NichtAngehaengt = -1,
    UngueltigerKanal = -2,
    UngueltigerParameter = -3,
    AdresseUngueltig = -4,
    AdresseNichtAscii = -5,
    ServerUngueltig = -6,
    KlartextNurLokal = -7,
    ServerUnbekannt = -8,
    KeineVerbindung = -9,
    Zeitueberschreitung = -10,
    TlsFehler = -11,
    ZertifikatAbgelehnt = -12,
    KeinStartTls = -13,
    AnmeldungAbgelehnt = -14,
    KeineAnmeldungAngeboten = -15,
    NichtVerbunden = -16,
    BefehlAbgelehnt = -17,
    AbsenderAbgelehnt = -18,
    EmpfaengerAbgelehnt = -19,
    NachrichtAbgelehnt = -20,
    AnlageFehlt = -21,
    VerbindungAbgebrochen = -22,
    Serverfehler = -23,
    BereitsAngehaengt = -24,
    Abgebrochen = -25,
  };

  Mailmaschine();
  ~Mailmaschine();
  Mailmaschine(const Mailmaschine&) = delete;
  Mailmaschine& operator=(const Mailmaschine&) = delete;

  int seeAttach(int kanaele);
  int seeStringParam(int kanal, int parameter, const QString& wert);
  // The password without a QString copy; the engine overwrites its own when released.
  int seeStringParam(int kanal, int parameter, const Geheimnis& wert);
  int seeIntegerParam(int kanal, int parameter, int wert);
  // A cancel from another thread ends the exchange under way with Abgebrochen.
  void SetzeAbbruch(std::shared_ptr<Versandabbruch> abbruch);
  // "Name <address>", "<address>" or "address": 0 when the address is acceptable.
  int seeVerifyFormat(const QString& adresse) const;
  // Connects, greets, secures the connection and logs in. `absender` is the From
  // text "Name <address>"; `antwortAn` is not used.
  int seeSmtpConnect(int kanal, const QString& server, const QString& absender, const QString& antwortAn);
  int seeCommand(int kanal, const QString& befehl);
  // One message to `an`; cc and bcc are not used. `anlage` is a file path or empty.
  int seeSendEmail(int kanal, const QString& an, const QString& cc, const QString& bcc, const QString& betreff,
                   const QString& text, const QString& anlage);
  int seeClose(int kanal);
  int seeRelease();
  // The text for `code` (with the server's reply where there was one), cut to
  // groesse - 1 characters; returns its length, 0 when there is none.
  int seeErrorText(int kanal, int code, QString& puffer, int groesse) const;

  // Whether the last connection logged in with a real AUTH exchange.
  bool Angemeldet() const;

  struct Zustand;

 private:
  std::unique_ptr<Zustand> z;
};

// Whether `host` names this machine (where plain SMTP may carry a password).
bool IstLokal(const QString& host);
