#pragma once
#include <QList>
#include <QString>

#include "kern/data/Organisatordateien.h"
#include "kern/dsv/DsvListe.h"
#include "kern/dsv/Wettkampfdefinition.h"

// A meet definition of format 7 or 8 (or one made from another format's invitation)
// turned into the organiser's four files of a new competition folder. What the four files cannot hold (pool length, timing,
// section start times, qualifying times, the entry deadline, direct debit) stays
// readable from the copy of the definition kept in the folder.
struct Ausschreibungsimport {
  DsvListe Liste;  // with every finding of reading, checking and mapping
  Wettkampfdefinition Definition;
  Organisatordateien Dateien;  // meaningful while the list has no error

  // Reads, checks and maps the file. Throws DateiFehler when it cannot be read.
  static Ausschreibungsimport Lies(const QString& pfad);
  static Ausschreibungsimport AusListe(DsvListe liste);
  // Maps a definition made from another format: `befunde` holds that file's findings
  // (the mapping adds its own), `kopiename` and `kopie` are what the folder keeps of it.
  static Ausschreibungsimport AusDefinition(Wettkampfdefinition definition, DsvListe befunde, QString kopiename,
                                            QByteArray kopie);

  bool HatFehler() const { return Liste.HatFehler(); }
  // The findings in line order, those of the file as a whole first.
  QList<DsvBefund> Befunde() const;
  // How the flat fee (Meldegeldpauschale) was read, for the import's summary in the
  // language 'D', 'E' or 'F'; empty where there is none. Both formats charge it once
  // per club: format 7's text says per entry, but the makers of real files mean per club.
  QString Pauschalhinweis(char sprache) const;
  // The name the kept definition has in the folder: Ausschreibung.dsv8, .dsv7 or .lef.
  const QString& Kopiename() const { return m_Kopiename; }

  // Writes the four files, the club's empty files and the kept definition into
  // `ordner`. A missing or empty folder is built whole beside it and renamed into
  // place (a kill leaves nothing of it but a building folder, which the next try
  // clears); into a folder with other files they are written under its lock.
  // Returns false and writes nothing when the folder already holds files of a
  // competition, also one another import made meanwhile. Throws DateiFehler, or
  // OrdnerBelegt when another program holds the folder; nothing it wrote is left
  // behind then. Once it returns true, everything is on disk.
  bool Schreibe(const QString& ordner) const;

 private:
  void SchreibeDateien(const QString& ordner) const;

  QString m_Kopiename;
  QByteArray m_Kopie;
};

// The files that make a folder a competition folder; any one of them there (in any
// spelling) and a new competition is not written into it.
QStringList Wettkampfdateien();
