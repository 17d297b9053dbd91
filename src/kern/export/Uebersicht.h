#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "kern/data/Saetze.h"
#include "kern/output/Wettkampfmodell.h"

// The entries by event, as a coach checks them before the club sends: every event
// in the order of WkTitel.Dat with its swimmers or teams, fastest first, entries
// without a time last.

struct Startmeldung {
  QString Name;      // "Muster, Erika (1995)" or "Mannschaft 1, Jugend A, männlich"
  QString Zeittext;  // as the user sees it; the no-time text when none was given
  bool OhneZeit = false;
  QStringList Beine;  // a team's legs in the event: "1. Adler, Anton (1995)", ...
};

struct WettkampfMeldungen {
  int WkIndex = 0;
  TWettkampf Wettkampf;
  QList<Startmeldung> Meldungen;
};

struct AbschnittsZahl {
  int Abschnitt = 0;
  int Meldungen = 0;
};

struct Uebersicht {
  QList<WettkampfMeldungen> Wettkaempfe;
  QList<AbschnittsZahl> Abschnitte;  // in order of first appearance
};

// From the competition `modell`; a file it could not read raises its DateiFehler.
// `sprache` words the team names.
Uebersicht ErstelleUebersicht(const Wettkampfmodell& modell, char sprache);

// The overview as an HTML page for the screen, the printer and PDF.
QString UebersichtAlsHtml(const Uebersicht& u, const QString& titel, char sprache);
