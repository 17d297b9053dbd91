#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "kern/data/DateiFehler.h"
#include "kern/data/Satzdatei.h"

// The error reading the missing file `pfad` raises.
DateiFehler FehlendeDatei(const QString& pfad);
// The error of record `index` asked of a file of `anzahl` records that has none there.
DateiFehler SatzFehlt(const QString& pfad, qint64 index, qint64 anzahl);

// One record file of a competition as it was read, once: its records decoded, or why
// it could not be read. Asking for what the file could not give raises the same
// DateiFehler that reading the file then would have raised.
template <class T>
class Satzbestand {
 public:
  Satzbestand() = default;

  // Reads the file at `pfad` whole; raises nothing.
  static Satzbestand Lies(const QString& pfad) {
    Satzbestand b;
    b.m_Pfad = pfad;
    const QFileInfo info(pfad);
    b.m_Da = info.exists();
    b.m_Ordner = info.isDir();
    if (!b.m_Da) {
      b.m_Lesefehler = FehlendeDatei(pfad);
      return b;
    }
    try {
      b.m_Roh = Satzdatei::LeseAlle(pfad, T::Groesse);
    } catch (const DateiFehler& e) {
      b.m_Lesefehler = e;
      return b;
    }
    b.m_Saetze.reserve(b.m_Roh.size());
    try {
      for (qsizetype i = 0; i < b.m_Roh.size(); ++i)
        b.m_Saetze.append(Satzdatei::Entschluesseln<T>(pfad, b.m_Roh[i], i));
    } catch (const DateiFehler& e) {
      b.m_Satzfehler = e;
    }
    return b;
  }

  // Records held in memory as if read from `pfad` (tests, and a file just written).
  static Satzbestand Aus(const QString& pfad, const QList<T>& saetze) {
    Satzbestand b;
    b.m_Pfad = pfad;
    b.m_Da = true;
    b.m_Saetze = saetze;
    for (const T& s : saetze) b.m_Roh.append(Satzdatei::Verschluesseln(pfad, s));
    return b;
  }

  const QString& Pfad() const { return m_Pfad; }
  bool Da() const { return m_Da; }
  bool IstOrdner() const { return m_Ordner; }
  // Why the file could not be read whole (missing, a folder, unreadable, not whole records).
  const std::optional<DateiFehler>& Lesefehler() const { return m_Lesefehler; }
  // The records' bytes as read; empty when the file could not be read.
  const QList<QByteArray>& Roh() const { return m_Roh; }

  // The records decoded, up to the first damaged one.
  const QList<T>& Entschluesselte() const { return m_Saetze; }
  // Every record (LeseAlleSaetze).
  const QList<T>& Alle() const {
    if (m_Lesefehler) throw *m_Lesefehler;
    if (m_Satzfehler) throw *m_Satzfehler;
    return m_Saetze;
  }
  // The same for a club-side file that a new folder lacks: none there holds no records.
  const QList<T>& AlleFallsDa() const {
    static const QList<T> keine;
    return m_Da ? Alle() : keine;
  }
  qint64 Anzahl() const {
    if (m_Lesefehler) throw *m_Lesefehler;
    return m_Roh.size();
  }
  // Record `index` alone (LeseSatz): a damaged record elsewhere does not matter.
  T Satz(qint64 index) const {
    if (m_Lesefehler) throw *m_Lesefehler;
    if (index < 0 || index >= m_Roh.size()) throw SatzFehlt(m_Pfad, index, m_Roh.size());
    if (index < m_Saetze.size()) return m_Saetze.at(index);
    return Satzdatei::Entschluesseln<T>(m_Pfad, m_Roh.at(index), index);
  }

 private:
  QString m_Pfad;
  bool m_Da = false, m_Ordner = false;
  std::optional<DateiFehler> m_Lesefehler;
  std::optional<DateiFehler> m_Satzfehler;  // the first damaged record
  QList<QByteArray> m_Roh;
  QList<T> m_Saetze;  // decoded up to the first damaged record
};
