#pragma once
#include "output/Exportdaten.h"

// Writes the entry list, one complete RTF document per page, as
// daten.Exportordner + "/List-001.rtf", "/List-002.rtf", ... Needs the four
// counters set (fees and entry file first); sets daten.AnzahlListen.
// Failures are DateiFehler; the page being written is left as it is.
void SchreibeMeldelisteRtf(Exportdaten& daten);
