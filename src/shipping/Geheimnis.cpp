/*
 * Handles a password so that the buffers it passes through here are overwritten. Geheimnis copies
 * the bytes by pointer and length into memory of its own instead of sharing the source's buffer,
 * so the source can be wiped at once and an object that wipes itself leaves its copies intact.
 */
#include "shipping/Geheimnis.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

void Ueberschreibe(const QByteArray& daten) {
  if (daten.isEmpty()) return;
  // on the shared buffer itself: a detaching write would wipe only a new copy
  explicit_bzero(const_cast<char*>(daten.constData()), size_t(daten.size()));
}

void Ueberschreibe(const QString& text) {
  if (text.isEmpty()) return;
  explicit_bzero(const_cast<QChar*>(text.constData()), size_t(text.size()) * sizeof(QChar));
}

Geheimnis::Geheimnis(const QByteArray& utf8) : m_Daten(utf8.constData(), utf8.size()) {}

Geheimnis Geheimnis::AusText(QString& text) {
  const QByteArray utf8 = text.toUtf8();
  Geheimnis g(utf8);
  Ueberschreibe(utf8);
  Ueberschreibe(text);
  text.clear();
  return g;
}

// Without the test, assigning an object to itself would wipe the bytes before they were copied.
Geheimnis& Geheimnis::operator=(const Geheimnis& g) {
  if (this != &g) {
    Wische();
    m_Daten = QByteArray(g.m_Daten.constData(), g.m_Daten.size());
  }
  return *this;
}

void Geheimnis::Wische() {
  Ueberschreibe(m_Daten);
  m_Daten.clear();
}

Geheimnis LiesGeheimeZeile(int fd) {
  char puffer[1024];
  size_t n = 0;
  char c = 0;
  for (;;) {
    const ssize_t r = read(fd, &c, 1);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0 || c == '\n') break;
    if (n < sizeof puffer) puffer[n++] = c;
  }
  if (n > 0 && puffer[n - 1] == '\r') --n;
  // fromRawData only points into puffer, so the copy the constructor makes has to come before the
  // wipe.
  Geheimnis g(QByteArray::fromRawData(puffer, qsizetype(n)));
  explicit_bzero(puffer, sizeof puffer);
  c = 0;
  return g;
}
