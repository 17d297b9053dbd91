#pragma once
#include <QString>

#include "data/Saetze.h"

// How a swimmer or team is named in the check and the overview.

// "Muster, Erika (1995)"; a suffix follows the first name: "Muster, Hans von (2001)".
QString SchwimmerName(const TEinzelmeldung& s);
// The same without the year: "Muster, Hans von".
QString SchwimmerVollname(const TEinzelmeldung& s);
// "Mannschaft 1, Jugend A, männlich" in the language 'D', 'E' or 'F'.
QString MannschaftName(const TStaffelmeldung& s, char sprache);
