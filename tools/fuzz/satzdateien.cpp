// The record readers of every data file: the first byte picks the file, the rest is
// its content. A file is either read whole or refused with DateiFehler; every record
// read writes back to bytes that read as the same record.
#include "Fuzzhilfe.h"
#include "kern/data/Bemerkungen.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Saetze.h"
#include "kern/data/Satzdatei.h"

namespace {

template <class T>
void Pruefe(const QString& pfad) {
  try {
    for (const T& satz : LeseAlleSaetze<T>(pfad)) {
      const QByteArray bytes = satz.zuBytes();
      Fuzz::Verlange(bytes.size() == T::Groesse, "a record writes its own size");
      Fuzz::Verlange(T::ausBytes(bytes).zuBytes() == bytes, "a record read back writes the same bytes");
    }
  } catch (const DateiFehler&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse < 1) return 0;
  const QString pfad = Fuzz::LeererOrdner() + QStringLiteral("/Datei.Dat");
  Fuzz::SchreibeDatei(pfad, Fuzz::Bytes(daten + 1, groesse - 1));
  switch (daten[0] % 8) {
    case 0: Pruefe<TVeranstaltung>(pfad); break;
    case 1: Pruefe<TWettkampf>(pfad); break;
    case 2: Pruefe<TMeldegeld>(pfad); break;
    case 3: Pruefe<TVerein>(pfad); break;
    case 4: Pruefe<TEinzelmeldung>(pfad); break;
    case 5: Pruefe<TStaffelmeldung>(pfad); break;
    case 6: Pruefe<TKampfrichter>(pfad); break;
    default:
      try {
        const QStringList zeilen = Bemerkungen::Lese(pfad);
        Bemerkungen::Schreibe(pfad, zeilen);
        Fuzz::Verlange(Bemerkungen::Lese(pfad) == zeilen, "remarks read back are the remarks written");
      } catch (const DateiFehler&) {
      }
  }
  return 0;
}
