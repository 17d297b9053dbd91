/*
 * Converts between double and the 6-byte real with plain arithmetic, so the result does not depend
 * on the machine's byte order.
 */
#include "kern/data/Real48.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace Real48 {

double Lesen(const unsigned char* b) {
  if (b[0] == 0) return 0.0;
  std::uint64_t bruch = 0;
  for (int i = 5; i >= 1; --i) bruch = (bruch << 8) | b[i];
  // Bit 39 is the sign, which came in with byte 5.
  bruch &= (std::uint64_t{1} << 39) - 1;
  const double mantisse = 1.0 + std::ldexp(static_cast<double>(bruch), -39);
  const double wert = std::ldexp(mantisse, int(b[0]) - 129);
  return (b[5] & 0x80) ? -wert : wert;
}

void Schreiben(double wert, unsigned char* b) {
  for (int i = 0; i < 6; ++i) b[i] = 0;
  if (!std::isfinite(wert)) throw std::invalid_argument("a 6-byte real holds finite values only");
  if (wert == 0.0) return;
  const bool negativ = wert < 0;
  int exponent = 0;
  double mantisse = std::frexp(std::fabs(wert), &exponent);  // in [0.5, 1)
  // value = (2 * mantisse) * 2^(exponent - 1), 2 * mantisse in [1, 2)
  auto bruch = static_cast<std::uint64_t>(std::llround(std::ldexp(2 * mantisse - 1.0, 39)));
  // A fraction rounded up to 2^39 means a mantissa of 2.0, stored as 1.0 with the next exponent.
  if (bruch >> 39) {  // rounding carried into the next power of two
    bruch = 0;
    ++exponent;
  }
  // For -2.5, frexp gives 0.625 and 2, so e is 130; the fraction 0.25 becomes 2^37 and byte 5 is
  // 0x20, or 0xA0 with the sign.
  const int e = exponent - 1 + 129;
  if (e <= 0) return;
  if (e > 255) throw std::out_of_range("value too large for a 6-byte real");
  b[0] = static_cast<unsigned char>(e);
  for (int i = 1; i <= 5; ++i) {
    b[i] = static_cast<unsigned char>(bruch & 0xFF);
    bruch >>= 8;
  }
  if (negativ) b[5] |= 0x80;
}

}  // namespace Real48
