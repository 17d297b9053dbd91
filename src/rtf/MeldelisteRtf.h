#pragma once
#include "output/Exportdaten.h"

// The name page `seite` (from 1) of the entry list has in the Export folder until the
// run gives it its own: "List-001.rtf", "List-002.rtf", ...
QString ListenZwischenname(int seite);

// Writes the entry list, one complete RTF document per page, as
// daten.Exportordner + "/" + ListenZwischenname(page). Needs the four
// counters set (fees and entry file first); sets daten.AnzahlListen.
// Failures are DateiFehler; the page being written is left as it is.
void SchreibeMeldelisteRtf(Exportdaten& daten);
