/*
 * Turns the outcome of a sending into one sentence for the user, in the chosen language.
 * Ergebnissatz decides by priority: a negative error code first, then a cancel, then failures that
 * left no code, and an empty text when none of these apply. Grund maps a code to its sentence and
 * takes both the codes of the checks made before connecting and those of the mail engine.
 * SpaeterSatz is independent of them and tells where the archive stays when it is not sent now.
 */
#include "versand/Versandergebnis.h"

#include "kern/common/Sprache.h"
#include "versand/Mailmaschine.h"
#include "versand/Versandlauf.h"

namespace {

// Two enums share this switch: Vorpruefung (-101 to -105) and the engine's codes. Two listed codes
// with the same value would be duplicate cases and stop the build, so a new code needs a value of
// its own. A code without a case gets the general sentence of the default branch.
QString Grund(int code) {
  switch (code) {
    case KeinServer:
      return NachSprache(
          "Es ist kein SMTP-Server eingetragen: tragen Sie ihn unter \"Optionen\" ein und senden Sie erneut.",
          "No SMTP server is set: enter it under \"Options\" and send again.",
          "Aucun serveur SMTP n'est indiqué : indiquez-le sous \"Options\" et renvoyez.");
    case KeinLogin:
      return NachSprache(
          "Es ist kein Anmeldename für den SMTP-Server eingetragen: tragen Sie ihn unter \"Optionen\" ein und senden Sie erneut.",
          "No login name for the SMTP server is set: enter it under \"Options\" and send again.",
          "Aucun identifiant pour le serveur SMTP n'est indiqué : indiquez-le sous \"Options\" et renvoyez.");
    // KeinPasswort comes from Fehlendes, before any connection; the other two come from the
    // engine. The sentence fits a new attempt, at which the password is given again.
    case KeinPasswort:
    case Mailmaschine::AnmeldungAbgelehnt:
    case Mailmaschine::KeineAnmeldungAngeboten:
      return NachSprache(
          "Der SMTP-Server hat die Anmeldung abgelehnt: prüfen Sie den Anmeldenamen unter \"Optionen\" und geben Sie beim erneuten Senden das richtige Kennwort ein.",
          "The SMTP server refused the login: check the login name under \"Options\" and give the right password when you send again.",
          "Le serveur SMTP a refusé la connexion : vérifiez l'identifiant sous \"Options\" et donnez le bon mot de passe en renvoyant.");
    case Mailmaschine::ServerUnbekannt:
    case Mailmaschine::KeineVerbindung:
      return NachSprache(
          "Der SMTP-Server ist nicht erreichbar: prüfen Sie Ihre Internetverbindung und Server und Port unter \"Optionen\", dann senden Sie erneut.",
          "The SMTP server cannot be reached: check your internet connection and the server and port under \"Options\", then send again.",
          "Le serveur SMTP est injoignable : vérifiez votre connexion Internet et le serveur et le port sous \"Options\", puis renvoyez.");
    case Mailmaschine::Zeitueberschreitung:
      return NachSprache(
          "Der SMTP-Server hat nicht rechtzeitig geantwortet: senden Sie etwas später erneut, oder prüfen Sie Server und Port unter \"Optionen\".",
          "The SMTP server did not answer in time: send again a little later, or check the server and port under \"Options\".",
          "Le serveur SMTP n'a pas répondu à temps : renvoyez un peu plus tard, ou vérifiez le serveur et le port sous \"Options\".");
    // Port and encryption are named together because ZerlegeServer keeps an explicit port whatever
    // the security is: "host:465" stays at 465 when the setting changes from TLS to STARTTLS,
    // whose default is 587.
    case Mailmaschine::TlsFehler:
    case Mailmaschine::ZertifikatAbgelehnt:
    case Mailmaschine::KeinStartTls:
      return NachSprache(
          "Die gesicherte Verbindung (TLS) zum SMTP-Server kam nicht zustande: prüfen Sie Port und Verschlüsselung unter \"Optionen\".",
          "The secure connection (TLS) to the SMTP server failed: check the port and the encryption under \"Options\".",
          "La connexion sécurisée (TLS) au serveur SMTP a échoué : vérifiez le port et le chiffrement sous \"Options\".");
    case Mailmaschine::ServerUngueltig:
    case Mailmaschine::KlartextNurLokal:
      return NachSprache(
          "Die Angaben zum SMTP-Server sind so nicht verwendbar: prüfen Sie Server und Verschlüsselung unter \"Optionen\".",
          "The SMTP server settings cannot be used as they are: check the server and the encryption under \"Options\".",
          "Les réglages du serveur SMTP ne sont pas utilisables : vérifiez le serveur et le chiffrement sous \"Options\".");
    case Mailmaschine::VerbindungAbgebrochen:
      return NachSprache("Die Verbindung zum SMTP-Server ist beim Senden abgebrochen: senden Sie erneut.",
                         "The connection to the SMTP server was lost while sending: send again.",
                         "La connexion au serveur SMTP a été coupée pendant l'envoi : renvoyez.");
    // "Above" is the status log: StatusFehler has written the engine's text for the code there,
    // when it has one. The sentence relies on being shown below that log.
    case Mailmaschine::AbsenderAbgelehnt:
    case Mailmaschine::EmpfaengerAbgelehnt:
    case Mailmaschine::NachrichtAbgelehnt:
    case Mailmaschine::BefehlAbgelehnt:
      return NachSprache(
          "Der SMTP-Server hat die eMail abgelehnt (sein Grund steht oben): prüfen Sie die eMail-Adressen, oder senden Sie das Archiv selbst.",
          "The SMTP server refused the eMail (its reason is above): check the eMail addresses, or send the archive yourself.",
          "Le serveur SMTP a refusé l'e-mail (sa raison est ci-dessus) : vérifiez les adresses e-mail, ou envoyez l'archive vous-même.");
    // The code alone does not tell which item is at fault. The log line does, for example "no
    // to-eMail-adress" from Fehlendes or a line starting with "sender: " or "receiver: " from
    // Sende.
    case Mailmaschine::AdresseUngueltig:
    case Mailmaschine::AdresseNichtAscii:
    case AngabeFehlt:
      return NachSprache(
          "Eine eMail-Adresse fehlt oder ist ungültig (siehe oben): prüfen Sie die Adresse des meldenden Vereins und die des Veranstalters.",
          "An eMail address is missing or not valid (see above): check the address of the entering club and the organiser's.",
          "Une adresse e-mail manque ou n'est pas valable (voir ci-dessus) : vérifiez l'adresse du club et celle de l'organisateur.");
    // KeineAnlage means that the path was blank, which Fehlendes finds before the engine is
    // attached; AnlageFehlt is the engine's own code.
    case Mailmaschine::AnlageFehlt:
    case KeineAnlage:
      return NachSprache("Das Archiv fehlt oder ist nicht lesbar: erstellen Sie die Meldedatei neu.",
                         "The archive is missing or cannot be read: create the entry file again.",
                         "L'archive manque ou est illisible : créez de nouveau le fichier des inscriptions.");
    // Ergebnissatz also comes here with 0, for failures that left no code.
    default:
      return NachSprache("Das Senden ist fehlgeschlagen (siehe oben): senden Sie erneut.",
                         "Sending failed (see above): send again.", "L'envoi a échoué (voir ci-dessus) : renvoyez.");
  }
}

}  // namespace

