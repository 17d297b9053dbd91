#pragma once
#include <QList>
#include <QString>

#include "kern/dsv/DsvBefund.h"
#include "kern/dsv/Ergebnisliste.h"
#include "kern/lenex/LenexDatei.h"

// The individual results of a Lenex file that are times, in the form the best-time
// store takes: the athletes' RESULTS with an empty status (or EXH) and a time above
// zero, in a swim style a DSV event has (one swimmer; free, back, breast, fly, medley;
// whole stroke, kick, pull, start, turn, glide). The pool is the course of the
// event's session, else the meet's; the year of birth that of the birth date; the
// DSV-ID the license when it is a number.
QList<Einzelergebnis> LenexErgebnisse(const LenexDatei& datei);

// A result file of either kind, told apart by its content: the federation's result
// list (format 7 or 8, plain or packed) or Lenex results (.lef, or zipped .lxf).
class Ergebnisdatei {
 public:
  // Throws DateiFehler when the file cannot be read at all.
  static Ergebnisdatei Lies(const QString& pfad);

  const QList<Einzelergebnis>& Ergebnisse() const { return m_Ergebnisse; }
  const QList<DsvBefund>& Befunde() const { return m_Befunde; }
  bool HatFehler() const { return DsvBefund::HatFehler(m_Befunde); }

 private:
  QList<Einzelergebnis> m_Ergebnisse;
  QList<DsvBefund> m_Befunde;
};
