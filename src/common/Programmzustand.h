#pragma once
#include <QString>

#include "data/Dateipfade.h"
#include "data/Saetze.h"

// Program-wide state set by the start-up and read by every window.
namespace Programm {

inline constexpr int MaxOrdnerLaenge = 140;

extern QString Programmordner;  // no trailing "/"
extern char Sprache;            // 'D', 'E', 'F'; 0 until the first flag click
extern int SkalierZaehler;
extern int SkalierNenner;
extern TVeranstaltung Kopfsatz;  // record 0 of Veranst.Tit
extern Dateipfade Pfade;

// Takes `ordner` as the program folder and binds the paths of its files.
void SetzeProgrammordner(const QString& ordner);

}  // namespace Programm

// The text of the current language; English where no language is chosen yet.
QString NachSprache(const char* deutsch, const char* englisch, const char* franzoesisch);
