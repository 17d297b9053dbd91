#pragma once
#include <QString>

#include "data/DateiFehler.h"

// One thing a reader of the federation's lists found in a file: where (the line,
// 0 for the file as a whole), how bad, and why in plain words in D, E and F.
struct DsvBefund {
  enum class Art { Fehler, Warnung };
  using Grundtext = DateiFehler::Grundtext;

  int Zeile = 0;
  Art Schwere = Art::Fehler;
  Grundtext Grund;

  bool IstFehler() const { return Schwere == Art::Fehler; }
  // The reason alone in the language 'D', 'E' or 'F' (English otherwise).
  QString GrundText(char sprache) const;
  // "Zeile 12: …" / "line 12: …" / "ligne 12 : …", or the reason alone for line 0.
  QString Text(char sprache) const;
};
