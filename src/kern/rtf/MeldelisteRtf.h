#pragma once
#include "kern/output/Exportdaten.h"

class Dokumentablage;

// Writes the entry list, one complete RTF document per page, as
// ListenName(daten.Vereinsteil, 1), (…, 2), … into `ablage`: daten.AnzahlListen
// pages. Failures are DateiFehler; the page being written then goes nowhere.
void SchreibeMeldelisteRtf(const Exportdaten& daten, Dokumentablage& ablage);
