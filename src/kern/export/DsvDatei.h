#pragma once
#include "kern/output/Exportdaten.h"

class Dokumentablage;

// Writes the club's entry file in the federation's exchange format ("FORMAT: 5;")
// as DsvName(daten.Exportname) into `ablage`, Windows-1252, CR LF. Failures are
// DateiFehler; the document then goes nowhere.
void SchreibeDsvDatei(const Exportdaten& daten, Dokumentablage& ablage);

// The highest relay team number the entry file holds: its team field is one digit
// (a higher number is written by its first digit).
inline constexpr int DsvHoechsteStaffelnummer = 9;
