#pragma once
#include <QString>

#include "data/Saetze.h"
#include "entries/Wettkampfeignung.h"

// Checks on the person fields of the entry dialog.

// A name field that lets the slots appear: not empty after trimming, no "?"
// (the template's "???" stays until the user replaces it).
bool NameVollstaendig(const QString& text);

// A year of birth the dialog accepts: four digits, from 1900 to `diesesJahr`.
bool JahrgangGueltig(const QString& text, int diesesJahr);

// The sex byte of the entry records and the item of the dialog's sex list, one
// mapping per mode: a swimmer 'M' 'W' as items 0 1, a team 'M' 'W' 'X' as 0 1 2.
// The item of stored byte `geschlecht`; -1 for a byte the mode does not know.
int GeschlechtIndex(char geschlecht, bool einzelmodus);
// The byte stored for item `index`; 0 for an item the mode does not have.
char GeschlechtByte(int index, bool einzelmodus);

// The swimmer or team of a record, as the events care; a team's age class as given
// (the list item its stored class selects).
Meldender AlsMeldender(const TEinzelmeldung& s);
Meldender AlsMeldender(const TStaffelmeldung& s, const QString& altersklasse);
