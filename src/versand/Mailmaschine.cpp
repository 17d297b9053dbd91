/*
 * Sends mail over SMTP with libcurl, one easy handle on one multi handle, and turns failures into
 * codes below 0. Calls go in order: seeAttach, the parameters, seeSmtpConnect, then seeSendEmail
 * or seeCommand, at last seeClose or seeRelease. seeCommand and seeSendEmail set the options of
 * the handle and hand over to Fuehre, which runs the transfer in Uebertrage and lets Uebersetze
 * choose the code. Meanwhile Mitschrift, the debug callback, reads the dialogue and notes in
 * Zustand which command was refused and whether AUTH succeeded; error codes and the login check
 * rest on these notes.
 */
#include "versand/Mailmaschine.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <cstring>
#include <malloc.h>
#include <mutex>

#include "versand/Geheimnis.h"
#include "versand/Mailnachricht.h"
#include "versand/Smtpserver.h"
#include "versand/Versandabbruch.h"

// The state of one engine, replaced as a whole by seeAttach. libcurl holds raw pointers into it
// (the debug data and curlFehler), so it must stay where it is for as long as curl is set.
struct Mailmaschine::Zustand {
  bool angehaengt = false;
  CURL* curl = nullptr;
  CURLM* multi = nullptr;
  // Null until SetzeAbbruch sets it; exchanges then run without a way to cancel them.
  std::shared_ptr<Versandabbruch> abbruch;
  int sicherheit = StartTls;
  int wartezeit = 30;
  bool quoted = false;
  bool anmeldungNoetig = false;
  QString login, zertifikate, protokollpfad;
  Geheimnis passwort;
  QFile protokoll;
  // the connection
  QString url, absendername, absenderadresse;
  // Set only once seeSmtpConnect has passed every check. curl alone is no proof of a connection:
  // it exists before the first NOOP.
  bool verbunden = false;
  // what the last exchange showed
  QByteArray letzterBefehl;  // verb of the last command sent
  QByteArray letzteAntwort;  // last reply line of the server
  QByteArray fehlBefehl;     // the command the server refused first in this exchange
  QByteArray fehlAntwort;    // and its reply
  // True from the AUTH command until a reply other than 334; while it is true, lines sent are
  // masked in the log.
  bool authLaeuft = false;
  bool authErfolgreich = false;
  qint64 datenBytes = 0;
  char curlFehler[CURL_ERROR_SIZE] = {};
  int letzterCode = 0;
  QString letztesDetail;

  // Does nothing without an open log. The flush after each line keeps the log complete up to the
  // last step if the process dies.
  void Protokolliere(const QByteArray& zeile) {
    if (!protokoll.isOpen()) return;
    protokoll.write(zeile);
    if (!zeile.endsWith('\n')) protokoll.write("\n");
    protokoll.flush();
  }
  // Records the code with its detail for seeErrorText and hands the code back, so that a caller
  // can fail with a single return.
  int Fehler(int code, const QString& detail = {}) {
    letzterCode = code;
    letztesDetail = detail;
    Protokolliere("! error " + QByteArray::number(code) + (detail.isEmpty() ? "" : ": " + detail.toUtf8()));
    return code;
  }
};

