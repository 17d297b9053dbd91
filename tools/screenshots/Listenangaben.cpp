// The facts a club entry list of format 8 needs beyond the organiser's files, with the guesses.
#include "Aufnahme.h"
#include "data/Programmzustand.h"
#include "data/Satzdatei.h"
#include "data/Wettkampfdaten.h"
#include "export/TListenangaben.h"

namespace {
const Aufnahme angaben("listenangaben", [] {
  return new TListenangaben(Programm::Programmordner, AbschnitteAus(LeseAlleSaetze<TWettkampf>(Programm::Pfade.Wettkampf)),
                            true);
});
}  // namespace
