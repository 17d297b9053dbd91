#include "common/Sprache.h"

namespace Programm {
char Sprache = 0;
}  // namespace Programm

QString NachSprache(const char* deutsch, const char* englisch, const char* franzoesisch) {
  switch (Programm::Sprache) {
    case 'D': return QString::fromUtf8(deutsch);
    case 'F': return QString::fromUtf8(franzoesisch);
    default: return QString::fromUtf8(englisch);
  }
}
