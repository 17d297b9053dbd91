#pragma once
#include <QString>

#include "kern/output/Exportdaten.h"

class QPrinter;

// One copy as the run prints it, the entry form and then the entry list, drawn as
// one document on `drucker` (the preview's pages, or a printout made from them),
// from `daten` as BereiteLaufVor prepares them: the preview writes no file.
// DruckFehler when the printer refuses, DateiFehler from the data files.
void ZeichneVorschau(QPrinter& drucker, const Exportdaten& daten);
// The title of that document.
QString Vorschautitel();
