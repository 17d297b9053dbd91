#pragma once

// The 6-byte real of the fee file: byte 0 exponent (bias 129, 0 means zero),
// bytes 1..5 a 39-bit fraction little-endian, bit 7 of byte 5 the sign.
namespace Real48 {

double Lesen(const unsigned char* bytes);
// Rounds to the nearest value the format holds; 0 and values too small become zero.
void Schreiben(double wert, unsigned char* bytes);

}  // namespace Real48
