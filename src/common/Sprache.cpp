/*
 * Holds the chosen language letter and picks one of three UTF-8 texts by it; while none is chosen,
 * or for an unknown letter, the English text comes back.
 */
#include "common/Sprache.h"

namespace Programm {
char Sprache = 0;
}  // namespace Programm

char Sprachkennung() { return Programm::Sprache ? Programm::Sprache : 'E'; }

QString NachSprache(const char* deutsch, const char* englisch, const char* franzoesisch) {
  return NachSprache(Programm::Sprache, deutsch, englisch, franzoesisch);
}

QString NachSprache(char sprache, const char* deutsch, const char* englisch, const char* franzoesisch) {
  switch (sprache) {
    case 'D': return QString::fromUtf8(deutsch);
    case 'F': return QString::fromUtf8(franzoesisch);
    default: return QString::fromUtf8(englisch);
  }
}
