#pragma once
#include <QList>
#include <QStringList>

#include "data/Saetze.h"
#include "output/Exportdaten.h"

// What every document of a creation run, its printouts and the print preview are
// made from, prepared once.

// Officials and entry blocks, as the entry file lists them.
struct Meldungszahlen {
  int Kampfrichter = 0;  // records 1..
  int Meldebloecke = 0;  // swimmers and teams, templates' copies not counted
};
Meldungszahlen ZaehleMeldungen(const QList<TKampfrichter>& kampfrichter, const QList<TEinzelmeldung>& schwimmer,
                               const QList<TStaffelmeldung>& staffeln);

// The pages of the entry list, printed and RTF alike: one line for each entry
// block, start and official and four more, 50 lines a page, rounded up.
int Seitenzahl(const Exportdaten& daten);

// The run's data from the folder's files: the export name, fees, counts and list
// pages, with the remarks (cut to the memo's limits), the declarations as shown
// and the language. Reads, writes nothing. Failures are DateiFehler.
Exportdaten BereiteLaufVor(const Dateipfade& pfade, const QStringList& bemerkungen, const QStringList& versicherungen,
                           char sprache);
