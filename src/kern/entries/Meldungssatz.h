#pragma once
#include <QString>
#include <array>

#include "kern/data/Saetze.h"

// The entry dialog's working record: what its slots write into it, how it is
// built from the person fields on saving, and when it equals the stored one.
// Slot numbers are 1..20, as on screen.

// The event positions the 20 slot lists show (0 where a list shows "   0").
using Slotwettkaempfe = std::array<int, 20>;

// What the person fields of a swimmer hold.
struct Schwimmerfelder {
  QString Familienname, Vorname, Namenzusatz, Jahrgang, WkPass;
  int Geschlecht = -1;  // selected item: 0 male, any other female
};

// What the person fields of a relay team hold.
struct Staffelfelder {
  int StaffelNummer = 1;
  QString Altersklasse;  // the selected age class; empty when none is selected
  int Geschlecht = -1;   // selected item: 0 male, 1 female, 2 mixed; -1 keeps the record's
};

// Picking an event in slot k: 0 empties the slot (no-time value); another event
// keeps the slot's time.
void SetzeSlotWettkampf(TMeldungen& meldungen, int slot, int wkIndex, bool mitStunden);
// Leaving slot k's time field with a valid Zeittext stores it (ZeitInSatz, 8 characters).
void SetzeSlotZeit(TMeldungen& meldungen, int slot, const QString& zeittext, bool mitStunden);

// The stable slot sort: used slots first by WkIndex, equal ones in their order, empty after.
void SortiereSlots(TMeldungen& meldungen);

// The record to save: Satznummer and every Meldezeit from `arbeitssatz` (times reach
// it only through a valid check), WkIndex from the lists, an empty slot with the
// no-time value, names trimmed and cut to their capacities, the slots sorted.
// An empty year field (it cannot show the template's "????") keeps the record's year.
TEinzelmeldung BaueEinzelsatz(const TEinzelmeldung& arbeitssatz, const Schwimmerfelder& felder,
                              const Slotwettkaempfe& listen, bool mitStunden);
// Likewise for a team. With no age class selected (a loaded one missing from the
// list, or the template's "????") the record keeps its own.
TStaffelmeldung BaueStaffelsatz(const TStaffelmeldung& arbeitssatz, const Staffelfelder& felder,
                                const Slotwettkaempfe& listen, bool mitStunden);

// Equal in everything the user can change (Satznummer aside), exactly, case counting.
bool GleicherInhalt(const TEinzelmeldung& a, const TEinzelmeldung& b);
bool GleicherInhalt(const TStaffelmeldung& a, const TStaffelmeldung& b);

// Same swimmer (names with suffix, year, sex) or same team (number, age class, sex).
bool GleicheIdentitaet(const TEinzelmeldung& a, const TEinzelmeldung& b);
bool GleicheIdentitaet(const TStaffelmeldung& a, const TStaffelmeldung& b);

// Vorname holds suffix, "#" and first name in 25 characters: the first-name field
// takes 25 without a suffix, else 24 minus the suffix's length; the suffix field
// at most 10 and no more than leaves room for the first name typed.
int VornameKapazitaet(const QString& namenzusatz);
int NamenzusatzKapazitaet(const QString& vorname);

// Checking a time field's digits on leaving it.
enum class Zeitbefund { Gueltig, Ungueltig, Unvollstaendig, Luecke };
struct Zeitpruefung {
  Zeitbefund Befund = Zeitbefund::Unvollstaendig;
  QString Zeittext;  // the converted text; empty when digits are missing
  int Stelle = 0;    // Luecke: the first empty place (1-based) with a digit after it
};
// An empty place before a typed digit gives Luecke, missing required digits
// Unvollstaendig, both without the syntax message; otherwise ZiffernZuZeit decides
// (and shows its message when the time is invalid).
Zeitpruefung PruefeZeitziffern(const QString& ziffern, bool mitStunden);
