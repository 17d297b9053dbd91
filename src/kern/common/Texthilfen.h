#pragma once
#include <QString>

// Removes leading and trailing blanks (code 32 only; tabs and inner blanks stay).
QString EntferneLeerzeichen(const QString& text);

// Character-set hook of the entry file ("A") and the RTF documents ("R"): the
// text unchanged, except that every control character (a line break or tab in a
// name, say) is written as a blank, so that no data text can start a line of its own.
QString WandleZeichensatz(char selektor, const QString& text);
