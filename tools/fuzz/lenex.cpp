// libFuzzer target: any bytes through the Lenex reader, plain or zipped. Nothing may
// crash, hang or read out of bounds; what it keeps must hold its own promises: the
// findings capped and worded in every language, each meet's event ids set and unique,
// a result that counts as a time above zero.
// Seeds: the Lenex samples beside the project and a small invitation (saat.py).
#include <QSet>
#include <cstddef>
#include <cstdint>

#include "Fuzzhilfe.h"
#include "kern/lenex/LenexDatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const LenexDatei d = LenexDatei::AusBytes(Fuzz::Bytes(daten, groesse));
  Fuzz::Verlange(d.Befunde().size() <= DsvBefund::MaxBefunde + 1, "the findings are capped");
  for (const DsvBefund& b : d.Befunde())
    Fuzz::Verlange(b.Zeile >= 0 && !b.Text('D').isEmpty() && !b.Text('E').isEmpty() && !b.Text('F').isEmpty(),
                   "a finding has a line and a text in each language");
  for (const LenexVeranstaltung& m : d.Veranstaltungen()) {
    QSet<int> ids;
    for (const LenexAbschnitt& s : m.Abschnitte) {
      Fuzz::Verlange(s.Nummer > 0, "a session kept has a number");
      for (const LenexWettkampf& e : s.Wettkaempfe) {
        Fuzz::Verlange(e.EventId > 0 && !ids.contains(e.EventId), "an event kept has an id of its own");
        Fuzz::Verlange(e.Art.Staffelanzahl >= 1 && e.Art.Strecke >= 0,
                       "a swim style has swimmers and no negative distance");
        ids.insert(e.EventId);
      }
    }
    for (const LenexVerein& c : m.Vereine)
      for (const LenexAthlet& a : c.Athleten)
        for (const LenexErgebnis& r : a.Ergebnisse) {
          Fuzz::Verlange(r.EventId > 0, "a result kept names an event");
          Fuzz::Verlange(!r.IstZeit() || r.Hundertstel > 0, "a time is above zero");
        }
  }
  return 0;
}
