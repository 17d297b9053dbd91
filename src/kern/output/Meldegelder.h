#pragma once
#include <QString>
#include <QStringList>

#include "kern/output/Exportdaten.h"

// Counts the used entry slots of the competition's swimmers and teams and adds up
// their fees. The flat fee (record 0 of MeldGeld.Dat) is charged once, with or
// without entries. A file the model could not read is a DateiFehler.
Meldegelder BerechneMeldegelder(const Wettkampfmodell& modell);

// The amount with two decimals and a point, right-aligned in 10 characters
// (longer numbers are not cut): the printed and RTF entry forms.
QString Betragstext(double betrag);

// The transfer dialog's summary of the counted entries: heading, blank, individual and
// relay entries, blank, the fee. `sprache` 'D', 'E' or 'F'; any other gives English.
QStringList Zusammenfassung(const Meldegelder& g, char sprache);

// The transfer dialog's summary: the amount text cut to 16 characters, with a
// decimal comma in German and French.
QString BetragstextZusammenfassung(double betrag, char sprache);
