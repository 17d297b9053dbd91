// The check before sending on a fuzzed competition folder: it never fails, whatever
// the files hold; every finding names its file and says what is wrong.
#include "Fuzzhilfe.h"
#include "kern/export/Pruefung.h"
#include "kern/output/Wettkampfmodell.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const QString ordner = Fuzz::LegeOrdnerAn(daten, groesse);
  const char sprache = "DEF"[groesse % 3];
  const QList<Befund> befunde = PruefeWettkampf(Wettkampfmodell::Lies(ordner), sprache);
  for (const Befund& b : befunde) {
    Fuzz::Verlange(!b.Datei.isEmpty(), "a finding names its file");
    Fuzz::Verlange(!b.Text.isEmpty(), "a finding says what is wrong");
    Fuzz::Verlange(!Befundzeile(b, sprache).isEmpty(), "a finding has its line");
  }
  Pruefzusammenfassung(befunde, sprache);
  BefundeAlsHtml(befunde, QStringLiteral("Prüfung"), sprache);
  return 0;
}
