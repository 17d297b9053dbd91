// The facts a club entry list of format 8 needs beyond the organiser's files, with the guesses.
#include "Aufnahme.h"
#include "data/Satzdatei.h"
#include "data/Wettkampfdaten.h"
#include "data/Wettkampfordner.h"
#include "export/TListenangaben.h"

namespace {
const Aufnahme angaben("listenangaben", [] {
  const Wettkampfordner& demo = Aufnahme::Demo();
  return new TListenangaben(demo.Ordner(), AbschnitteAus(LeseAlleSaetze<TWettkampf>(demo.Pfade().Wettkampf)), true);
});
}  // namespace
