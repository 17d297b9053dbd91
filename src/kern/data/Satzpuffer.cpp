/*
 * Turns the fields of a fixed-size record into Qt values and back, each found by its byte offset.
 * Offsets are taken as given, so the caller's layout must keep every field inside the record.
 * SatzLeser refers to the caller's bytes, which must outlive it, while SatzSchreiber fills a
 * zeroed buffer of its own.
 */
#include "kern/data/Satzpuffer.h"

#include "kern/common/Cp1252.h"
#include "kern/data/Real48.h"

SatzBeschaedigt::SatzBeschaedigt(int offset, int laenge, int kapazitaet)
    : std::runtime_error(QStringLiteral("a text at byte %1 claims %2 characters, but its field holds only %3")
                             .arg(offset)
                             .arg(laenge)
                             .arg(kapazitaet)
                             .toStdString()),
      Offset(offset),
      Laenge(laenge),
      Kapazitaet(kapazitaet) {}

QString SatzLeser::Kurzstring(int offset, int kapazitaet) const {
  const int laenge = Byte(offset);
  if (laenge > kapazitaet) throw SatzBeschaedigt(offset, laenge, kapazitaet);
  return Cp1252::ZuUnicode(m_Bytes.mid(offset + 1, laenge));
}

unsigned char SatzLeser::Byte(int offset) const { return static_cast<unsigned char>(m_Bytes.at(offset)); }

qint16 SatzLeser::Int16(int offset) const { return static_cast<qint16>(UInt16(offset)); }

// Low byte first: 0x34 followed by 0x12 gives 0x1234. Int16 takes the same bits as signed, so 0xFF
// 0xFF is -1.
quint16 SatzLeser::UInt16(int offset) const { return static_cast<quint16>(Byte(offset) | (Byte(offset + 1) << 8)); }

double SatzLeser::Real(int offset) const {
  return Real48::Lesen(reinterpret_cast<const unsigned char*>(m_Bytes.constData()) + offset);
}

void SatzSchreiber::Kurzstring(int offset, int kapazitaet, const QString& text) {
  // Cut before converting, so a character behind the capacity cannot raise an error.
  const QByteArray bytes = Cp1252::ZuAnsi(text.left(kapazitaet));
  Byte(offset, static_cast<unsigned char>(bytes.size()));
  // Fills the field to its end, so a shorter text leaves nothing of a longer one.
  for (int i = 0; i < kapazitaet; ++i) m_Bytes[offset + 1 + i] = i < bytes.size() ? bytes.at(i) : '\0';
}

void SatzSchreiber::UInt16(int offset, quint16 wert) {
  Byte(offset, wert & 0xFF);
  Byte(offset + 1, wert >> 8);
}

void SatzSchreiber::Real(int offset, double wert) {
  Real48::Schreiben(wert, reinterpret_cast<unsigned char*>(m_Bytes.data()) + offset);
}