namespace {

// libcurl keeps copies of the login and builds the AUTH exchange in buffers of its
// own: every block it frees is overwritten first.
void* Hole(size_t n) { return malloc(n); }
// Overwrites the usable size, which can exceed what was asked for, because the size requested is
// not known here.
void Gib(void* p) {
  if (!p) return;
  explicit_bzero(p, malloc_usable_size(p));
  free(p);
}
// A plain realloc may move the block and free the old one with its contents intact, so this takes
// a new block, copies and lets Gib wipe the old.
void* Vergroessere(void* p, size_t n) {
  if (!p) return malloc(n);
  if (n == 0) {
    Gib(p);
    return nullptr;
  }
  void* neu = malloc(n);
  // As with realloc, the old block stays valid when no memory is left.
  if (!neu) return nullptr;
  // Growing copies the whole old block, shrinking only the first n bytes.
  memcpy(neu, p, qMin(n, malloc_usable_size(p)));
  Gib(p);
  return neu;
}
char* Kopiere(const char* s) {
  const size_t n = strlen(s) + 1;
  auto* k = static_cast<char*>(malloc(n));
  if (k) memcpy(k, s, n);
  return k;
}
void* HoleNull(size_t anzahl, size_t groesse) { return calloc(anzahl, groesse); }

// Must run before the first curl_easy_init, which would otherwise set libcurl up with the plain
// allocator. Once per process, since the allocator is global and blocks must be freed by the
// partner of what made them.
void InitialisiereCurl() {
  static std::once_flag einmal;
  std::call_once(einmal, [] { curl_global_init_mem(CURL_GLOBAL_DEFAULT, Hole, Gib, Vergroessere, Kopiere, HoleNull); });
}

// The protocol log: every line of the dialogue, the AUTH exchange masked, the
// message itself only by its size.
int Mitschrift(CURL*, curl_infotype art, char* daten, size_t laenge, void* zeiger) {
  auto* z = static_cast<Mailmaschine::Zustand*>(zeiger);
  const QByteArray text(daten, qsizetype(laenge));
  switch (art) {
    case CURLINFO_TEXT: z->Protokolliere("* " + text.trimmed()); break;
    case CURLINFO_HEADER_IN:
      // One call may bring several lines, and each is judged by itself.
      for (const QByteArray& zeile : text.split('\n')) {
        const QByteArray z1 = zeile.trimmed();
        if (z1.isEmpty()) continue;
        z->letzteAntwort = z1;
        z->Protokolliere("S: " + z1);
        // Only the first refusal of an exchange is kept, so a later one that merely follows from
        // it cannot hide the cause. "550 no such user" after RCPT gives fehlBefehl "RCPT" and that
        // line as fehlAntwort.
        if (z->fehlBefehl.isEmpty() && (z1.startsWith('4') || z1.startsWith('5'))) {
          z->fehlBefehl = z->letzterBefehl.isEmpty() ? QByteArray("GREETING") : z->letzterBefehl;
          z->fehlAntwort = z1;
        }
        // 334 asks for the next step of the login, 235 accepts it; another reply, such as 535,
        // ends it without success.
        if (z->authLaeuft && !z1.startsWith("334")) {
          z->authLaeuft = false;
          z->authErfolgreich = z1.startsWith("235");
        }
      }
      break;
    case CURLINFO_HEADER_OUT: {
      const QByteArray zeile = text.trimmed();
      // The verb alone, in capitals: "MAIL FROM:<...>" gives "MAIL". Uebersetze compares with
      // these words.
      const QByteArray verb = zeile.split(' ').value(0).toUpper();
      // Logs the mechanism but not what follows it, since that can already hold the password:
      // "AUTH PLAIN xyz" becomes "C: AUTH PLAIN ****".
      if (verb == "AUTH") {
        z->authLaeuft = true;
        z->letzterBefehl = verb;
        z->Protokolliere("C: AUTH " + zeile.split(' ').value(1) + " ****");
      } else if (z->authLaeuft) {
        z->Protokolliere("C: ****");
      } else {
        z->letzterBefehl = verb;
        z->Protokolliere("C: " + zeile);
      }
      break;
    }
    case CURLINFO_DATA_OUT: z->datenBytes += qint64(laenge); break;
    default:  // TLS records and data read are not logged
      break;
  }
  return 0;
}

// Claims to have taken everything: a smaller count would make libcurl abort, and without a
// callback it would write to stdout.
size_t Verwirf(char*, size_t groesse, size_t anzahl, void*) { return groesse * anzahl; }

// Read position in a message it does not own; the bytes must outlive the transfer.
struct Leser {
  const QByteArray* daten;
  qsizetype stelle = 0;
};

// Hands out the next piece and returns 0 at the end, which tells libcurl that the message is
// complete. With 100000 bytes and room for 65536, the calls return 65536, 34464 and 0.
size_t Lies(char* puffer, size_t groesse, size_t anzahl, void* zeiger) {
  auto* l = static_cast<Leser*>(zeiger);
  const qsizetype n = qMin(qsizetype(groesse * anzahl), l->daten->size() - l->stelle);
  memcpy(puffer, l->daten->constData() + l->stelle, size_t(n));
  l->stelle += n;
  return size_t(n);
}

// Refuses blanks as well as control characters; an empty string passes, so callers check for that
// themselves.
bool NurDruckbaresAscii(const QString& s) {
  for (const QChar c : s)
    if (c.unicode() <= 32 || c.unicode() > 126) return false;
  return true;
}

// The name becomes the path of the URL, from which libcurl takes its EHLO argument. A host name
// with other characters, such as "pc_1", is replaced by "localhost".
QString EhloName() {
  const QString name = QSysInfo::machineHostName();
  static const QRegularExpression gut(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.-]*$"));
  return gut.match(name).hasMatch() ? name : QStringLiteral("localhost");
}

// Null for 0 and for unknown codes, which seeErrorText takes as "no text". A new error code needs
// a line here.
const char* Grundtext(int code) {
  switch (code) {
    case Mailmaschine::NichtAngehaengt: return "engine not attached";
    case Mailmaschine::UngueltigerKanal: return "no such channel";
    case Mailmaschine::UngueltigerParameter: return "bad parameter";
    case Mailmaschine::AdresseUngueltig: return "not an e-mail address";
    case Mailmaschine::AdresseNichtAscii: return "address holds a character outside ASCII";
    case Mailmaschine::ServerUngueltig: return "SMTP server is not a host name";
    case Mailmaschine::KlartextNurLokal: return "plain SMTP sends the password only to this machine";
    case Mailmaschine::ServerUnbekannt: return "SMTP server name not found";
    case Mailmaschine::KeineVerbindung: return "connection refused";
    case Mailmaschine::Zeitueberschreitung: return "no answer in time";
    case Mailmaschine::TlsFehler: return "TLS failed";
    case Mailmaschine::ZertifikatAbgelehnt: return "server certificate not trusted";
    case Mailmaschine::KeinStartTls: return "server offers no STARTTLS";
    case Mailmaschine::AnmeldungAbgelehnt: return "login refused";
    case Mailmaschine::KeineAnmeldungAngeboten: return "server offers no login (AUTH)";
    case Mailmaschine::NichtVerbunden: return "not connected";
    case Mailmaschine::BefehlAbgelehnt: return "command refused";
    case Mailmaschine::AbsenderAbgelehnt: return "sender refused";
    case Mailmaschine::EmpfaengerAbgelehnt: return "receiver refused";
    case Mailmaschine::NachrichtAbgelehnt: return "message refused";
    case Mailmaschine::AnlageFehlt: return "attachment cannot be read";
    case Mailmaschine::VerbindungAbgebrochen: return "connection lost";
    case Mailmaschine::Serverfehler: return "unexpected server reply";
    case Mailmaschine::BereitsAngehaengt: return "engine already attached";
    case Mailmaschine::Abgebrochen: return "cancelled";
    default: return nullptr;
  }
}

}  // namespace

