#pragma once
#include <QStringList>

#include "kern/data/Dateipfade.h"
#include "kern/data/Saetze.h"

// Record 0 of Kari.Dat, never shown: a name of blanks only, everything else 0.
TKampfrichter PlatzhalterKampfrichter();

// Creates the club-side files that are missing: EMeldung.Dat and SMeldung.Dat with
// their template, Kari.Dat with its placeholder record, and Bemerk.Dat holding
// `bemerkungen`. Existing files are left alone.
void ErgaenzeVereinsdateien(const Dateipfade& pfade, bool mitStunden, const QStringList& bemerkungen);
