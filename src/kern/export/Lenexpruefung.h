#pragma once
#include <QList>

#include "kern/export/Pruefung.h"

// The check's findings for the Lenex entries, when the Listen bits `listen` ask for
// them: a swimmer Lenex cannot hold (sex D, no year of birth: errors), and, in a folder
// not made from a Lenex invitation, that the event numbers stand for the event ids
// (a warning). A damaged file is left to the rest of the check.
QList<Befund> PruefeLenex(const Wettkampfmodell& modell, char sprache, int listen);
