#pragma once
#include <QString>

#include "output/Exportdaten.h"

// Counts the used entry slots of EMeldung.Dat and SMeldung.Dat and adds up their
// fees from MeldGeld.Dat (paths of Programm::Pfade). The flat fee (record 0) is
// charged once, with or without entries. Failures are DateiFehler.
Meldegelder BerechneMeldegelder();

// The amount with two decimals and a point, right-aligned in 10 characters
// (longer numbers are not cut): the printed and RTF entry forms.
QString Betragstext(double betrag);

// The transfer dialog's summary: the amount text cut to 16 characters, with a
// decimal comma in German and French.
QString BetragstextZusammenfassung(double betrag, char sprache);
