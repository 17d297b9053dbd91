#pragma once
#include <QString>

#include "common/Sprache.h"
#include "data/Dateipfade.h"
#include "data/Saetze.h"

// Program-wide state set by the start-up and read by the windows.
namespace Programm {

inline constexpr int MaxOrdnerLaenge = 140;

extern QString Programmordner;  // no trailing "/"
extern TVeranstaltung Kopfsatz;  // record 0 of Veranst.Tit
extern Dateipfade Pfade;

// Takes `ordner` as the program folder and binds the paths of its files.
void SetzeProgrammordner(const QString& ordner);

}  // namespace Programm
