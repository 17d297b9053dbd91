/*
 * Builds the message of a file error from the name, the operation and a reason. GrundVon and
 * Systemgrund work out the reason from errno at the time of the failure; it is kept in three
 * languages, because Meldung learns the language only when it is called. The English message is
 * also stored as bytes, since what returns a pointer that has to stay valid as long as the error
 * does.
 */
#include "kern/data/DateiFehler.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

namespace {

using Op = DateiFehler::Operation;
using Grund = DateiFehler::Grundtext;

// Supplies the end of the sentence that Meldung begins, so each wording has to fit behind "konnte
// nicht", "could not be" or "n'a pas pu être".
QString VorgangText(Op op, char sprache) {
  Sprachtext t;
  switch (op) {
    case Op::Oeffnen: t = {"geöffnet werden", "opened", "ouvert"}; break;
    case Op::Lesen: t = {"gelesen werden", "read", "lu"}; break;
    case Op::Schreiben: t = {"geschrieben werden", "written", "écrit"}; break;
    case Op::Erzeugen: t = {"angelegt werden", "created", "créé"}; break;
    case Op::Loeschen: t = {"gelöscht werden", "deleted", "effacé"}; break;
    case Op::Umbenennen: t = {"umbenannt werden", "renamed", "renommé"}; break;
    case Op::Beschaedigt:
      t = {"gelesen werden, weil sie beschädigt ist", "read because it is damaged", "lu parce qu'il est endommagé"};
      break;
  }
  return t.In(sprache);
}

// Shared by ENOSPC, an exhausted quota (EDQUOT) and a write that stopped short without an error
// number.
Grund KeinPlatz() {
  return Grund::Aus("Auf dem Datenträger ist nicht genug Platz frei.", "There is not enough free space on the disk.",
                    "Il n'y a pas assez d'espace libre sur le disque.");
}

// Decides how Systemgrund reads ENOENT and 0, and whether GrundVon takes a ResourceError for a
// full disk. Deleting and renaming do not count as writing here.
bool Schreibend(Op op) { return op == Op::Schreiben || op == Op::Erzeugen; }

}  // namespace

// The one text fills all three places, so In finds it under every language letter.
DateiFehler::DateiFehler(QString datei, Operation operation, QString grund)
    : DateiFehler(std::move(datei), operation, Grundtext{grund, grund, grund}) {}

DateiFehler::DateiFehler(QString datei, Operation operation, Grundtext grund)
    : m_Datei(std::move(datei)), m_Operation(operation), m_Grund(std::move(grund)) {
  // Meldung reads the file, operation and reason, so it can run only after they are set; m_Ordner
  // is still false here.
  m_Text = Meldung('E').toStdString();
}

DateiFehler DateiFehler::Ordner(QString ordner, Operation operation, Grundtext grund) {
  DateiFehler f(std::move(ordner), operation, std::move(grund));
  f.m_Ordner = true;
  // The constructor has already worded the text for a file. It has to be built again once the flag
  // is set, or what would still say "The file".
  f.m_Text = f.Meldung('E').toStdString();
  return f;
}

