#pragma once
#include "Testwettkampf.h"

// The club of the entry benchmarks: 2000 swimmers and 200 teams with 20 entries each, 300 events.
inline Testwettkampf Grossverein() {
  Testwettkampf t;
  t.Wettkaempfe = 300;
  t.Schwimmer = 2000;
  t.Staffeln = 200;
  t.MeldungenJeMeldung = 20;
  return t;
}
