#pragma once
#include "output/Exportdaten.h"

// Writes the one-page entry form as daten.Exportordner + "/MeldeBog.rtf".
// Failures are DateiFehler; a partly written file is left as it is.
void SchreibeMeldebogenRtf(const Exportdaten& daten);
