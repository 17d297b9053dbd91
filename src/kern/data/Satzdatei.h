#pragma once
#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <stdexcept>

#include "kern/data/DateiFehler.h"
#include "kern/data/Satzpuffer.h"

// Typed files of fixed-size records. Every call opens the file, works and closes
// it again; every failure raises DateiFehler naming the file.
namespace Satzdatei {

// Number of records; a size that is not a whole number of records is a damaged file.
qint64 Anzahl(const QString& pfad, int groesse);
QByteArray Lese(const QString& pfad, int groesse, qint64 position);
QList<QByteArray> LeseAlle(const QString& pfad, int groesse);
// The same as one block: record i at i * groesse.
QByteArray LeseAlleAmStueck(const QString& pfad, int groesse);
// Replaces the record at `position`, or appends when `position` equals the count.
// The file must exist: a missing file is an error, never created here; one without
// a write bit is refused. The record is on disk once this returns.
void Schreibe(const QString& pfad, int groesse, qint64 position, const QByteArray& satz);
// Writes the complete new file as `tmpPfad` (overwriting any left-over one), flushes
// it to disk and renames it over `pfad`: at every moment either the old or the new
// complete file is there, and once this returns the new one survives a power cut.
// The new file keeps the old one's permissions. A link is written through to its
// target (the temporary file then lies beside the target). A file or folder without
// a write bit is refused. A failed write removes its temporary file. Errors name
// `pfad`, the file the user knows, unless the temporary file itself is in the way.
void Ersetze(const QString& pfad, const QString& tmpPfad, const QList<QByteArray>& saetze);
// The same for a file that is not made of records (text, a kept copy): its bytes whole.
void ErsetzeInhalt(const QString& pfad, const QString& tmpPfad, const QByteArray& inhalt);
// Throws the DateiFehler that Ersetze would throw for a write-protected file or folder,
// before anything is written.
void PruefeErsetzbar(const QString& pfad);
// Makes `ordner` and the folders above it that are missing, each one on disk with its
// entry in its parent once this returns. Throws DateiFehler naming the folder.
void LegeOrdnerAn(const QString& ordner);
// Puts the entries of the folder `ordner` on disk (a file renamed or made in it).
void SynchronisiereOrdner(const QString& ordner);

// `position` is the record's place in its file, or -1 when it is not known.
DateiFehler::Grundtext Grund(const SatzBeschaedigt& e, qint64 position = -1);

// Decodes the bytes of a record (with `ausBytes`, the whole record unless told) and
// reports a damaged record as DateiFehler.
template <class T>
T Entschluesseln(const QString& pfad, const QByteArray& bytes, qint64 position = -1,
                 T (*ausBytes)(const QByteArray&) = &T::ausBytes) {
  try {
    return ausBytes(bytes);
  } catch (const SatzBeschaedigt& e) {
    throw DateiFehler(pfad, DateiFehler::Operation::Beschaedigt, Grund(e, position));
  }
}

template <class T>
QByteArray Verschluesseln(const QString& pfad, const T& satz) {
  try {
    return satz.zuBytes();
  } catch (const std::exception& e) {
    throw DateiFehler(pfad, DateiFehler::Operation::Schreiben, QString::fromStdString(e.what()));
  }
}

}  // namespace Satzdatei

template <class T>
qint64 SatzAnzahl(const QString& pfad) {
  return Satzdatei::Anzahl(pfad, T::Groesse);
}

template <class T>
T LeseSatz(const QString& pfad, qint64 position) {
  return Satzdatei::Entschluesseln<T>(pfad, Satzdatei::Lese(pfad, T::Groesse, position), position);
}

template <class T>
QList<T> LeseAlleSaetze(const QString& pfad) {
  const QList<QByteArray> bytes = Satzdatei::LeseAlle(pfad, T::Groesse);
  QList<T> saetze;
  saetze.reserve(bytes.size());
  for (qsizetype i = 0; i < bytes.size(); ++i) saetze.append(Satzdatei::Entschluesseln<T>(pfad, bytes[i], i));
  return saetze;
}

// For the club's own files (entries, officials), which a new competition folder
// does not have yet: a file that is not there holds no records.
template <class T>
QList<T> LeseAlleSaetzeFallsDa(const QString& pfad) {
  if (!QFileInfo::exists(pfad)) return {};
  return LeseAlleSaetze<T>(pfad);
}

template <class T>
void SchreibeSatz(const QString& pfad, qint64 position, const T& satz) {
  Satzdatei::Schreibe(pfad, T::Groesse, position, Satzdatei::Verschluesseln(pfad, satz));
}

template <class T>
void ErsetzeDatei(const QString& pfad, const QString& tmpPfad, const QList<T>& saetze) {
  QList<QByteArray> bytes;
  for (const T& s : saetze) bytes.append(Satzdatei::Verschluesseln(pfad, s));
  Satzdatei::Ersetze(pfad, tmpPfad, bytes);
}

// A new file holding only `satz` (a template or placeholder record).
template <class T>
void ErzeugeDatei(const QString& pfad, const T& satz) {
  Satzdatei::Ersetze(pfad, pfad + QStringLiteral(".neu"), {Satzdatei::Verschluesseln(pfad, satz)});
}
