#pragma once
#include <QList>
#include <QString>

#include "kern/dsv/Bestzeiten.h"
#include "kern/export/Pruefung.h"

// The check's warning of an entry time more than 10 % faster than the swimmer's best
// time in the club's best-time store at `speicher` (a typing slip, as a rule).
QList<Befund> PruefeBestzeiten(const Wettkampfmodell& modell, char sprache,
                               const QString& speicher = Bestzeitenspeicher::Standardpfad());
