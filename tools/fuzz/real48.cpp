// The 6-byte real: any 6 bytes read as a finite value that writes back to a value
// reading the same; any double is written or refused, and read back close to itself.
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "Fuzzhilfe.h"
#include "kern/data/Real48.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  if (groesse >= 6) {
    const double wert = Real48::Lesen(daten);
    Fuzz::Verlange(std::isfinite(wert), "six bytes read as a finite value");
    unsigned char zurueck[6];
    Real48::Schreiben(wert, zurueck);
    Fuzz::Verlange(Real48::Lesen(zurueck) == wert, "a value read writes back unchanged");
  }
  if (groesse >= 6 + sizeof(double)) {
    double wert;
    std::memcpy(&wert, daten + 6, sizeof wert);
    unsigned char bytes[6];
    try {
      Real48::Schreiben(wert, bytes);
    } catch (const std::invalid_argument&) {
      Fuzz::Verlange(!std::isfinite(wert), "only infinities and NaN are refused as such");
      return 0;
    } catch (const std::out_of_range&) {
      Fuzz::Verlange(std::fabs(wert) > 1e38, "only huge values are out of range");
      return 0;
    }
    const double gelesen = Real48::Lesen(bytes);
    // 39 fraction bits; values below the smallest exponent become zero
    Fuzz::Verlange(gelesen == 0.0 ? std::fabs(wert) < 1e-38 : std::fabs(gelesen - wert) <= std::fabs(wert) * 0x1p-39,
                   "a written value reads back within half a unit of its last place");
  }
  return 0;
}
