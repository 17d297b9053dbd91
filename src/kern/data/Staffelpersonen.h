#pragma once
#include <QList>
#include <QString>

#include "kern/data/Saetze.h"

// The swimmers of the relay teams' legs, kept in Staffelpersonen.txt beside the
// entry files. A leg names its team and its swimmer by what the user sees of them
// (number, class and sex; names and year), not by record number, so the sort on
// closing leaves every leg where it was.

// A team as its legs name it.
struct Mannschaft {
  int StaffelNummer = 1;
  QString Altersklasse;
  char Geschlecht = 'M';
  static Mannschaft Von(const TStaffelmeldung& s);
  bool operator==(const Mannschaft&) const = default;
};

// A swimmer as a leg names it; Vorname as the record stores it (with its suffix).
struct Beinschwimmer {
  QString Familienname, Vorname, Jahrgang;
  static Beinschwimmer Von(const TEinzelmeldung& s);
  bool Leer() const { return Familienname.isEmpty(); }
  // One text for names and year, to look the swimmer up by.
  QString Schluessel() const { return Familienname + QLatin1Char('\n') + Vorname + QLatin1Char('\n') + Jahrgang; }
  bool operator==(const Beinschwimmer&) const = default;
};

// One leg: a team's swimmer in an event at a position (1..team size). An empty
// swimmer is a leg whose swimmer was deleted.
struct Staffelperson {
  Mannschaft Team;
  QString WkNr;
  int Position = 1;
  Beinschwimmer Schwimmer;
  bool operator==(const Staffelperson&) const = default;
};

namespace Staffelpersonen {

// The header line naming the fields, as the file's first line holds it.
QString Kopfzeile();

// The legs of the file at `pfad`; a file that is not there holds none. A line that
// is not a leg raises DateiFehler (damaged) naming the file and its line.
QList<Staffelperson> Lese(const QString& pfad);
// Writes `beine` as the whole file, durable once this returns (through `pfad` + ".neu").
void Schreibe(const QString& pfad, const QList<Staffelperson>& beine);

// The rules, each on the list as read; true when it changed anything.
// The legs of `team`, by event and position.
QList<Staffelperson> Von(const QList<Staffelperson>& alle, const Mannschaft& team);
// The legs of `alt` replaced by `neue` (whose team is the saved one).
bool ErsetzeMannschaft(QList<Staffelperson>& alle, const Mannschaft& alt, const QList<Staffelperson>& neue);
// A deleted team: its legs go.
bool EntferneMannschaft(QList<Staffelperson>& alle, const Mannschaft& team);
// A swimmer saved under another name or year: the legs follow.
bool BenenneUm(QList<Staffelperson>& alle, const Beinschwimmer& alt, const Beinschwimmer& neu);
// A deleted swimmer: the legs stay, empty, for the check to name.
bool Leere(QList<Staffelperson>& alle, const Beinschwimmer& schwimmer);

}  // namespace Staffelpersonen
