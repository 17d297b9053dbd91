#pragma once
#include <QList>
#include <QString>

#include "kern/export/Pruefung.h"
#include "kern/output/Wettkampfmodell.h"

// The check of the relay teams' legs in Staffelpersonen.txt: a swimmer who does not
// fit the team, is on two legs or in two teams of one event, a mixed team beyond
// its rule, a masters team outside its sum of ages, a leg whose swimmer is gone are
// errors; a deleted swimmer's emptied leg and a team with some legs but not all are
// warnings. Files the main check cannot read give nothing here.
QList<Befund> PruefeStaffelpersonen(const Wettkampfmodell& modell, char sprache);
