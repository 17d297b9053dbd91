#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/types.h>

// Where the writers put each document once it is complete: into the archive
// (Ziparchiv), or as a loose file into a folder.
class Dokumentablage {
 public:
  virtual ~Dokumentablage() = default;
  // `name` is the document's final file name, `inhalt` its bytes.
  virtual void Lege(const QString& name, QByteArray inhalt) = 0;
  // A document announced now and made later: its place is the one of its
  // announcement, `mache` makes its bytes and `pruefe` (may be empty) checks them,
  // both maybe on another thread while the next documents are made, and whatever
  // they need lives until the place is written. What they raise ends the run as
  // if raised here; the document then goes nowhere. Here both run at once.
  using Macher = std::function<QByteArray()>;
  using Pruefer = std::function<void(const QByteArray&)>;
  virtual void Kuendige(const QString& name, Macher mache, Pruefer pruefe = {});
};

// The one document a writer hands over, kept in memory: what a document announced
// for later is made into.
class Einzelablage : public Dokumentablage {
 public:
  void Lege(const QString&, QByteArray inhalt) override { m_Inhalt = std::move(inhalt); }
  QByteArray Nimm() { return std::move(m_Inhalt); }

 private:
  QByteArray m_Inhalt;
};

// A file written under a temporary name beside its final one (name + ".XXXXXX") and
// given the final name only when complete, replacing a file of that name. Given up
// before (a failure, an exception), it removes its temporary file, so that a full
// disk keeps no part of it. Every failure is a DateiFehler naming the final path.
class Ersatzdatei {
 public:
  explicit Ersatzdatei(QString pfad);
  ~Ersatzdatei();
  Ersatzdatei(const Ersatzdatei&) = delete;
  Ersatzdatei& operator=(const Ersatzdatei&) = delete;

  void Schreibe(const char* daten, qsizetype laenge);
  void Schreibe(const QByteArray& daten) { Schreibe(daten.constData(), daten.size()); }
  // Writes over bytes already written, from `stelle` on.
  void SchreibeAn(quint64 stelle, const char* daten, qsizetype laenge);
  // Gives the file its name. With `sichern` its bytes are on the disk before the
  // rename and the folder's entry after it, so that a power cut leaves the old
  // file or the whole new one.
  void Uebernimm(bool sichern);
  const QString& Pfad() const { return m_Pfad; }

 private:
  void GibAuf();
  // At `stelle`, or at the end where it is negative.
  void SchreibeAb(off_t stelle, const char* daten, qsizetype laenge);
  QString m_Pfad;
  QByteArray m_Temp;  // the temporary file's path, encoded
  int m_Fd = -1;
};

// The final name of which `name` is the temporary name, or an empty string when it is none.
QString Ersatzziel(const QString& name);

// Puts the entries of the folder `ordner` on the disk: a file just renamed or a
// folder just made in it. DateiFehler naming `datei` when the disk refuses.
void SichereOrdner(const QString& ordner, const QString& datei);

// Each document as a file of its name in `ordner`, without waiting for the disk:
// the documents that stay when the archive could not be made.
class Ordnerablage : public Dokumentablage {
 public:
  explicit Ordnerablage(QString ordner) : m_Ordner(std::move(ordner)) {}
  void Lege(const QString& name, QByteArray inhalt) override;

 private:
  QString m_Ordner;
};
