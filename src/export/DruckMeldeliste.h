#pragma once
#include <QString>

#include "output/Exportdaten.h"

class Druckkontext;
class QPrinter;

// "Meldeliste  (k/n)": the title of the printed entry list's job for copy k of n.
QString MeldelisteTitel(int kopie, int kopien);

// The number of pages the list claims in its header: the counted lines (entry
// blocks, starts, officials and 4) by 50, rounded up.
int Seitenzahl(const Exportdaten& daten);

// Draws the entry list from the context's current page on: officials, swimmers
// and relay teams with their events and entry times, under the page header with
// "Seite" n "von" N on every page. Needs the four counters set. Reads the club
// file, the competition, the officials and both entry files (DateiFehler).
void ZeichneMeldeliste(Druckkontext& k, const Exportdaten& daten);

// Copy `kopie` of `kopien` as one print job on `drucker` (DruckFehler, DateiFehler).
void DruckeMeldeliste(QPrinter& drucker, const Exportdaten& daten, int kopie, int kopien);