DateiFehler::Grundtext DateiFehler::Systemgrund(int fehlernummer, const QString& systemtext, Operation operation) {
  switch (fehlernummer) {
    case EACCES:
    case EPERM:
      // Only opening and reading get the wording about read permission; the other operations get
      // the one about write protection and ownership.
      if (operation == Op::Oeffnen || operation == Op::Lesen)
        return Grund::Aus(
            "Sie darf nicht gelesen werden (ihre Rechte oder die ihres Ordners verbieten es diesem "
            "Benutzer).",
            "It may not be read (its permissions or its folder's forbid this user).",
            "Il ne peut pas être lu (ses droits ou ceux de son dossier l'interdisent à cet utilisateur).");
      return Grund::Aus("Es fehlt die Berechtigung dazu (schreibgeschützt oder im Besitz eines anderen Benutzers).",
                        "There is no permission for it (write-protected or owned by another user).",
                        "L'autorisation manque (protégé en écriture ou appartenant à un autre utilisateur).");
    case ENOSPC:
    case EDQUOT: return KeinPlatz();
    case ENOENT:
      // A file about to be written or created need not exist yet, so ENOENT then points to its
      // folder.
      if (Schreibend(operation))
        return Grund::Aus("Ihr Ordner ist nicht vorhanden.", "Its folder does not exist.", "Son dossier n'existe pas.");
      return Grund::Aus("Die Datei ist nicht vorhanden.", "The file does not exist.", "Le fichier n'existe pas.");
    case EISDIR:
      return Grund::Aus("An ihrer Stelle steht ein Ordner.", "There is a folder in its place.",
                        "Il y a un dossier à sa place.");
    case EEXIST:
      return Grund::Aus(
          "An dieser Stelle steht schon etwas anderes, etwa eine Verknüpfung auf einen Ort, den es nicht "
          "gibt.",
          "Something else already stands at this place, such as a link to a place that does not exist.",
          "Autre chose se trouve déjà à cet endroit, par exemple un lien vers un endroit qui n'existe pas.");
    case EROFS:
      return Grund::Aus("Der Datenträger ist schreibgeschützt.", "The disk is write-protected.",
                        "Le disque est protégé en écriture.");
    case EIO:
      return Grund::Aus("Der Datenträger meldet einen Lese- oder Schreibfehler.",
                        "The disk reports a read or write error.",
                        "Le disque signale une erreur de lecture ou d'écriture.");
    case ENOTDIR:
      return Grund::Aus("Ein Teil ihres Pfades ist kein Ordner.", "A part of its path is not a folder.",
                        "Une partie de son chemin n'est pas un dossier.");
    case ENAMETOOLONG: return Grund::Aus("Ihr Pfad ist zu lang.", "Its path is too long.", "Son chemin est trop long.");
    case EBUSY:
    case ETXTBSY:
      return Grund::Aus("Sie ist gerade von einem anderen Programm belegt.", "Another program is using it just now.",
                        "Un autre programme l'utilise en ce moment.");
    case ELOOP:
      return Grund::Aus("Ihr Pfad führt über Verknüpfungen im Kreis.", "Its path goes round in a circle of links.",
                        "Son chemin tourne en rond entre des liens.");
    case 0:
      if (Schreibend(operation)) return KeinPlatz();  // a short write: the disk filled up
      break;
    default: break;
  }
  // the system's own text is English: the other languages name the error by its number
  if (fehlernummer > 0)
    return {QStringLiteral("Das Betriebssystem meldet den Fehler Nr. %1.").arg(fehlernummer), systemtext,
            QStringLiteral("Le système d'exploitation signale l'erreur n° %1.").arg(fehlernummer)};
  // Reached without a positive error number, for example 0 after a failed read: there is no number
  // to name, so the system's text serves in all three languages.
  return {systemtext, systemtext, systemtext};
}

DateiFehler::Grundtext DateiFehler::GrundVon(const QFileDevice& datei, Operation operation) {
  // Saved first, because the calls below may change errno.
  const int fehlernummer = errno;
  // Asked before the error number is looked at, so that a folder in the file's place is named as
  // such whatever errno holds.
  if (QFileInfo(datei.fileName()).isDir()) return Systemgrund(EISDIR, datei.errorString(), operation);
  // For a writing operation Qt's ResourceError is reported as a full disk, and the saved number is
  // not used.
  if (datei.error() == QFileDevice::ResourceError && Schreibend(operation))
    return Systemgrund(ENOSPC, datei.errorString(), operation);
  return Systemgrund(fehlernummer, datei.errorString(), operation);
}

QString DateiFehler::Grund(char sprache) const { return m_Grund.In(sprache); }

QString DateiFehler::Meldung(char sprache) const {
  const QString datei = QDir::toNativeSeparators(m_Datei);
  const QString vorgang = VorgangText(m_Operation, sprache);
  const QString grund = Grund(sprache);
  // One arg call with all four texts fills the places in a single pass. With chained calls, a "%3"
  // inside a file name would be taken for a place and replaced.
  if (sprache == 'D')
    return QStringLiteral("%1\n%2\nkonnte nicht %3.\n\nGrund: %4")
        .arg(m_Ordner ? QStringLiteral("Der Ordner") : QStringLiteral("Die Datei"), datei, vorgang, grund);
  if (sprache == 'F')
    return QStringLiteral("%1\n%2\nn'a pas pu être %3.\n\nRaison : %4")
        .arg(m_Ordner ? QStringLiteral("Le dossier") : QStringLiteral("Le fichier"), datei, vorgang, grund);
  // Any letter other than 'D' and 'F' ends here, just as In falls back to English, so the sentence
  // and its inserted parts stay in one language.
  return QStringLiteral("%1\n%2\ncould not be %3.\n\nReason: %4")
      .arg(m_Ordner ? QStringLiteral("The folder") : QStringLiteral("The file"), datei, vorgang, grund);
}
