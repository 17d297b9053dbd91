#pragma once
#include <QList>
#include <QString>

#include "kern/export/Pruefung.h"

// The check's findings for the club entry list of format 7 or 8, when the Listen
// bits `listen` ask for one: an event whose number is no plain number or whose
// distance and stroke cannot be read from its title (errors: the list names events
// by number and describes them by distance and stroke), a club without the contact's
// name or e-mail (errors: the list requires them), a contact or official whose
// name lacks the comma of "Nachname, Vorname", a team whose class tells no bounds
// (warnings). A damaged file is left to the rest of the check.
QList<Befund> PruefeListen(const Wettkampfmodell& modell, char sprache, int listen);
