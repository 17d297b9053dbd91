#pragma once
#include <QByteArray>
#include <QString>

#include "output/Exportdaten.h"
#include "output/Listenangaben.h"

// The club entry list ("Vereinsmeldeliste") of the federation's format 7 or 8,
// made from the same files as the format-5 entry file: UTF-8 without a byte order
// mark, CR LF, one element per line in the federation's order, DATEIENDE last.
struct DsvMeldeliste {
  QByteArray Bytes;
  int Kampfrichter = 0;  // officials written
  int Meldebloecke = 0;  // swimmers and teams written
};

// Raises DateiFehler when a file cannot be read, and when a fact the organiser's
// files lack (pool length, timing, a section's start time) is not in `grundlage`.
DsvMeldeliste BildeDsvMeldeliste(const Exportdaten& daten, const Listengrundlage& grundlage, int format);

// "JJJJ-MM-TT-Ort-Verein-Me.DSV8" of the list of `daten`'s folder.
QString DsvMeldelistenName(const Exportdaten& daten, const Listengrundlage& grundlage, int format);

// Writes the lists of the Listen bits `listen` (0: the folder's choice) into the
// Export folder and names them in daten.Listendateien, the format-5 file first.
// A club entry list is read back and checked against its format before it is
// written; one that fails the check is a DateiFehler and is not written.
void SchreibeMeldelisten(Exportdaten& daten, int listen);
