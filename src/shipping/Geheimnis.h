#pragma once
#include <QByteArray>
#include <QString>

// A password in one buffer of its own, overwritten when it is dropped, so that
// no copy of it stays behind in freed memory.
class Geheimnis {
 public:
  Geheimnis() = default;
  explicit Geheimnis(const QByteArray& utf8);
  // Takes the text and overwrites the characters of `text` in place: the field it
  // came from shares them.
  static Geheimnis AusText(QString& text);
  ~Geheimnis() { Wische(); }
  Geheimnis(const Geheimnis& g) : Geheimnis(g.m_Daten) {}
  Geheimnis& operator=(const Geheimnis& g);

  void Wische();
  bool isEmpty() const { return m_Daten.isEmpty(); }
  // Zero-terminated, for libcurl.
  const char* Daten() const { return m_Daten.constData(); }
  const QByteArray& Bytes() const { return m_Daten; }

 private:
  QByteArray m_Daten;
};

// One line read from `fd` byte by byte (no stdio buffer keeps it), without its line end.
Geheimnis LiesGeheimeZeile(int fd);

// Overwrites the bytes of `daten` and of every copy that shares them.
void Ueberschreibe(const QByteArray& daten);
void Ueberschreibe(const QString& text);
