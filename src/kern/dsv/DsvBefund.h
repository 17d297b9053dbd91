#pragma once
#include <QList>
#include <QString>

#include "kern/data/DateiFehler.h"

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

  // A file that yields more findings than a person reads lists this many, then one
  // more that says the rest is left out (an error when an error was among them).
  static constexpr int MaxBefunde = 100;
  static void Fuege(QList<DsvBefund>& befunde, int zeile, Art art, Grundtext grund);
  static bool HatFehler(const QList<DsvBefund>& befunde);
};
