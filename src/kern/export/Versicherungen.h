#pragma once
#include <QStringList>

// The texts of the declaration labels Versicherung0 .. Versicherung6 in the
// language 'D', 'E' or 'F'. Versicherung1 and Versicherung2 are headings; the
// other five are confirmed by the five check boxes.
QStringList Versicherungstexte(char sprache);
