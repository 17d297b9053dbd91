/*
 * Cleans texts in two ways: trimming moves two indices inwards and copies what lies between, while
 * control characters are replaced one for one, so the length stays the same.
 */
#include "kern/common/Texthilfen.h"

#include <algorithm>

QString EntferneLeerzeichen(const QString& text) {
  qsizetype anfang = 0, ende = text.size();
  while (anfang < ende && text.at(anfang) == QLatin1Char(' ')) ++anfang;
  while (ende > anfang && text.at(ende - 1) == QLatin1Char(' ')) --ende;
  return text.mid(anfang, ende - anfang);
}

QString WandleZeichensatz(char /*selektor*/, const QString& text) {
  const auto steuerzeichen = [](QChar c) { return c.category() == QChar::Other_Control; };
  // A text without control characters is returned as a shared copy.
  if (std::none_of(text.begin(), text.end(), steuerzeichen)) return text;
  QString t = text;
  std::replace_if(t.begin(), t.end(), steuerzeichen, QLatin1Char(' '));
  return t;
}
