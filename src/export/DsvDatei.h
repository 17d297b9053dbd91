#pragma once
#include "output/Exportdaten.h"

// Writes the club's entry file in the federation's exchange format ("FORMAT: 5;")
// as daten.Exportordner + "/" + daten.Exportname + ".DSV", Windows-1252, CR LF.
// Advances AnzahlKampfrichter per official and AnzahlMeldebloecke per swimmer and
// team. Failures are DateiFehler; the file then is not there (an earlier one stays).
void SchreibeDsvDatei(Exportdaten& daten);

// The highest relay team number the entry file holds: its team field is one digit
// (a higher number is written by its first digit).
inline constexpr int DsvHoechsteStaffelnummer = 9;
