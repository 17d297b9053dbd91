#pragma once
#include "output/Exportdaten.h"

// Writes the club's entry file in the federation's exchange format ("FORMAT: 5;")
// as daten.Exportordner + "/" + daten.Exportname + ".DSV", Windows-1252, CR LF.
// Advances AnzahlKampfrichter per official and AnzahlMeldebloecke per swimmer and
// team. Failures are DateiFehler; a partly written file is left as it is.
void SchreibeDsvDatei(Exportdaten& daten);
