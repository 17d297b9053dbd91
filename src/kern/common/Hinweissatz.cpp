/*
 * Maps the button pressed in a message dialog to its modal result.
 */
#include "kern/common/Hinweissatz.h"

int ErgebnisVon(int knopf) {
  switch (knopf) {
    case KnopfOK: return ErgebnisOK;
    case KnopfAbbruch: return ErgebnisAbbruch;
    case KnopfJa: return ErgebnisJa;
    case KnopfNein: return ErgebnisNein;
    // Closing counts as KnopfAbbruch, so callers cannot tell the two apart by the result.
    case KnopfSchliessen: return ErgebnisAbbruch;
    case KnopfAbbrechen: return ErgebnisAbbrechen;
    case KnopfWiederholen: return ErgebnisWiederholen;
    case KnopfIgnorieren: return ErgebnisIgnorieren;
    case KnopfAlle: return ErgebnisAlle;
    default: return 0;
  }
}
