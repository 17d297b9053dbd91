#pragma once
#include <QString>
#include <memory>

#include "kern/common/Pfadbruecke.h"
#include "kern/data/Dateipfade.h"

class Ordnersperre;

// Where best-times and import-swimmers work: the competition folder given as FOLDER.
// It must be a folder, and no other QEL-Transfer may work in it; a stale lock is taken
// over and told on stderr. While this lives the folder is held.
class Befehlsordner {
 public:
  // `argument` is FOLDER as Qt read it from the command line `argv`.
  Befehlsordner(const QString& argument, int argc, char** argv, char sprache);
  ~Befehlsordner();

  // Why the command may not work there, on one line, the folder named as given;
  // empty when it may.
  const QString& Absage() const { return m_Absage; }
  const Pfadbruecke& Ordner() const { return m_Ordner; }
  const Dateipfade& Pfade() const { return m_Pfade; }

 private:
  Pfadbruecke m_Ordner;
  Dateipfade m_Pfade;
  std::unique_ptr<Ordnersperre> m_Sperre;
  QString m_Absage;
};
