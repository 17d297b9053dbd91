#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include "kern/data/Wettkampftitel.h"
#include "kern/dsv/DsvListe.h"

// The individual results of a meet's result list ("Wettkampfergebnisliste", format
// 7 or 8) that are times: a result with a reason of non-scoring (disqualified,
// withdrawn, not started, given up) or without a time is none. A swim that the list
// names under several classes (WERTUNG) is one result.
struct Einzelergebnis {
  QString Familienname, Vorname;  // "Nachname, Vorname" split at the first comma
  quint32 DsvId = 0;              // 0 unknown
  int Jahrgang = 0;
  QChar Geschlecht;
  QString Verein;
  int Vereinsnummer = 0;  // 0 outside the federation or unknown
  Strecke Lauf;           // distance, stroke and form (Starter 1)
  QString Bahn;           // the pool length as VERANSTALTUNG writes it: 25, 50, 16, 20, 33, FW, X
  QDate Datum;            // the date of the event's section
  QString Veranstaltung, Ort;
  int Wettkampf = 0;
  QChar Art;  // the round: V Z F E …
  qint64 Hundertstel = 0;
};

// The results of `liste`; a list of another kind or without VERANSTALTUNG becomes an
// error of `liste` and gives none. A result line that cannot be read is a warning.
QList<Einzelergebnis> LeseErgebnisse(DsvListe& liste);
