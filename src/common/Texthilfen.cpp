/*
 * Trims blanks by moving two indices towards each other, so a text of blanks only ends with both
 * equal and comes back empty.
 */
#include "common/Texthilfen.h"

QString EntferneLeerzeichen(const QString& text) {
  qsizetype anfang = 0, ende = text.size();
  while (anfang < ende && text.at(anfang) == QLatin1Char(' ')) ++anfang;
  while (ende > anfang && text.at(ende - 1) == QLatin1Char(' ')) --ende;
  return text.mid(anfang, ende - anfang);
}

QString WandleZeichensatz(char /*selektor*/, const QString& text) { return text; }
