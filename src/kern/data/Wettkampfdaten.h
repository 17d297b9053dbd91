#pragma once
#include <QString>

#include "kern/data/Saetze.h"

// Readers of the organiser's files. None of them ever writes to these files.

TVeranstaltung LeseVeranstaltung(const QString& pfad);

// The events' date range, records 1.. of WkTitel.Dat (record 0 is not an event):
// earliest and latest Datum as "dd.mm.yyyy  -  dd.mm.yyyy". A date not written
// "dd.mm.yyyy" is left out; without any date it is "31.12.3000  -  01.01.1800".
QString Datumsbereich(const QList<TWettkampf>& wettkaempfe);

// The fee of event `wkIndex` (0: the flat fee).
double LeseMeldegeld(const QString& meldegeldPfad, int wkIndex);
