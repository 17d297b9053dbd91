/*
 * Derives the visibility of the command buttons from record counts, with the rule kept apart from
 * the file reading.
 */
#include "kern/app/Schalterregeln.h"

#include "kern/data/Saetze.h"
#include "kern/data/Satzdatei.h"

Schaltersicht SichtAusAnzahlen(qint64 vereine, qint64 einzel, qint64 staffel) {
  // A single record is not enough; two are.
  return {vereine > 1, einzel > 1 || staffel > 1};
}

Schaltersicht LeseSchaltersicht(const Dateipfade& p) {
  return SichtAusAnzahlen(SatzAnzahl<TVerein>(p.Verein), SatzAnzahl<TEinzelmeldung>(p.EMeldung),
                          SatzAnzahl<TStaffelmeldung>(p.SMeldung));
}
