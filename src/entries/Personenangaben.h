#pragma once
#include <QString>

// Checks on the person fields of the entry dialog.

// A name field that lets the slots appear: not empty after trimming, no "?"
// (the template's "???" stays until the user replaces it).
bool NameVollstaendig(const QString& text);

// A year of birth the dialog accepts: four digits, from 1900 to `diesesJahr`.
bool JahrgangGueltig(const QString& text, int diesesJahr);

// A year field left blank: incomplete data, not a wrong year.
bool JahrgangLeer(const QString& text);
