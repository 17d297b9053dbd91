#pragma once
#include <QString>

#include "kern/output/Exportdaten.h"

class Druckkontext;
class QPrinter;

// "Meldebogen  (k/n)": the title of the printed entry form's job for copy k of n.
QString MeldebogenTitel(int kopie, int kopien);

// Draws the one-page entry form on the context's current page: addressee and
// entering club, competition, the files of the archive, counts and fees, remarks,
// declarations, date and signature, from the model; a club file, header or event
// file it could not read is a DateiFehler.
void ZeichneMeldebogen(Druckkontext& k, const Exportdaten& daten);

// Copy `kopie` of `kopien` as its own print job on `drucker` (DruckFehler, DateiFehler).
void DruckeMeldebogen(QPrinter& drucker, const Exportdaten& daten, int kopie, int kopien);
