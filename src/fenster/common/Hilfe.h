#pragma once
#include <QString>

// Opens the help of the current language at a topic key word
// ("Uebersicht", "meldender_Verein", "Zeiteingabe", ...) in the help window, or
// records it in the active HilfeNaht (HilfeNaht.h).
void ZeigeHilfe(const QString& thema);

// After a language choice: an open help window shows the new language's file.
void HilfeSpracheGewechselt();
