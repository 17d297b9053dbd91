/*
 * Binds a command to its competition folder and takes the folder's lock, or records in m_Absage
 * why not. The constructor stops at the first obstacle, so m_Sperre stays null when the path or
 * the folder is refused.
 */
#include "cli/Befehlsordner.h"

#include <QFileInfo>

#include "cli/Befehlszeile.h"
#include "cli/Sperruebernahme.h"
#include "kern/common/Sprache.h"
#include "kern/data/Ordnersperre.h"

Befehlsordner::Befehlsordner(const QString& argument, int argc, char** argv, char sprache)
    : m_Ordner(Argumentbytes(argument, argc, argv)) {
  if (const auto fehler = Steuerzeichenfehler(m_Ordner.Anzeige(), sprache)) {
    m_Absage = *fehler;
    return;
  }
  if (!QFileInfo(m_Ordner.Pfad()).isDir()) {
    m_Absage = NachSprache(sprache, "den Ordner %1 gibt es nicht", "the folder %1 does not exist",
                           "le dossier %1 n'existe pas")
                   .arg(m_Ordner.Anzeige());
    return;
  }
  m_Pfade = Dateipfade::Binde(m_Ordner.Pfad());
  MeldeSperruebernahmen(sprache);
  m_Sperre = std::make_unique<Ordnersperre>(m_Ordner.Pfad());
  if (m_Sperre->Zustand() == Ordnersperre::Stand::Gehalten) return;
  m_Absage = OrdnerBelegt(m_Ordner.Pfad(), *m_Sperre).Meldung(sprache).simplified();
  // Puts the name the user gave in place of the link's path.
  if (m_Ordner.UeberLink()) m_Absage.replace(m_Ordner.Pfad(), m_Ordner.Anzeige());
}

// Defined here because unique_ptr needs the complete Ordnersperre to delete it.
Befehlsordner::~Befehlsordner() = default;
