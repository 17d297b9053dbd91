/*
 * Converts text between Unicode and Windows-1252, one character per byte in both directions.
 * Zeichen and Code are the two single-character mappings over one shared table; ZuUnicode applies
 * the first, HaengeAnsiAn the second where plain narrowing is not enough. ZuAnsi is HaengeAnsiAn
 * on an empty array.
 */
#include "kern/common/Cp1252.h"

#include <stdexcept>

namespace Cp1252 {
namespace {

// 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t kObereTabelle[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QChar Zeichen(unsigned char code) {
  // Byte 0x80 reads entry 0 and becomes U+20AC. Byte 0x81 finds a 0 and falls through to U+0081.
  if (code >= 0x80 && code <= 0x9F && kObereTabelle[code - 0x80] != 0) return QChar(kObereTabelle[code - 0x80]);
  return QChar(char16_t(code));
}

int Code(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (int i = 0; i < 32; ++i) {
    const char16_t eintrag = kObereTabelle[i];
    // The second condition reverses that fall-through: U+0081 gives 0x81 because entry 1 is 0.
    // U+0080 gives -1, since entry 0 is taken by U+20AC.
    if (eintrag == u || (eintrag == 0 && u == 0x80 + i)) return 0x80 + i;
  }
  return -1;
}

bool Darstellbar(const QString& text) {
  for (QChar c : text)
    if (Code(c) < 0) return false;
  return true;
}

QString ZuUnicode(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* ziel = text.data();
  for (char b : bytes) *ziel++ = Zeichen(static_cast<unsigned char>(b));
  return text;
}

void HaengeAnsiAn(QByteArray& ziel, QStringView text) {
  const qsizetype anfang = ziel.size();
  ziel.resize(anfang + text.size());
  // Fetched after the resize, which may move the buffer.
  char* z = ziel.data() + anfang;
  // ASCII and U+00A0..U+00FF are their own codes: a plain narrowing pass without
  // branches, and a second pass only for a text that holds anything else.
  const char16_t* q = text.utf16();
  bool andere = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The cast makes the subtraction wrap, so one comparison covers 0x80 to 0x9F: 0x85 gives 5 and
    // is caught, while 0x41 gives 0xFFC1 and is not.
    andere |= char16_t(q[i] - 0x80) < 0x20 || q[i] > 0xFF;
    z[i] = static_cast<char>(q[i]);
  }
  if (!andere) return;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int code = Code(text[i]);
    if (code < 0) {
      // Takes back the whole appended part, including what the first pass wrote, before the
      // exception leaves.
      ziel.resize(anfang);
      throw std::invalid_argument(QStringLiteral("Windows-1252 cannot hold the character \"%1\" (U+%2)")
                                      .arg(text[i])
                                      .arg(text[i].unicode(), 4, 16, QLatin1Char('0'))
                                      .toStdString());
    }
    z[i] = static_cast<char>(code);
  }
}

QByteArray ZuAnsi(const QString& text) {
  QByteArray bytes;
  HaengeAnsiAn(bytes, text);
  return bytes;
}

}  // namespace Cp1252
