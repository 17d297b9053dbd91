#pragma once
#include "Testwettkampf.h"

// The club of the entry benchmarks: 2000 swimmers (or `schwimmer`, up to the file maximum)
// and 200 teams with 20 entries each, 300 events.
inline Testwettkampf Grossverein(int schwimmer = 2000) {
  Testwettkampf t;
  t.Wettkaempfe = 300;
  t.Schwimmer = schwimmer;
  t.Staffeln = 200;
  t.MeldungenJeMeldung = 20;
  return t;
}
