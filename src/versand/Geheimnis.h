#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

// A password in one buffer that all copies share, overwritten when the last copy
// drops it, so that neither stray copies nor freed memory keep it.
class Geheimnis {
 public:
  Geheimnis() = default;
  // Copies the bytes into a buffer of its own.
  explicit Geheimnis(const QByteArray& utf8);
  // Takes the text and overwrites the characters of `text` in place: the field it
  // came from shares them.
  static Geheimnis AusText(QString& text);

  // Drops this copy; the buffer is overwritten once no other copy holds it.
  void Wische() { m_Daten.reset(); }
  bool isEmpty() const { return !m_Daten || m_Daten->isEmpty(); }
  // Zero-terminated, for libcurl.
  const char* Daten() const { return m_Daten ? m_Daten->constData() : ""; }
  const QByteArray& Bytes() const;

 private:
  std::shared_ptr<const QByteArray> m_Daten;
};

// One line read from `fd` byte by byte (no stdio buffer keeps it), without its line end.
Geheimnis LiesGeheimeZeile(int fd);

// Overwrites the bytes of `daten` and of every copy that shares them.
void Ueberschreibe(const QByteArray& daten);
void Ueberschreibe(const QString& text);
