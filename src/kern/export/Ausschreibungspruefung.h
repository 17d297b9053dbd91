#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

#include "kern/export/Pruefung.h"

// The check's warnings from the meet definition the competition was made from (kept as
// Ausschreibung.dsv8 or .dsv7, else the Lenex invitation Ausschreibung.lef; none
// without one): an entry time slower than the event's qualifying time for the
// swimmer's sex and year, a swimmer outside every WERTUNG (AGEGROUP) of the event, a
// run after the entry deadline `jetzt`, and, from Lenex, more individual entries than
// the invitation's maximum per athlete.
QList<Befund> PruefeAusschreibung(const Wettkampfmodell& modell, char sprache,
                                  const QDateTime& jetzt = QDateTime::currentDateTime());
