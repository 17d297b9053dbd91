#pragma once
#include <QString>

#include "kern/data/Saetze.h"
#include "kern/entries/Wettkampfeignung.h"

// Checks on the person fields of the entry dialog.

// A name field that lets the slots appear: not empty after trimming, no "?"
// (the template's "???" stays until the user replaces it).
bool NameVollstaendig(const QString& text);

// A year of birth the dialog accepts: four digits, from 1900 to `diesesJahr`.
bool JahrgangGueltig(const QString& text, int diesesJahr);

// The swimmer or team of a record, as the events care; a team's age class as given
// (the list item its stored class selects).
Meldender AlsMeldender(const TEinzelmeldung& s);
Meldender AlsMeldender(const TStaffelmeldung& s, const QString& altersklasse);

// A year field left blank: incomplete data, not a wrong year.
bool JahrgangLeer(const QString& text);
