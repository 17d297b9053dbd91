#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "kern/data/Saetze.h"
#include "kern/dsv/Ergebnisliste.h"

// A swimmer as the entry file knows him, for finding his results.
struct Schwimmerkennung {
  quint32 DsvId = 0;              // from the ID field; 0 when it holds no number
  QString Familienname, Vorname;  // the first name without the name suffix
  int Jahrgang = 0;
  static Schwimmerkennung Von(const TEinzelmeldung& s);
};

// The best result of a swimmer over a distance, stroke and form.
struct Bestzeitvorschlag {
  Einzelergebnis Zeit;
  bool NurName = false;     // matched by name and year, not by DSV-ID
  bool AndereBahn = false;  // not swum in the pool length asked for, or that is unknown
};

// One process at a time reads, merges and writes the store: held from the read to the
// save, by an flock on a file beside it, which the kernel releases with a killed holder.
class Bestzeitensperre {
 public:
  // Waits while another process holds it (a run takes seconds); throws DateiFehler
  // when it cannot be had.
  explicit Bestzeitensperre(const QString& speicherpfad);
  ~Bestzeitensperre();
  Bestzeitensperre(const Bestzeitensperre&) = delete;
  Bestzeitensperre& operator=(const Bestzeitensperre&) = delete;

 private:
  int m_Handle = -1;
};

// The club's best times: every result of its swimmers taken from result lists, for
// every competition, so it lives in the user's data folder, not in a competition
// folder. The file is text of our own (UTF-8, one result a line, tab-separated,
// a first line naming the format), replaced whole on every save.
class Bestzeitenspeicher {
 public:
  // Bestzeiten.txt in the desktop program's data folder (QStandardPaths::AppDataLocation
  // of "QEL-Transfer"), the same for the command-line companion.
  static QString Standardpfad();

  // A missing file is an empty store. Throws DateiFehler when the file cannot be
  // read, is not a store, is not UTF-8, or has a line that cannot be read (then
  // nothing is taken, so that no save drops what the file held).
  static Bestzeitenspeicher Lade(const QString& pfad);
  // Writes the whole store through a temporary file, which replaces the old one only
  // when complete, the way the records are (on disk with its folder entry once this
  // returns, a write-protected store refused); makes the folder. Throws DateiFehler.
  void Speichere(const QString& pfad) const;

  // Takes the results of the club `verein` (record 1 of m_Verein.dat: by its number
  // when both sides have one, else by its name) that the store does not hold yet;
  // returns how many. The same list read again adds nothing.
  int NimmAuf(const QList<Einzelergebnis>& ergebnisse, const TVerein& verein);

  // The swimmer's fastest result over `lauf` in pool length `bahn`, else in any pool
  // (marked); `bahn` empty = unknown, the best of any pool, marked. A result belongs
  // to the swimmer by DSV-ID where both have one, else by family name, first name and
  // year of birth (marked as a match by name).
  std::optional<Bestzeitvorschlag> Bestes(const Schwimmerkennung& schwimmer, const Strecke& lauf,
                                          const QString& bahn) const;

  const QList<Einzelergebnis>& Ergebnisse() const { return m_Ergebnisse; }

  // Where a swimmer's results over a distance stand in the list: by DSV-ID, or by
  // family name, first name and year (blanks and case as the match by name ignores them).
  struct Schluessel {
    quint32 DsvId = 0;
    QString Familienname, Vorname;
    int Jahrgang = 0;
    Strecke Lauf;
    bool operator==(const Schluessel&) const = default;
  };

 private:
  void Verzeichne(qsizetype stelle);

  QList<Einzelergebnis> m_Ergebnisse;
  // so that a proposal reads only the swimmer's own results, not the whole store
  QHash<Schluessel, QList<qsizetype>> m_NachId, m_NachName;
};

size_t qHash(const Bestzeitenspeicher::Schluessel& s, size_t saat = 0);
