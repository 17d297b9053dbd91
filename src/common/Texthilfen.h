#pragma once
#include <QString>

// Removes leading and trailing blanks (code 32 only; tabs and inner blanks stay).
QString EntferneLeerzeichen(const QString& text);

// Character-set hook of the entry file ("A") and the RTF documents ("R"):
// every selector the program passes returns the text unchanged.
QString WandleZeichensatz(char selektor, const QString& text);
