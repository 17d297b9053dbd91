#pragma once
#include <QByteArray>
#include <QString>
#include <stdexcept>

// A record that cannot be what its layout says (a length byte above the capacity).
// The file layer turns it into a DateiFehler naming the file.
struct SatzBeschaedigt : std::runtime_error {
  SatzBeschaedigt(int offset, int laenge, int kapazitaet);
  int Offset, Laenge, Kapazitaet;
};

// Reads the fields of one fixed-size record.
class SatzLeser {
 public:
  explicit SatzLeser(const QByteArray& bytes) : m_Bytes(bytes) {}
  // Short string of at most `kapazitaet` characters: length byte at `offset`.
  QString Kurzstring(int offset, int kapazitaet) const;
  unsigned char Byte(int offset) const;
  bool Bool(int offset) const { return Byte(offset) != 0; }
  char Zeichen(int offset) const { return static_cast<char>(Byte(offset)); }
  qint16 Int16(int offset) const;
  quint16 UInt16(int offset) const;
  double Real(int offset) const;

 private:
  const QByteArray& m_Bytes;
};

// Writes the fields of one record; unwritten bytes and bytes behind a length stay 0.
class SatzSchreiber {
 public:
  explicit SatzSchreiber(int groesse) : m_Bytes(groesse, '\0') {}
  // Cuts to the capacity; throws std::invalid_argument for characters 1252 cannot hold.
  void Kurzstring(int offset, int kapazitaet, const QString& text);
  void Byte(int offset, unsigned char wert) { m_Bytes[offset] = static_cast<char>(wert); }
  void Bool(int offset, bool wert) { Byte(offset, wert ? 1 : 0); }
  void Zeichen(int offset, char wert) { m_Bytes[offset] = wert; }
  void Int16(int offset, qint16 wert) { UInt16(offset, static_cast<quint16>(wert)); }
  void UInt16(int offset, quint16 wert);
  void Real(int offset, double wert);
  const QByteArray& Bytes() const { return m_Bytes; }

 private:
  QByteArray m_Bytes;
};
