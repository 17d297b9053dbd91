#pragma once
#include "kern/output/Exportdaten.h"

class Dokumentablage;

// Writes the one-page entry form as MeldebogenName(daten.Vereinsteil) into
// `ablage`. Failures are DateiFehler; the document then goes nowhere.
void SchreibeMeldebogenRtf(const Exportdaten& daten, Dokumentablage& ablage);