bool IstLokal(const QString& host) {
  QString h = host;
  if (h.startsWith(u'[') && h.endsWith(u']')) h = h.mid(1, h.size() - 2);
  if (h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  static const QRegularExpression schleife(
      QStringLiteral(R"(^127(\.(25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])){3}$|^(0*:)*:0*1$)"));
  return schleife.match(h).hasMatch();
}

// A Zustand exists from the start, so that methods can test angehaengt before seeAttach without a
// null check.
Mailmaschine::Mailmaschine() : z(std::make_unique<Zustand>()) {}

Mailmaschine::~Mailmaschine() { seeRelease(); }

// Starts from an empty state, so parameters, log and cancel object set earlier are gone: set them
// after this call. A second call without seeRelease is refused and leaves the running state alone.
int Mailmaschine::seeAttach(int kanaele) {
  if (kanaele != 1) return z->Fehler(UngueltigerKanal);
  if (z->angehaengt) return z->Fehler(BereitsAngehaengt);
  InitialisiereCurl();
  z = std::make_unique<Zustand>();
  z->angehaengt = true;
  return 0;
}

int Mailmaschine::seeStringParam(int kanal, int parameter, const QString& wert) {
  if (!z->angehaengt) return NichtAngehaengt;
  if (kanal != 0) return z->Fehler(UngueltigerKanal);
  switch (parameter) {
    case Protokolldatei:
      // QFile must be closed before it gets another name. If opening fails, the log stays off.
      z->protokoll.close();
      z->protokollpfad = wert;
      z->protokoll.setFileName(wert);
      if (!z->protokoll.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return z->Fehler(UngueltigerParameter, z->protokoll.errorString());
      z->Protokolliere("=== " + QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1());
      return 0;
    case Login: z->login = wert; return 0;
    case Passwort: {
      QString kopie = wert;
      // AusText overwrites in place, and a QString copy shares its characters; without the detach
      // the caller's own text would be wiped.
      kopie.detach();
      z->passwort = Geheimnis::AusText(kopie);
      return 0;
    }
    case Zertifikate: z->zertifikate = wert; return 0;
    default: return z->Fehler(UngueltigerParameter);
  }
}

int Mailmaschine::seeStringParam(int kanal, int parameter, const Geheimnis& wert) {
  if (!z->angehaengt) return NichtAngehaengt;
  if (kanal != 0) return z->Fehler(UngueltigerKanal);
  if (parameter != Passwort) return z->Fehler(UngueltigerParameter);
  // Shares the buffer of the caller; it is overwritten when both have let go of it.
  z->passwort = wert;
  return 0;
}

void Mailmaschine::SetzeAbbruch(std::shared_ptr<Versandabbruch> abbruch) { z->abbruch = std::move(abbruch); }

int Mailmaschine::seeIntegerParam(int kanal, int parameter, int wert) {
  if (!z->angehaengt) return NichtAngehaengt;
  if (kanal != 0) return z->Fehler(UngueltigerKanal);
  switch (parameter) {
    case Quoted: z->quoted = wert != 0; return 0;
    case Anmeldung: z->anmeldungNoetig = wert != 0; return 0;
    case Sicherheit:
      // Relies on the values running without a gap from StartTls (0) to Klartext (2).
      if (wert < StartTls || wert > Klartext) return z->Fehler(UngueltigerParameter);
      z->sicherheit = wert;
      return 0;
    case Wartezeit:
      // To libcurl a timeout of 0 does not mean "no waiting" but its own default or no limit, so
      // it is refused.
      if (wert < 1) return z->Fehler(UngueltigerParameter);
      z->wartezeit = wert;
      return 0;
    default: return z->Fehler(UngueltigerParameter);
  }
}

// Returns the code without recording it, as it is const; the callers add the address as detail.
int Mailmaschine::seeVerifyFormat(const QString& text) const {
  const QString adresse = ZerlegeAdresse(text).Adresse;
  // Comes before the general test, so that an umlaut gets its own error and not just "not an
  // e-mail address".
  for (const QChar c : adresse)
    if (c.unicode() > 126) return AdresseNichtAscii;
  if (!NurDruckbaresAscii(adresse) || adresse.contains(u'<') || adresse.contains(u'>') || adresse.contains(u','))
    return AdresseUngueltig;
  const qsizetype at = adresse.lastIndexOf(u'@');
  // Refuses a missing "@" (at is -1), an empty part on either side, and a second "@" as in
  // "a@b@c".
  if (at <= 0 || at == adresse.size() - 1 || adresse.left(at).contains(u'@')) return AdresseUngueltig;
  const QString domain = adresse.mid(at + 1);
  if (domain.startsWith(u'.') || domain.endsWith(u'.') || domain.contains(QStringLiteral("..")))
    return AdresseUngueltig;
  return 0;
}

// The checks come before seeClose, so a bad argument leaves an existing connection open. After
// that the old one is gone, even if the new one fails.
int Mailmaschine::seeSmtpConnect(int kanal, const QString& server, const QString& absender, const QString&) {
  if (!z->angehaengt) return NichtAngehaengt;
  if (kanal != 0) return z->Fehler(UngueltigerKanal);
  if (int code = seeVerifyFormat(absender); code < 0) return z->Fehler(code, absender);
  const Smtpserver ziel = ZerlegeServer(server, z->sicherheit);
  if (!ziel.Gueltig()) return z->Fehler(ServerUngueltig);
  // Stops before a handle exists, so neither login nor password can leave the machine unencrypted.
  if (z->sicherheit == Klartext && (!z->login.isEmpty() || !z->passwort.isEmpty()) && !IstLokal(ziel.Host))
    return z->Fehler(KlartextNurLokal);
  seeClose(0);

  const Adressteile teile = ZerlegeAdresse(absender);
  z->absendername = teile.Name;
  z->absenderadresse = teile.Adresse;
  z->url = QStringLiteral("%1://%2:%3/%4")
               .arg(z->sicherheit == Tls ? QStringLiteral("smtps") : QStringLiteral("smtp"), ziel.Host)
               .arg(ziel.Port)
               .arg(EhloName());
  z->curl = curl_easy_init();
  z->multi = curl_multi_init();
  if (!z->curl || !z->multi) return z->Fehler(NichtAngehaengt);
  CURL* c = z->curl;
  // libcurl copies string options, so the temporary from toUtf8 may go at the end of the line.
  curl_easy_setopt(c, CURLOPT_URL, z->url.toUtf8().constData());
  // Keeps libcurl from using signals for its timeouts, which would not suit a program with several
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, z->curlFehler);
  // Needed even without a log file: libcurl calls Mitschrift only in verbose mode, and without it
  // no refusal or login would be noticed.
  curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
  curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, Mitschrift);
  curl_easy_setopt(c, CURLOPT_DEBUGDATA, z.get());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Verwirf);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(z->wartezeit));
  curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(z->wartezeit));
  // Less than 1 byte per second for wartezeit seconds ends the transfer, so a stalled upload does
  // not hang.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(z->wartezeit));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // CURLUSESSL_ALL makes the transfer fail when the server offers no STARTTLS, instead of going on
  // in plain text; Uebersetze turns that into KeinStartTls.
  curl_easy_setopt(c, CURLOPT_USE_SSL, long(z->sicherheit == Klartext ? CURLUSESSL_NONE : CURLUSESSL_ALL));
  if (!z->zertifikate.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, QFile::encodeName(z->zertifikate).constData());
  // Without a login no password is handed over and no AUTH takes place.
  if (!z->login.isEmpty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, z->login.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, z->passwort.Daten());
  }
  z->Protokolliere("* connecting to " + z->url.toUtf8());
  // Greeting, EHLO, STARTTLS and AUTH happen on the way to a first NOOP.
  const int code = seeCommand(0, QStringLiteral("NOOP"));
  if (code < 0) {
    // The handles go, but code and detail stay for seeErrorText.
    const int fehler = z->letzterCode;
    const QString detail = z->letztesDetail;
    seeClose(0);
    z->letzterCode = fehler;
    z->letztesDetail = detail;
    return fehler;
  }
  // The NOOP can succeed without any AUTH, for instance with an empty login, so success alone does
  // not prove one.
  if (z->anmeldungNoetig && !z->authErfolgreich) {
    seeClose(0);
    return z->Fehler(KeineAnmeldungAngeboten);
  }
  z->verbunden = true;
  return 0;
}

