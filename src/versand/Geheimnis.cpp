/*
 * Keeps a password in one shared buffer whose deleter overwrites it before freeing; AusText and
 * LiesGeheimeZeile also overwrite the copies they make on the way there.
 */
#include "versand/Geheimnis.h"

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

Geheimnis::Geheimnis(const QByteArray& utf8) {
  if (utf8.isEmpty()) return;
  // Copies by pointer and length: copying the QByteArray itself would only share the caller's
  // bytes, and the deleter would later wipe those too.
  m_Daten = std::shared_ptr<const QByteArray>(new QByteArray(utf8.constData(), utf8.size()), [](const QByteArray* d) {
    Ueberschreibe(*d);
    delete d;
  });
}

Geheimnis Geheimnis::AusText(QString& text) {
  const QByteArray utf8 = text.toUtf8();
  Geheimnis g(utf8);
  Ueberschreibe(utf8);
  Ueberschreibe(text);
  text.clear();
  return g;
}

const QByteArray& Geheimnis::Bytes() const {
  static const QByteArray leer;
  return m_Daten ? *m_Daten : leer;
}

Geheimnis LiesGeheimeZeile(int fd) {
  char puffer[1024];
  size_t n = 0;
  char c = 0;
  for (;;) {
    const ssize_t r = read(fd, &c, 1);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0 || c == '\n') break;
    // Characters past the 1024th are dropped, but reading goes on to the line end.
    if (n < sizeof puffer) puffer[n++] = c;
  }
  if (n > 0 && puffer[n - 1] == '\r') --n;
  // fromRawData only points at puffer; the constructor copies before the next line overwrites it.
  Geheimnis g(QByteArray::fromRawData(puffer, qsizetype(n)));
  explicit_bzero(puffer, sizeof puffer);
  c = 0;
  return g;
}
