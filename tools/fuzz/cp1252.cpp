// The Windows-1252 conversion: every byte string survives the way to Unicode and
// back; a Unicode text is either written whole or refused naming a character, and
// what is written reads back as the text.
#include <stdexcept>

#include "Fuzzhilfe.h"
#include "kern/common/Cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const QByteArray bytes = Fuzz::Bytes(daten, groesse);
  const QString text = Cp1252::ZuUnicode(bytes);
  Fuzz::Verlange(text.size() == bytes.size(), "one character per byte");
  Fuzz::Verlange(Cp1252::Darstellbar(text), "a text read from bytes is representable");
  Fuzz::Verlange(Cp1252::ZuAnsi(text) == bytes, "bytes survive the round trip");

  // the same bytes as UTF-16 code units: any text at all, lone surrogates too
  const QString beliebig(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
  const bool darstellbar = Cp1252::Darstellbar(beliebig);
  QByteArray angehaengt("vorher");
  try {
    const QByteArray ansi = Cp1252::ZuAnsi(beliebig);
    Fuzz::Verlange(darstellbar, "only representable texts are written");
    Fuzz::Verlange(Cp1252::ZuUnicode(ansi) == beliebig, "a written text reads back unchanged");
    Cp1252::HaengeAnsiAn(angehaengt, beliebig);
    Fuzz::Verlange(angehaengt == "vorher" + ansi, "appending adds the same bytes");
  } catch (const std::invalid_argument&) {
    Fuzz::Verlange(!darstellbar, "only texts that are not representable are refused");
    try {
      Cp1252::HaengeAnsiAn(angehaengt, beliebig);
      Fuzz::Verlange(false, "appending refuses the same text");
    } catch (const std::invalid_argument&) {
      Fuzz::Verlange(angehaengt == "vorher", "a refused append leaves the target as it was");
    }
  }
  for (const QChar c : beliebig) {
    const int code = Cp1252::Code(c);
    Fuzz::Verlange(code == -1 || (code >= 0 && code <= 255 && Cp1252::Zeichen(uchar(code)) == c),
                   "a character's code maps back to it");
  }
  return 0;
}
