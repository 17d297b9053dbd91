#pragma once
#include <QList>
#include <QStringList>

#include "kern/data/Saetze.h"
#include "kern/output/Exportdaten.h"
#include "kern/output/Meldelistenlayout.h"

// What every document of a creation run, its printouts and the print preview are
// made from, prepared once.

// Officials and entry blocks, as the entry file lists them.
struct Meldungszahlen {
  int Kampfrichter = 0;  // records 1..
  int Meldebloecke = 0;  // swimmers and teams, templates' copies not counted
};
Meldungszahlen ZaehleMeldungen(const QList<TKampfrichter>& kampfrichter, const QList<TEinzelmeldung>& schwimmer,
                               const QList<TStaffelmeldung>& staffeln);

// The federation's name of the club entry list of `format` (7, 8 or Lenexformat) of `daten`'s
// folder, "JJJJ-MM-TT-Ort-Verein-Me.DSV8": the last section's date and the place of
// the kept meet definition where `grundlage` has one, else of the organiser's files.
QString DsvMeldelistenName(const Exportdaten& daten, const Listengrundlage& grundlage, int format);

// The run's data from the competition `modell`: the export name, fees, counts and
// list pages, the federation's lists of the Listen bits `listen` (0: those the folder
// has chosen) with their names, with the remarks (cut to the memo's limits), the
// declarations as shown and the language. A file the model could not read is a
// DateiFehler.
Exportdaten BereiteLaufVor(const Wettkampfmodell& modell, const QStringList& bemerkungen,
                           const QStringList& versicherungen, char sprache, int listen = 0);
