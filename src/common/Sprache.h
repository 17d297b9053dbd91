#pragma once
#include <QString>

namespace Programm {
extern char Sprache;  // 'D', 'E', 'F'; 0 until the first flag click
}  // namespace Programm

// The current language, English while none is chosen yet.
char Sprachkennung();

// The text of the current language; English where no language is chosen yet.
QString NachSprache(const char* deutsch, const char* englisch, const char* franzoesisch);
// The text of the given language 'D', 'E' or 'F'; English for any other.
QString NachSprache(char sprache, const char* deutsch, const char* englisch, const char* franzoesisch);