QString Ergebnissatz(int code, bool abgebrochen, int fehlgeschlagen) {
  // An error wins over a cancel: with code -102 and abgebrochen true, the missing login name is
  // reported. Versandfaden keeps Mailmaschine::Abgebrochen out of ErsterFehler, so a mere cancel
  // arrives as 0 and reaches the next test.
  if (code < 0) return Grund(code);
  if (abgebrochen)
    return NachSprache("Das Senden wurde abgebrochen: mit \"Erneut senden\" senden Sie das Archiv noch einmal.",
                       "Sending was cancelled: \"Send again\" sends the archive once more.",
                       "L'envoi a été annulé : \"Renvoyer\" envoie l'archive encore une fois.");
  // SendeEmail can return false with its code still 0, for instance after an exception.
  // Ergebnissatz(0, false, 1) then gives the general sentence; without this test the result would
  // be empty, which stands for success.
  if (fehlgeschlagen > 0) return Grund(0);
  return {};
}

QString SpaeterSatz(const QString& archiv) {
  // The path is filled in after the language is chosen, so each translation needs its own %1.
  return NachSprache(
             "Die Meldungen wurden nicht versandt. Das Archiv bleibt hier:\n%1\nSenden Sie es später per eMail an den Veranstalter.",
             "The entries have not been sent. The archive stays here:\n%1\nSend it to the organiser by eMail later.",
             "Les inscriptions n'ont pas été envoyées. L'archive reste ici :\n%1\nEnvoyez-la plus tard par e-mail à l'organisateur.")
      .arg(archiv);
}
