#pragma once
#include <QByteArray>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <deque>
#include <future>
#include <memory>

#include "kern/data/DateiFehler.h"
#include "kern/output/Dokumentablage.h"

class Ersatzdatei;

// The archive could not be written; no part of it is left.
class ArchivFehler : public DateiFehler {
 public:
  using DateiFehler::DateiFehler;
};

// A standard zip archive made at `archiv` from the documents handed to it, in that
// order: bare names, deflate at level 6, the already packed kinds .ZIP .LZH .ARC .ARJ
// .ZOO stored as they are. The documents are deflated on several threads while the
// next ones are made, and only their packed bytes wait for the file; minizip lays
// them out as they come, already packed. A document announced (Kuendige) is made
// there too, and keeps its place. The archive is written as `archiv` +
// ".XXXXXX"; Schliesse puts it on the disk, gives it its name (replacing an archive
// of that name) and puts the folder's entry on the disk too. Given up before, nothing
// of it remains and an earlier archive stays. Every failure, a document that could
// not be packed too, is an ArchivFehler naming the archive.
class Ziparchiv : public Dokumentablage {
 public:
  explicit Ziparchiv(QString archiv);
  ~Ziparchiv() override;
  void Lege(const QString& name, QByteArray inhalt) override;
  // Made and checked on the packing threads; the entry is written once both are done.
  void Kuendige(const QString& name, Macher mache, Pruefer pruefe = {}) override;
  // Writes every document announced so far; raises what making or checking one
  // raised, after which the archive is given up.
  void Warte() { SchreibeFertige(true); }
  void Schliesse();

  struct Packstueck;

 private:
  class Strom;  // minizip's file functions
  // Writes the packed documents at the front; with `warten` all of them.
  void SchreibeFertige(bool warten);
  void Schreibe(const Packstueck& p);
  void Reihe(const QString& name, Macher mache, Pruefer pruefe, qint64 groesse);
  // After a call of minizip: its failure as the stream's error, or as its own.
  void Pruefe(int ergebnis);
  // Ends minizip's work without writing anything more.
  void Verwirf();
  // Gives the archive up: nothing more is made or written, and its file goes.
  void GibAuf();
  [[noreturn]] void Fehler(const DateiFehler& f);

  QString m_Archiv;
  std::unique_ptr<Ersatzdatei> m_Datei;
  std::unique_ptr<Strom> m_Strom;
  void* m_Zip = nullptr;  // minizip's zipFile
  QThreadPool m_Packer;
  std::deque<std::pair<std::future<std::shared_ptr<Packstueck>>, qint64>> m_Wartend;  // with their sizes
  qint64 m_WartendeBytes = 0;
  // Set when the archive is given up: documents not yet begun are not made.
  std::shared_ptr<std::atomic_bool> m_Aufgegeben = std::make_shared<std::atomic_bool>(false);
  int m_Eintraege = 0;
  quint64 m_Verzeichnis = 0;  // the size of the central directory so far
  unsigned long m_Zeit = 0;   // DOS date and time of every entry
};

// Whether `name` is that of a document or temporary archive that an earlier run,
// failed or killed, left in the Export folder; a name the run never gives is not.
bool IstLaufrest(const QString& name);
