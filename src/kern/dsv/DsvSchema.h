#pragma once
#include <QList>
#include <QString>

#include "kern/dsv/DsvListe.h"

// What the federation's tables say about each element of one list kind: how often
// it occurs, and per attribute its type, whether it is required and which values
// it takes. A list checked against it gets a finding for every departure.
namespace DsvSchema {

enum class Typ { ZK, Zeichen, Zahl, Zeit, Datum, Uhrzeit, Betrag, JGAK };

// Attribute flags.
inline constexpr int Pflicht = 1;  // must have a value
inline constexpr int Streng = 2;   // a fault here is an error, not a warning: the import needs it
inline constexpr int Ab8 = 4;      // format 8 only

struct Attribut {
  const char* Name;
  Typ Art;
  int Merkmale = 0;
  // The values it takes, blank-separated, compared without regard to case; a value
  // followed by ":8" belongs to format 8. Null: any value of its type.
  const char* Werte = nullptr;
};

struct Element {
  const char* Name;
  int Min, Max;  // Max -1: any number
  int AbFormat;  // 7, or 8 for an element format 8 brought
  QList<Attribut> Attribute;
};

// Adds the findings to `liste`.
void Pruefe(DsvListe& liste, const QList<Element>& schema);

// The value checks on their own, for the readers built on a schema.
bool PasstZuTyp(const QString& wert, Typ typ);
// "5,50" in cents; -1 when it is no amount.
qint64 Cent(const QString& betrag);

}  // namespace DsvSchema
