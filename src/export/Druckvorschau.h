#pragma once
#include <QStringList>

#include "output/Exportdaten.h"

class QPrinter;

// What a creation run would print now, from the data files at `pfade`,
// without making anything in the competition folder: names, fees and counts (the
// entry file is written into a temporary folder only to count what it holds).
// Failures are DateiFehler.
Exportdaten Vorschaudaten(const Dateipfade& pfade, const QStringList& bemerkungen, const QStringList& versicherungen, char sprache);

// One copy as the run prints it, the entry form and then the entry list, drawn as
// one document on `drucker` (the preview's pages, or a printout made from them).
// DruckFehler when the printer refuses, DateiFehler from the data files.
void ZeichneVorschau(QPrinter& drucker, const Exportdaten& daten);
// The title of that document.
QString Vorschautitel();
