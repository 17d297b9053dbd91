#pragma once
#include "kern/data/Dateipfade.h"

// Which command buttons of the main screen are visible, from the record counts
// of the club file and the two entry files. Deleted swimmers and teams count.
struct Schaltersicht {
  bool Meldungen = false;  // individual entries, relay entries and officials
  bool Transfer = false;   // entry-file creation
  bool operator==(const Schaltersicht&) const = default;
};

Schaltersicht SichtAusAnzahlen(qint64 vereine, qint64 einzel, qint64 staffel);

// Reads the counts; a missing or damaged file raises DateiFehler.
Schaltersicht LeseSchaltersicht(const Dateipfade& pfade);
