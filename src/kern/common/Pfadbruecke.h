#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A path as the system gave its bytes (a command-line argument, the current
// directory). Qt reads them as UTF-8, so a name that is not valid UTF-8 (made on a
// system with another encoding) has no QString of its own: it is then reached
// through a link of a plain name in a private temporary folder. The link goes
// with this object, never what it points to.
class Pfadbruecke {
 public:
  explicit Pfadbruecke(QByteArray roh);
  ~Pfadbruecke();
  Pfadbruecke(const Pfadbruecke&) = delete;
  Pfadbruecke& operator=(const Pfadbruecke&) = delete;

  // The path to work with, absolute and clean: the given one, or the link; empty
  // when no link could be made.
  const QString& Pfad() const { return m_Pfad; }
  // The path as messages name it: absolute, with U+FFFD for bytes that are not UTF-8.
  const QString& Anzeige() const { return m_Anzeige; }
  bool UeberLink() const { return !m_Link.isEmpty(); }
  const QByteArray& Roh() const { return m_Roh; }

 private:
  QByteArray m_Roh;
  QString m_Pfad, m_Anzeige;
  std::unique_ptr<QTemporaryDir> m_Ordner;
  QByteArray m_Link;
};

// The bytes of the command-line argument that Qt decoded as `text`.
QByteArray Argumentbytes(const QString& text, int argc, char** argv);
// The current directory's bytes.
QByteArray Arbeitsordnerbytes();
