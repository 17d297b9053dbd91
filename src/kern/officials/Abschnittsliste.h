#pragma once
#include <QList>
#include <QString>
#include "kern/data/Saetze.h"

// The sections of the competition as the officials dialog lists them.

struct Abschnitt {
  int Nummer = 0;
  QString Datum;
};

// Events 1.. of WkTitel.Dat in file order; an event opens a section when its number
// is greater than every number before it, so each section is listed once as long
// as the events come in ascending section order.
QList<Abschnitt> LeseAbschnitte(const QString& wettkampfPfad);
// The same of the events read (record 0 included, and left out).
QList<Abschnitt> AbschnitteDerWettkaempfe(const QList<TWettkampf>& wettkaempfe);

// "Abschnitt 3" + tab + "am   17.05.2027", in the current language.
QString AbschnittsZeile(const Abschnitt& a);

// "2 von 3" over "Abschnitt(en) ausgewählt", in the current language.
QString ZahlEinsaetzeText(int ausgewaehlt, int zeilen);

// The tab stop of the section list in dialog units for the scaling factor
// zaehler / nenner: round(f * 65 * zaehler / nenner) + 1 with f = 1.5 - zaehler / 1280.
int AbschnittsTabstopp(int zaehler, int nenner);
