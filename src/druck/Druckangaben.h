#pragma once
#include <QString>

#include "kern/data/Saetze.h"
#include "kern/output/Wettkampfmodell.h"

class Druckkontext;

// What both printed documents show of a club and of the competition, trimmed.

// The logo, the black pen, and the title centred at the top in 110 bold with its
// English and French names beneath in 45; leaves 45 normal, left-aligned.
void DruckeKopftitel(Druckkontext& k, const QString& titel, const QString& englisch, const QString& franzoesisch);

// Name, contact, street (in 50), bold "PLZ Ort" and country at x on the lines `y`,
// each kept left of `rechts`; leaves 45 normal.
void DruckeAnschrift(Druckkontext& k, const TVerein& v, int x, const int (&y)[5], int rechts);
// "Tel.:", "Fax:", "eMail:" at x from y on, `abstand` apart, their values at
// x + 150 kept left of `rechts`.
void DruckeKontakt(Druckkontext& k, const TVerein& v, int x, int y, int abstand, int rechts);

// The federation's name and the club number: "DSV - Bayern [02]   ID: 4711".
QString VerbandUndId(const TVerein& v);

struct Druckveranstaltung {
  QString Bezeichnung;
  QString Zeitraum;  // earliest and latest event date, "dd.mm.yyyy  -  dd.mm.yyyy"
  QString Ort;
  bool ZeitMitStunden = false;  // entry times with hours
};
// From the competition header and the events of `modell`.
Druckveranstaltung DruckveranstaltungVon(const Wettkampfmodell& modell);
