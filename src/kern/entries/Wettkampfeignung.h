#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "kern/data/Saetze.h"

// Which events a swimmer or relay team may enter. Event lists are the records of
// WkTitel.Dat in file order: element i is the event with WkIndex i, element 0 is
// no event and is never looked at.

// The swimmer or team on screen, as far as the events care.
struct Meldender {
  bool Einzelmodus = true;
  int Geschlecht = -1;   // selected sex item: 0 male, 1 female, 2 mixed (teams); -1 none
  QString Jahrgang;      // individual mode: the year field's text
  QString Altersklasse;  // relay mode: the chosen age class
};

// Why event `w` is not offered to `m`, in the order tested: it takes no entries, it
// is of the other mode (a relay for a swimmer, an individual event for a team), it
// asks for another sex, the year is outside its bounds, the team's class does not swim it.
enum class Sperrgrund { Offen, KeineMeldungen, AndereArt, Geschlecht, Jahrgang, Altersklasse };
Sperrgrund Sperre(const TWettkampf& w, const Meldender& m);
// Whether event `w` is offered to `m`.
bool IstMeldbar(const TWettkampf& w, const Meldender& m);

// Whether any event is one for diverse swimmers or teams (D): only then does the
// entry dialog offer that sex.
bool HatDiverseWettkaempfe(const QList<TWettkampf>& wettkaempfe);

// "   0": the slot list item that means no event.
QString KeinWettkampf();
// An event's text in a slot list: its number padded with blanks in front to 4 characters.
QString Slottext(const QString& wkNr);

// The slot list: "   0", then the texts of the events offered to `m`, sorted as text
// (so that "   1", "   2", "  10" follow each other).
QStringList MoeglicheWkNummern(const QList<TWettkampf>& wettkaempfe, const Meldender& m);

// The item of a slot list that the digits typed into it pick: the item numbered so
// ("0": no event), else, unless `genau`, the first event whose number begins with
// them; -1 when none does.
int GetippterWettkampf(const QStringList& liste, const QString& getippt, bool genau = false);

// WkIndex of the first event whose number equals `text`, both trimmed; 0 when none.
int SucheWkNrNum(const QList<TWettkampf>& wettkaempfe, const QString& text);

// Whether two slots name the same event.
bool HatDoppelteMeldung(const TMeldungen& meldungen);

// The age classes of the relay events: each name once, trimmed, in order of first
// appearance; never empty and never the placeholder of sixteen "#".
QStringList StaffelAltersklassen(const QList<TWettkampf>& wettkaempfe);
// The names of `liste` that a team record (20 characters) cannot hold whole.
QStringList ZuLangeAltersklassen(const QStringList& liste);
// The item of `liste` a team's stored age class selects: the equal name (both
// trimmed), or for a stored name of the full 20 characters the single item that
// begins with it; -1 when there is none.
int AltersklassenIndex(const QStringList& liste, const QString& gespeichert);
