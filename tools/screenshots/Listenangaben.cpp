// The facts a club entry list of format 8 needs beyond the organiser's files, with the guesses.
#include "Aufnahme.h"
#include "fenster/export/TListenangaben.h"
#include "kern/output/Wettkampfmodell.h"

namespace {
const Aufnahme angaben("listenangaben", [] {
  const Wettkampfmodell modell = Wettkampfmodell::Lies(Aufnahme::Demo());
  return new TListenangaben(modell.Ordner(), modell.Grundlage(), modell.Grundlage().Abschnitte(modell.Wettkaempfe()),
                            true);
});
}  // namespace
