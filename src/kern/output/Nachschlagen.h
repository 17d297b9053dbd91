#pragma once
#include <QList>
#include <QString>

#include "kern/data/DateiFehler.h"
#include "kern/data/Satzbestand.h"

// Record `index` of a file read whole; an index the file does not have is a
// read failure of that file, as if it had been read record by record.
template <class T>
const T& SatzAn(const QList<T>& saetze, qint64 index, const QString& pfad) {
  if (index >= 0 && index < saetze.size()) return saetze.at(index);
  throw SatzFehlt(pfad, index, saetze.size());
}

// An entry names its event by the position in WkTitel.Dat, which holds `anzahl`
// records with record 0. A position beyond the events is the fault of the entry
// file `meldepfad` and its record `satz`, not of the event or fee file.
inline void PruefeWettkampfIndex(qint64 wkIndex, qint64 anzahl, const QString& meldepfad, qint64 satz) {
  if (wkIndex >= 1 && wkIndex < anzahl) return;
  throw DateiFehler(meldepfad, DateiFehler::Operation::Beschaedigt,
                    DateiFehler::Grundtext::Aus(
                        "Satz %1 nennt den Wettkampf an Stelle %2, es gibt aber nur %3 Wettkämpfe.",
                        "Record %1 names the event at position %2, but there are only %3 events.",
                        "L'enregistrement %1 désigne l'épreuve à la position %2, mais il n'y a que %3 épreuves.", satz,
                        wkIndex, qMax<qint64>(anzahl - 1, 0)));
}
