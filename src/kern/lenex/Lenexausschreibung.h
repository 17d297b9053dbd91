#pragma once
#include <QList>
#include <QString>

#include "kern/dsv/Ausschreibungsimport.h"
#include "kern/dsv/DsvBefund.h"
#include "kern/dsv/Wettkampfdefinition.h"
#include "kern/lenex/LenexDatei.h"

// A Lenex invitation read as the federation's meet definition, so that the import
// builds its folder and the check reads it as it does a DSV definition:
//   MEET      -> name, city, course as pool length, timing, entry deadline, the entry
//                address from its CONTACT, host club and organiser
//   SESSION   -> section number and date
//   EVENT     -> event number and round (TIM E, PRE V, FIN F …), swim style as course,
//                sex M/F/X/A as M/W/X/X, the final's heat from preveventid
//   AGEGROUP  -> a WERTUNG of years of birth, counted by the meet's AGEDATE; a relay's
//                TOTAL of ages a class without years
//   FEE       -> the event's as its fee, CLUB as the flat fee, RELAY as the relay fee
//   TIMESTANDARD (through the event's TIMESTANDARDREF) -> a qualifying time
// Only the first MEET is read. What has no place is a warning naming it.
Wettkampfdefinition LenexAlsDefinition(const LenexDatei& datei, QList<DsvBefund>& befunde);

// The import of a Lenex invitation: its findings and the mapping's, the folder's
// files and Ausschreibung.lef (the XML unpacked). Throws DateiFehler when unreadable.
Ausschreibungsimport LenexImport(const QString& pfad);
// A meet invitation of either kind: Lenex where LenexDatei::Erkennt says so, else the
// federation's definition.
Ausschreibungsimport LiesAusschreibung(const QString& pfad);
