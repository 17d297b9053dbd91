#pragma once
#include <QByteArray>

#include "kern/output/Exportdaten.h"
#include "kern/output/Listenangaben.h"

class Dokumentablage;

// The club entry list ("Vereinsmeldeliste") of the federation's format 7 or 8,
// made from the same files as the format-5 entry file: UTF-8 without a byte order
// mark, CR LF, one element per line in the federation's order, DATEIENDE last.
// Raises DateiFehler when a file cannot be read, and when a fact the organiser's
// files lack (pool length, timing, a section's start time) is not in `grundlage`.
QByteArray BildeDsvMeldeliste(const Exportdaten& daten, const Listengrundlage& grundlage, int format);

// Writes the lists of daten.Listen into `ablage` under the names of
// daten.Listendateien, each announced to `ablage` and made where it makes its
// documents. A club entry list is read back and checked against its format before
// it is written; one that fails the check is a DateiFehler and goes nowhere.
void SchreibeMeldelisten(const Exportdaten& daten, Dokumentablage& ablage);
