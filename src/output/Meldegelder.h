#pragma once
#include <QString>
#include <QStringList>

#include "output/Exportdaten.h"

// Counts the used entry slots of EMeldung.Dat and SMeldung.Dat and adds up their
// fees from MeldGeld.Dat. The flat fee (record 0) is charged once, with or without
// entries. Failures are DateiFehler.
Meldegelder BerechneMeldegelder(const Dateipfade& pfade);

// The amount with two decimals and a point, right-aligned in 10 characters
// (longer numbers are not cut): the printed and RTF entry forms.
QString Betragstext(double betrag);

// The transfer dialog's summary of the counted entries: heading, blank, individual and
// relay entries, blank, the fee. `sprache` 'D', 'E' or 'F'; any other gives English.
QStringList Zusammenfassung(const Meldegelder& g, char sprache);

// The transfer dialog's summary: the amount text cut to 16 characters, with a
// decimal comma in German and French.
QString BetragstextZusammenfassung(double betrag, char sprache);
