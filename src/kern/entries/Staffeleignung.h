#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "kern/data/Saetze.h"
#include "kern/data/Staffelpersonen.h"

// Which of the club's swimmers may swim a leg of a relay team, and what is wrong
// with the legs a team has. Shared by the relay dialog's choice and the check.

// The swimmers per team of an event: from its title ("4x50 m" gives 4).
int Teamgroesse(const TWettkampf& w);
// The year the ages of a masters team are counted in: the event's date, else this year.
int Wertungsjahr(const TWettkampf& w);

// A masters class ("120+", "AK 160+"): the least sum of ages and the greatest, the
// next class of the meet (`klassen`) less one; none for any other class.
struct Alterssumme {
  int Von = 0, Bis = 0;  // Bis 0: no upper bound
  bool Gilt = false;
};
Alterssumme AlterssummeDer(const QString& altersklasse, const QStringList& klassen);

// What a team, an event and the meet's classes ask of a leg's swimmer.
struct Staffelrahmen {
  Mannschaft Team;
  TWettkampf Wettkampf;
  QStringList Klassen;
  // A mixed team: the most swimmers of one sex (the meet's rule; by default half the team).
  int HoechstensJeGeschlecht() const { return (Teamgroesse(Wettkampf) + 1) / 2; }
};

// The faults of one team's legs in one event; `legs` by position, an empty swimmer
// for a leg without one, each found among `schwimmer` (the live records) or not.
enum class Beinfehler {
  Keiner,
  Geloescht,                // a leg's swimmer is no longer among the swimmers
  Unpassend,                // sex or years do not fit
  ZuVieleEinesGeschlechts,  // a mixed team beyond the rule
  Doppelt,                  // the same swimmer on two legs
  Alterssumme,              // the sum of ages outside a masters class (all legs filled)
};
struct Beinbefund {
  Beinfehler Fehler = Beinfehler::Keiner;
  int Position = 0;
  Beinschwimmer Schwimmer;
};
QList<Beinbefund> PruefeBeine(const Staffelrahmen& rahmen, const QList<Beinschwimmer>& beine,
                              const QList<TEinzelmeldung>& schwimmer);

// The swimmers of `alle` that may take leg `position` (1..) beside the other legs
// of `beine` (empty ones allowed): sex, years, masters sum, not twice; in the
// order of `alle`.
QList<TEinzelmeldung> Kandidaten(const Staffelrahmen& rahmen, const QList<Beinschwimmer>& beine, int position,
                                 const QList<TEinzelmeldung>& alle);

// One event of a team in the relay dialog's choice of legs: the swimmers by
// position, Teamgroesse of them, an empty one for a leg without a swimmer.
struct Beinwahl {
  QString Titel;  // the event's line as the slot lists show it
  Staffelrahmen Rahmen;
  QList<Beinschwimmer> Beine;
};