namespace {

// A reply of 4xx or 5xx names the refused command; without one, a connection that
// failed on the way is a lost connection, whatever command was under way.
int Uebersetze(CURLcode ergebnis, const QByteArray& abgelehnt) {
  // Causes that libcurl names exactly come first and win over the server's reply; only the vaguer
  // results go on to the refused command.
  switch (ergebnis) {
    case CURLE_COULDNT_RESOLVE_HOST: return Mailmaschine::ServerUnbekannt;
    case CURLE_COULDNT_CONNECT: return Mailmaschine::KeineVerbindung;
    case CURLE_OPERATION_TIMEDOUT: return Mailmaschine::Zeitueberschreitung;
    case CURLE_PEER_FAILED_VERIFICATION:
#if LIBCURL_VERSION_NUM < 0x073e00
    // From libcurl 7.62 on this is the same value as the label above, and a duplicate case would
    // not compile.
    case CURLE_SSL_CACERT:
#endif
    case CURLE_SSL_CACERT_BADFILE: return Mailmaschine::ZertifikatAbgelehnt;
    case CURLE_USE_SSL_FAILED: return Mailmaschine::KeinStartTls;
    case CURLE_SSL_CONNECT_ERROR: return Mailmaschine::TlsFehler;
    case CURLE_LOGIN_DENIED: return Mailmaschine::AnmeldungAbgelehnt;
    default: break;
  }
  if (abgelehnt == "AUTH") return Mailmaschine::AnmeldungAbgelehnt;
  if (abgelehnt == "MAIL") return Mailmaschine::AbsenderAbgelehnt;
  if (abgelehnt == "RCPT") return Mailmaschine::EmpfaengerAbgelehnt;
  if (abgelehnt == "DATA") return Mailmaschine::NachrichtAbgelehnt;
  if (abgelehnt == "NOOP") return Mailmaschine::BefehlAbgelehnt;
  // Refusals without a code of their own, such as those of the greeting, EHLO or STARTTLS.
  if (!abgelehnt.isEmpty()) return Mailmaschine::Serverfehler;
  switch (ergebnis) {
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_PARTIAL_FILE:
    case CURLE_UPLOAD_FAILED: return Mailmaschine::VerbindungAbgebrochen;
    default: return Mailmaschine::Serverfehler;
  }
}

// One transfer on the multi handle, so that a cancel from the window wakes the wait.
CURLcode Uebertrage(Mailmaschine::Zustand& z, bool& abgebrochen) {
  abgebrochen = false;
  // A cancel that came before the start sends nothing at all.
  if (z.abbruch && z.abbruch->Ausgeloest()) {
    abgebrochen = true;
    return CURLE_ABORTED_BY_CALLBACK;
  }
  CURLcode ergebnis = CURLE_OK;
  curl_multi_add_handle(z.multi, z.curl);
  if (z.abbruch) z.abbruch->SetzeWarten(z.multi);
  for (;;) {
    int laufend = 0;
    if (curl_multi_perform(z.multi, &laufend) != CURLM_OK) {
      ergebnis = CURLE_FAILED_INIT;
      break;
    }
    // Tested before the cancel: a transfer that has just ended keeps its real result, so a message
    // already accepted is not reported as cancelled.
    if (laufend == 0) {
      int rest = 0;
      while (CURLMsg* nachricht = curl_multi_info_read(z.multi, &rest))
        if (nachricht->msg == CURLMSG_DONE) ergebnis = nachricht->data.result;
      break;
    }
    if (z.abbruch && z.abbruch->Ausgeloest()) {
      abgebrochen = true;
      ergebnis = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    // Waits for the network for at most 1000 ms, so a cancel is noticed within about a second even
    // if nothing wakes the wait.
    curl_multi_poll(z.multi, nullptr, 0, 1000, nullptr);
  }
  // Takes the multi handle back before seeClose can free it, so that a late cancel finds no dead
  // pointer.
  if (z.abbruch) z.abbruch->SetzeWarten(nullptr);
  curl_multi_remove_handle(z.multi, z.curl);  // a transfer cut short closes its connection
  return ergebnis;
}

}  // namespace

// Runs one exchange on the connection (opened anew by libcurl when the server has closed it).
static int Fuehre(Mailmaschine::Zustand& z) {
  // Clears the notes of the previous exchange; an old refusal would otherwise be blamed for a new
  // failure.
  z.curlFehler[0] = 0;
  z.letzteAntwort.clear();
  z.fehlBefehl.clear();
  z.fehlAntwort.clear();
  bool abgebrochen = false;
  const CURLcode ergebnis = Uebertrage(z, abgebrochen);
  if (abgebrochen) return z.Fehler(Mailmaschine::Abgebrochen);
  // A 4xx or 5xx noted on the way does not count when libcurl got past it and the exchange
  // succeeded.
  if (ergebnis == CURLE_OK) return 0;
  const bool abgelehnt = !z.fehlBefehl.isEmpty();
  const int code = Uebersetze(ergebnis, z.fehlBefehl);
  // the server's own words where it refused, else what libcurl found
  const QString detail = QString::fromUtf8(abgelehnt ? z.fehlAntwort : QByteArray(z.curlFehler));
  return z.Fehler(code, detail);
}

// Asks only for a handle, not for verbunden, because seeSmtpConnect itself uses it for the first
// NOOP.
int Mailmaschine::seeCommand(int kanal, const QString& befehl) {
  if (!z->angehaengt) return NichtAngehaengt;
  if (kanal != 0) return z->Fehler(UngueltigerKanal);
  if (!z->curl) return z->Fehler(NichtVerbunden);
  // Blanks are taken out before the test because it refuses them. A line break fails it, so one
  // call cannot carry two commands.
  if (!NurDruckbaresAscii(QString(befehl).remove(u' ')) || befehl.isEmpty()) return z->Fehler(UngueltigerParameter);
  // The handle is reused: with upload, receiver and sender of an earlier message still set,
  // libcurl would start a mail instead of a command.
  curl_easy_setopt(z->curl, CURLOPT_UPLOAD, 0L);
  curl_easy_setopt(z->curl, CURLOPT_MAIL_RCPT, static_cast<curl_slist*>(nullptr));
  curl_easy_setopt(z->curl, CURLOPT_MAIL_FROM, static_cast<char*>(nullptr));
  const QByteArray b = befehl.toLatin1();
  curl_easy_setopt(z->curl, CURLOPT_CUSTOMREQUEST, b.constData());
  const int code = Fuehre(*z);
  // Otherwise the command would stay set for the next exchange.
  curl_easy_setopt(z->curl, CURLOPT_CUSTOMREQUEST, static_cast<char*>(nullptr));
  return code;
}

// Builds the whole message in memory before the exchange, so a bad address or an unreadable
// attachment is found before the server hears of it.
int Mailmaschine::seeSendEmail(int kanal, const QString& an, const QString&, const QString&, const QString& betreff,
                               const QString& text, const QString& anlage) {
  if (!z->angehaengt) return NichtAngehaengt;
  if (kanal != 0) return z->Fehler(UngueltigerKanal);
  if (!z->curl || !z->verbunden) return z->Fehler(NichtVerbunden);
  if (int code = seeVerifyFormat(an); code < 0) return z->Fehler(code, an);

  Mailnachricht m;
  m.Absendername = z->absendername;
  m.Absenderadresse = z->absenderadresse;
  const Adressteile empfaenger = ZerlegeAdresse(an);
  m.Empfaengername = empfaenger.Name;
  m.Empfaengeradresse = empfaenger.Adresse;
  m.Betreff = betreff;
  m.Text = text;
  m.QuotedPrintable = z->quoted;
  m.Zeitpunkt = QDateTime::currentDateTime();
  // Milliseconds and a 64-bit random number, both in base 36, then the sender's domain; Baue adds
  // the angle brackets.
  m.Kennung = QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + '.' +
              QByteArray::number(QRandomGenerator::global()->generate64(), 36) + '@' +
              z->absenderadresse.mid(z->absenderadresse.lastIndexOf(u'@') + 1).toLatin1();
  if (!anlage.isEmpty()) {
    QFile datei(anlage);
    if (!QFileInfo(anlage).isFile() || !datei.open(QIODevice::ReadOnly))
      return z->Fehler(AnlageFehlt,
                       anlage + ": " + (QFileInfo::exists(anlage) ? datei.errorString() : QStringLiteral("not found")));
    m.Anlage = datei.readAll();
    // readAll returns what it got even after an error; without this test a cut-off attachment
    // would be sent.
    if (datei.error() != QFileDevice::NoError) return z->Fehler(AnlageFehlt, anlage + ": " + datei.errorString());
    m.Anlagename = QFileInfo(anlage).fileName();
  }
  const QByteArray nachricht = m.Baue();

  // The envelope takes the bare addresses; the names appear only in the header of the message.
  const QByteArray von = "<" + z->absenderadresse.toLatin1() + ">";
  const QByteArray zu = "<" + empfaenger.Adresse.toLatin1() + ">";
  curl_slist* liste = curl_slist_append(nullptr, zu.constData());
  Leser leser{&nachricht};
  curl_easy_setopt(z->curl, CURLOPT_MAIL_FROM, von.constData());
  curl_easy_setopt(z->curl, CURLOPT_MAIL_RCPT, liste);
  curl_easy_setopt(z->curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(z->curl, CURLOPT_READFUNCTION, Lies);
  curl_easy_setopt(z->curl, CURLOPT_READDATA, &leser);
  curl_easy_setopt(z->curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(nachricht.size()));
  z->datenBytes = 0;
  const int code = Fuehre(*z);
  // Written whether or not the server took the message; a failure stands in the error line before
  // it.
  z->Protokolliere("C: [message of " + QByteArray::number(nachricht.size()) + " bytes" +
                   (m.Anlagename.isEmpty() ? QByteArray() : ", attachment " + m.Anlagename.toUtf8()) + "]");
  curl_easy_setopt(z->curl, CURLOPT_UPLOAD, 0L);
  // libcurl keeps only the pointer to the list, and leser is a local variable, so both are unset
  // before they go.
  curl_easy_setopt(z->curl, CURLOPT_MAIL_RCPT, static_cast<curl_slist*>(nullptr));
  curl_easy_setopt(z->curl, CURLOPT_READDATA, static_cast<void*>(nullptr));
  curl_slist_free_all(liste);
  return code;
}

// May be called at any time and more than once. The parameters stay, so seeSmtpConnect can follow
// directly.
int Mailmaschine::seeClose(int kanal) {
  if (!z->angehaengt) return NichtAngehaengt;
  if (kanal != 0) return z->Fehler(UngueltigerKanal);
  if (z->curl) {
    curl_easy_cleanup(z->curl);
    z->curl = nullptr;
  }
  if (z->multi) {
    curl_multi_cleanup(z->multi);  // says QUIT on a connection still open
    z->multi = nullptr;
  }
  z->verbunden = false;
  return 0;
}

int Mailmaschine::seeRelease() {
  if (!z->angehaengt) return NichtAngehaengt;
  seeClose(0);
  z->passwort.Wische();
  // Closed after the connection, so that its last lines still reach the log.
  z->protokoll.close();
  z->angehaengt = false;
  return 0;
}

int Mailmaschine::seeErrorText(int, int code, QString& puffer, int groesse) const {
  const char* grund = Grundtext(code);
  // groesse counts a terminator, as for a C buffer: 5 leaves 4 characters, and "cancelled" becomes
  // "canc". With 1 or less nothing fits.
  if (!grund || groesse <= 1) {
    puffer.clear();
    return 0;
  }
  QString text = QString::fromLatin1(grund);
  // The detail belongs to the last recorded error only; another code gets just its general text.
  if (code == z->letzterCode && !z->letztesDetail.isEmpty()) text += QStringLiteral(": ") + z->letztesDetail;
  for (QChar& c : text)
    if (c.unicode() < 32) c = u' ';
  puffer = text.left(groesse - 1);
  return int(puffer.size());
}

bool Mailmaschine::Angemeldet() const { return z->authErfolgreich; }
