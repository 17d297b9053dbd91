#pragma once
#include "output/Exportdaten.h"

// The name the entry form has in the Export folder until the run gives it its own.
QString MeldebogenZwischenname();  // "MeldeBog.rtf"

// Writes the one-page entry form as daten.Exportordner + "/" + MeldebogenZwischenname().
// Failures are DateiFehler; a partly written file is left as it is.
void SchreibeMeldebogenRtf(const Exportdaten& daten);
