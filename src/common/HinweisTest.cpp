/*
 * Records messages and answers them from a queue, all in one static state that outlives the single
 * test, so tests sharing a process must call Leeren between them.
 */
#include "common/Hinweis.h"

namespace HinweisTest {
namespace {

struct Zustand {
  bool aktiv = false;
  QList<int> antworten;
  QList<Meldung> verlauf;
};

Zustand& Z() {
  static Zustand z;
  return z;
}

}  // namespace

void Aktivieren() { Z().aktiv = true; }
void Antworten(const QList<int>& ergebnisse) { Z().antworten.append(ergebnisse); }
const QList<Meldung>& Verlauf() { return Z().verlauf; }
// The active flag stays as it is.
void Leeren() {
  Z().antworten.clear();
  Z().verlauf.clear();
}
bool Aktiv() { return Z().aktiv; }

int ErgebnisVon(int knopf) {
  switch (knopf) {
    case KnopfOK: return ErgebnisOK;
    case KnopfAbbruch: return ErgebnisAbbruch;
    case KnopfJa: return ErgebnisJa;
    case KnopfNein: return ErgebnisNein;
    case KnopfSchliessen: return ErgebnisAbbruch;
    case KnopfAbbrechen: return ErgebnisAbbrechen;
    case KnopfWiederholen: return ErgebnisWiederholen;
    case KnopfIgnorieren: return ErgebnisIgnorieren;
    case KnopfAlle: return ErgebnisAlle;
    default: return 0;
  }
}

int Beantworte(const Meldung& m) {
  Z().verlauf.append(m);
  if (!Z().antworten.isEmpty()) return Z().antworten.takeFirst();
  // The default is a position counted from 1, not a button kind: 2 picks knoepfe[1], and 0 is
  // raised to 1 and picks knoepfe[0].
  const int vorgabe = m.anzahl == 1 ? 1 : m.vorgabe;
  return ErgebnisVon(m.knoepfe[qBound(1, vorgabe, 3) - 1]);
}

}  // namespace HinweisTest
