#pragma once
#include <QString>

#include "data/Saetze.h"

// What both printed documents show of a club and of the competition, trimmed.

// The federation's name and the club number: "DSV - Bayern [02]   ID: 4711".
QString VerbandUndId(const TVerein& v);

struct Druckveranstaltung {
  QString Bezeichnung;
  QString Zeitraum;  // earliest and latest event date, "dd.mm.yyyy  -  dd.mm.yyyy"
  QString Ort;
  bool ZeitMitStunden = false;  // entry times with hours
};
// From the competition header and the event file of Programm::Pfade.
Druckveranstaltung LeseDruckveranstaltung();
