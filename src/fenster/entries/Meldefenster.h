#pragma once
#include <QString>
#include <QStringList>

#include "kern/common/Hinweissatz.h"
#include "kern/data/Saetze.h"
#include "kern/entries/Meldungssatz.h"
#include "kern/entries/Staffeleignung.h"

class Wettkampfordner;

// The person fields of both modes; the sex is every mode's.
enum class Personenfeld { Familienname, Vorname, Namenzusatz, Jahrgang, WkPass, StaffelNummer, Altersklasse };

// What the entry dialog lets its mode object do: read and fill the person fields
// as values, reach the working records, limit the slots, offer the relay age
// classes and tell the user. The mode never sees a widget.
class Meldefenster {
 public:
  virtual const Wettkampfordner& Ordner() const = 0;
  virtual void Melde(const QString& text, Hinweisart art) = 0;
  // Slots 1..anzahl shown (0: all 20).
  virtual void ErlaubeMeldezahl(int anzahl) = 0;

  // The working records: as loaded, and what the next save compares with.
  virtual TEinzelmeldung& Schwimmersatz() = 0;
  virtual TStaffelmeldung& Mannschaftssatz() = 0;

  // A swimmer's fields (the sex: the selected item, -1 none).
  virtual Schwimmerfelder Schwimmerangaben() const = 0;
  virtual void ZeigeSchwimmer(const Schwimmerfelder& felder) = 0;
  // A team's fields; ZeigeMannschaft selects the item a stored age class selects.
  virtual Staffelfelder Mannschaftsangaben() const = 0;
  virtual void ZeigeMannschaft(const Staffelfelder& felder) = 0;
  // The age classes the team's list offers.
  virtual void SetzeAltersklassen(const QStringList& klassen) = 0;
  // Lets the user choose the swimmers of the legs in `wahl` from `schwimmer` (the
  // live records); false when the choice was cancelled (`wahl` then unchanged).
  virtual bool WaehleBeine(QList<Beinwahl>& wahl, const QList<TEinzelmeldung>& schwimmer) = 0;

 protected:
  ~Meldefenster() = default;
};
