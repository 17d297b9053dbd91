#pragma once
#include <QString>

#include "kern/data/Saetze.h"

// How a swimmer or team is named in the check and the overview.

// The parts of a swimmer's name: a suffix ("von", "van den") stands before a "#" in the first name.
struct Schwimmernamen {
  QString Familienname, Vorname, Zusatz;
};
Schwimmernamen NamenDes(const TEinzelmeldung& s);

// "Muster, Erika (1995)"; a suffix follows the first name: "Muster, Hans von (2001)".
QString SchwimmerName(const TEinzelmeldung& s);
// The same without the year: "Muster, Hans von".
QString SchwimmerVollname(const TEinzelmeldung& s);
// "Mannschaft 1, Jugend A, männlich" in the language 'D', 'E' or 'F'.
QString MannschaftName(const TStaffelmeldung& s, char sprache);
