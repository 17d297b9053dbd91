#pragma once
#include <QString>

#include "data/Saetze.h"

// Readers of the organiser's files. None of them ever writes to these files.

TVeranstaltung LeseVeranstaltung(const QString& pfad);

// WkIndex of the first event 1.. whose WkNr equals `nummer`, both trimmed; 0 when none.
int SucheWettkampf(const QString& wettkampfPfad, const QString& nummer);

// Year limits as compared: "u.ä." is 1900, "u.j." is 2100.
QString JahrgangVonWert(const TWettkampf& w);
QString JahrgangBisWert(const TWettkampf& w);

// The fee of event `wkIndex` (0: the flat fee).
double LeseMeldegeld(const QString& meldegeldPfad, int wkIndex);
