#pragma once
#include <QString>

namespace Programm {
extern char Sprache;  // 'D', 'E', 'F'; 0 until the first flag click
}  // namespace Programm

// The text of the current language; English where no language is chosen yet.
QString NachSprache(const char* deutsch, const char* englisch, const char* franzoesisch);
