#pragma once
#include <QByteArray>
#include <optional>

#include "kern/lenex/LenexDatei.h"
#include "kern/output/Exportdaten.h"

class Dokumentablage;

// The club's entries as a Lenex 3.0 entries file (the ".lef" XML, UTF-8): this
// program as CONSTRUCTOR, the meet, and one CLUB with its athletes, relay teams,
// officials and contact. From a Lenex invitation (`ausschreibung`) the meet is the
// invitation's, element for element, and each entry names the eventid of its event's
// first round; without one (nullptr) the meet is made from the folder's files and
// the event numbers are the eventids. Raises DateiFehler for what Lenex cannot hold
// (a swimmer of sex D, no year of birth, an event the invitation lacks, no pool length).
QByteArray BildeLenexMeldung(const Exportdaten& daten, const LenexDatei* ausschreibung);

// The folder's kept Lenex invitation as the model read it; none when it has none or cannot be read.
const LenexDatei* LenexAusschreibung(const Wettkampfmodell& modell);

// Writes daten.Lenexdatei (a ".lxf" holding the ".lef") into `ablage` when daten.Listen
// has Lenex. It is read back with the program's Lenex reader first: any finding, or
// fewer athletes, teams, officials, entries or relay positions than were written, is a DateiFehler and
// nothing goes into `ablage`.
void SchreibeLenexMeldung(const Exportdaten& daten, Dokumentablage& ablage);
