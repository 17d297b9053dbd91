#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QThreadPool>
#include <deque>
#include <future>
#include <memory>

#include "data/DateiFehler.h"
#include "output/Dokumentablage.h"

class Ersatzdatei;

// The archive could not be written; no part of it is left.
class ArchivFehler : public DateiFehler {
 public:
  using DateiFehler::DateiFehler;
};

// A standard zip archive made at `archiv` from the documents handed to it, in that
// order: bare names, deflate at level 6, the already packed kinds .ZIP .LZH .ARC .ARJ
// .ZOO stored as they are. The documents are deflated on several threads while the
// next ones are made, and only their packed bytes wait for the file. The archive is
// written as `archiv` + ".XXXXXX"; Schliesse puts it on the disk, gives it its name
// (replacing an archive of that name) and puts the folder's entry on the disk too.
// Given up before, nothing of it remains and an earlier archive stays. Every failure
// is an ArchivFehler naming the archive.
class Ziparchiv : public Dokumentablage {
 public:
  explicit Ziparchiv(QString archiv);
  ~Ziparchiv() override;
  void Lege(const QString& name, QByteArray inhalt) override;
  void Schliesse();

  struct Packstueck;

 private:
  struct Eintrag {
    QByteArray name;
    quint32 crc, gepackt, roh, versatz;
    quint16 methode, flags;
  };
  // Writes the packed documents at the front; with `warten` all of them.
  void SchreibeFertige(bool warten);
  // The fields an entry's header and its line in the directory share.
  void Felder(QByteArray& b, const Eintrag& e) const;
  void Haenge(const QByteArray& bytes);
  void Leere();
  [[noreturn]] void Fehler(const DateiFehler& f);

  QString m_Archiv;
  std::unique_ptr<Ersatzdatei> m_Datei;
  QThreadPool m_Packer;
  std::deque<std::pair<std::future<std::shared_ptr<Packstueck>>, qint64>> m_Wartend;  // with their sizes
  qint64 m_WartendeBytes = 0;
  QList<Eintrag> m_Eintraege;
  QByteArray m_Puffer;
  quint64 m_Versatz = 0;
  quint16 m_Zeit = 0, m_Datum = 0;  // DOS time and date of every entry
};

// Whether `name` is that of a document or temporary archive that an earlier run,
// failed or killed, left in the Export folder; a name the run never gives is not.
bool IstLaufrest(const QString& name);
