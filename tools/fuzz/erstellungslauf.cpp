// The creation run, without printing, on a fuzzed competition folder: it either makes
// the archive or ends with DateiFehler (or the folder lock's OrdnerBelegt), and what
// the user is then told is never empty. Any other exception escapes and is a finding.
#include <QFileInfo>

#include "Fuzzhilfe.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Ordnersperre.h"
#include "kern/export/Erstellungslauf.h"
#include "kern/export/Versicherungen.h"
#include "kern/output/Wettkampfmodell.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  Wettkampfmodell modell = Wettkampfmodell::Lies(Fuzz::LegeOrdnerAn(daten, groesse));
  Laufparameter p;
  p.Sprache = "DEF"[groesse % 3];
  p.Versicherungen = Versicherungstexte(p.Sprache);
  p.BemerkungenSpeichern = groesse % 2;
  try {
    const Laufergebnis e = FuehreErstellungslaufAus(modell, p);
    Fuzz::Verlange(QFileInfo(e.Archiv).size() > 0, "a run that ends well leaves its archive");
  } catch (const DateiFehler& f) {
    Fuzz::Verlange(!Lauffehlertext(f, p.Sprache).isEmpty(), "a failed run says why");
  } catch (const OrdnerBelegt& f) {
    Fuzz::Verlange(!Lauffehlertext(f, p.Sprache).isEmpty(), "a refused run says why");
  }
  return 0;
}
