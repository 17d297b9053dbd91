#pragma once
#include <QString>

class QLocale;

namespace Programm {
extern char Sprache;  // 'D', 'E', 'F'; 0 until the first flag click
}  // namespace Programm

// The current language, English while none is chosen yet.
char Sprachkennung();

// The text of the current language; English where no language is chosen yet.
QString NachSprache(const char* deutsch, const char* englisch, const char* franzoesisch);
// The text of the given language 'D', 'E' or 'F'; English for any other.
QString NachSprache(char sprache, const char* deutsch, const char* englisch, const char* franzoesisch);

// A locale's language as one of ours: 'D' or 'F' for German or French, else 'E'.
char SpracheDesOrts(const QLocale& ort);
// The desktop's language (the system locale's): it speaks until a flag is clicked.
char Systemsprache();

// Qt's own dialogs (file chooser, print dialog, preview) speak `sprache` from now on.
void LadeQtUebersetzung(char sprache);
