#pragma once
#include <QString>

#include "kern/output/Exportdaten.h"

class Druckkontext;
class QPrinter;

// "Meldeliste  (k/n)": the title of the printed entry list's job for copy k of n.
QString MeldelisteTitel(int kopie, int kopien);

// Draws the entry list from the context's current page on: officials, swimmers
// and relay teams with their events and entry times, under the page header with
// "Seite" n "von" N on every page, N being daten.AnzahlListen. A file of the club, the
// competition, the officials or the entries the model could not read is a DateiFehler.
void ZeichneMeldeliste(Druckkontext& k, const Exportdaten& daten);

// Copy `kopie` of `kopien` as one print job on `drucker` (DruckFehler, DateiFehler).
void DruckeMeldeliste(QPrinter& drucker, const Exportdaten& daten, int kopie, int kopien);
