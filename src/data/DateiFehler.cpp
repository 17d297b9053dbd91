/*
 * Builds the message for a failed file operation from the file's path, a phrase for the operation
 * and the reason, the last two picked by language letter. The English message is made once in the
 * constructor and stored, because what() hands out a pointer that must stay valid as long as the
 * exception lives. The other languages are put together when asked for.
 */
#include "data/DateiFehler.h"

#include <QDir>

namespace {

// The phrase completes the sentence in Meldung, so both must fit: "konnte nicht %2" with Lesen
// becomes "konnte nicht gelesen werden".
QString VorgangText(DateiFehler::Operation op, char sprache) {
  using Op = DateiFehler::Operation;
  struct Texte { const char* d; const char* e; const char* f; };
  Texte t{};
  switch (op) {
    case Op::Oeffnen: t = {"geöffnet werden", "opened", "ouvert"}; break;
    case Op::Lesen: t = {"gelesen werden", "read", "lu"}; break;
    case Op::Schreiben: t = {"geschrieben werden", "written", "écrit"}; break;
    case Op::Erzeugen: t = {"angelegt werden", "created", "créé"}; break;
    case Op::Loeschen: t = {"gelöscht werden", "deleted", "effacé"}; break;
    case Op::Umbenennen: t = {"umbenannt werden", "renamed", "renommé"}; break;
    case Op::Beschaedigt: t = {"gelesen werden, weil sie beschädigt ist", "read because it is damaged",
                               "lu parce qu'il est endommagé"}; break;
  }
  return QString::fromUtf8(sprache == 'D' ? t.d : sprache == 'F' ? t.f : t.e);
}

}  // namespace

DateiFehler::DateiFehler(QString datei, Operation operation, QString grund)
    : DateiFehler(std::move(datei), operation, Grundtext{grund, grund, grund}) {}

DateiFehler::DateiFehler(QString datei, Operation operation, Grundtext grund)
    : m_Datei(std::move(datei)), m_Operation(operation), m_Grund(std::move(grund)) {
  // Comes last because Meldung reads the members initialised above.
  m_Text = Meldung('E').toStdString();
}

QString DateiFehler::Grund(char sprache) const {
  return sprache == 'D' ? m_Grund.D : sprache == 'F' ? m_Grund.F : m_Grund.E;
}

QString DateiFehler::Meldung(char sprache) const {
  const QString datei = QDir::toNativeSeparators(m_Datei);
  const QString vorgang = VorgangText(m_Operation, sprache);
  const QString grund = Grund(sprache);
  // One arg call with all three texts fills the places in a single pass, so a "%2" inside a path
  // is not taken for a placeholder.
  if (sprache == 'D')
    return QStringLiteral("Die Datei\n%1\nkonnte nicht %2.\n\nGrund: %3").arg(datei, vorgang, grund);
  if (sprache == 'F')
    return QStringLiteral("Le fichier\n%1\nn'a pas pu être %2.\n\nRaison : %3").arg(datei, vorgang, grund);
  return QStringLiteral("The file\n%1\ncould not be %2.\n\nReason: %3").arg(datei, vorgang, grund);
}
