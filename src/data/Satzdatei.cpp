/*
 * Reads and writes files of equally long records as raw bytes, addressed by position from 0. Each
 * call opens the file itself and closes it on leaving, so no handle outlives a call. Single reads
 * and writes go through Oeffne, AnzahlOffen and Positioniere, which check that the file opens,
 * that its size fits and that the position is allowed. Ersetze instead writes a whole new file and
 * puts it in place of the old one. Failures are thrown as DateiFehler.
 */
#include "data/Satzdatei.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

using Op = DateiFehler::Operation;

namespace {

void Oeffne(QFile& f, QIODevice::OpenMode modus) {
  if (f.open(modus)) return;
  // Asked only after the open has failed, to give a missing file a reason in three languages;
  // other failures carry Qt's error text.
  if (!f.exists())
    throw DateiFehler(f.fileName(), Op::Oeffnen,
                      DateiFehler::Grundtext::Aus("Die Datei ist nicht vorhanden.", "The file does not exist.",
                                                  "Le fichier n'existe pas."));
  throw DateiFehler(f.fileName(), Op::Oeffnen, f.errorString());
}

qint64 AnzahlOffen(const QFile& f, int groesse) {
  const qint64 bytes = f.size();
  // With records of 100 bytes, 300 bytes give 3 records and 250 bytes are refused as damaged. An
  // empty file is valid and has 0 records.
  if (bytes % groesse != 0)
    throw DateiFehler(f.fileName(), Op::Beschaedigt,
                      DateiFehler::Grundtext::Aus(
                          "Ihre Größe von %1 Bytes ist kein Vielfaches der Satzlänge %2.",
                          "Its size of %1 bytes is not a whole number of %2-byte records.",
                          "Sa taille de %1 octets n'est pas un multiple de la longueur d'enregistrement %2.", bytes,
                          groesse));
  return bytes / groesse;
}

// `grenze` is the highest position allowed, and the caller sets it. For a file of 3 records,
// reading passes 2 and writing passes 3, so a write may append directly behind the last record but
// never leave a gap.
void Positioniere(QFile& f, Op op, int groesse, qint64 position, qint64 grenze) {
  if (position < 0 || position > grenze)
    throw DateiFehler(f.fileName(), op,
                      DateiFehler::Grundtext::Aus(
                          "Satz %1 liegt hinter dem Ende der Datei (%2 Sätze).",
                          "Record %1 lies beyond the end of the file (%2 records).",
                          "L'enregistrement %1 se trouve au-delà de la fin du fichier (%2 enregistrements).",
                          position, AnzahlOffen(f, groesse)));
  if (!f.seek(position * groesse)) throw DateiFehler(f.fileName(), op, f.errorString());
}

}  // namespace

namespace Satzdatei {

DateiFehler::Grundtext Grund(const SatzBeschaedigt& e) {
  return DateiFehler::Grundtext::Aus("Ein Text bei Byte %1 gibt %2 Zeichen an, sein Feld fasst aber nur %3.",
                                     "A text at byte %1 claims %2 characters, but its field holds only %3.",
                                     "Un texte à l'octet %1 indique %2 caractères, mais son champ n'en contient que %3.",
                                     e.Offset, e.Laenge, e.Kapazitaet);
}

qint64 Anzahl(const QString& pfad, int groesse) {
  QFile f(pfad);
  Oeffne(f, QIODevice::ReadOnly);
  return AnzahlOffen(f, groesse);
}

QByteArray Lese(const QString& pfad, int groesse, qint64 position) {
  QFile f(pfad);
  Oeffne(f, QIODevice::ReadOnly);
  // In an empty file the limit is -1, so every position is refused.
  Positioniere(f, Op::Lesen, groesse, position, AnzahlOffen(f, groesse) - 1);
  QByteArray satz = f.read(groesse);
  if (satz.size() != groesse) throw DateiFehler(pfad, Op::Lesen, f.errorString());
  return satz;
}

QList<QByteArray> LeseAlle(const QString& pfad, int groesse) {
  QFile f(pfad);
  Oeffne(f, QIODevice::ReadOnly);
  const qint64 anzahl = AnzahlOffen(f, groesse);
  const QByteArray alles = f.readAll();
  // Compared with the size taken before reading, so a short read cannot pass as a shorter file.
  if (alles.size() != anzahl * groesse) throw DateiFehler(pfad, Op::Lesen, f.errorString());
  QList<QByteArray> saetze;
  saetze.reserve(anzahl);
  for (qint64 i = 0; i < anzahl; ++i) saetze.append(alles.mid(i * groesse, groesse));
  return saetze;
}

void Schreibe(const QString& pfad, int groesse, qint64 position, const QByteArray& satz) {
  QFile f(pfad);
  // ExistingOnly: writing never creates a file that is missing.
  Oeffne(f, QIODevice::ReadWrite | QIODevice::ExistingOnly);
  Positioniere(f, Op::Schreiben, groesse, position, AnzahlOffen(f, groesse));
  // `satz` must be exactly `groesse` bytes long. The flush makes an error in writing out the
  // buffer show up here, not unnoticed when the file closes.
  if (f.write(satz) != groesse || !f.flush()) throw DateiFehler(pfad, Op::Schreiben, f.errorString());
}

// Until the rename succeeds, the old file stays untouched. `tmpPfad` must lie on the same file
// system as `pfad`, since rename cannot cross over.
void Ersetze(const QString& pfad, const QString& tmpPfad, const QList<QByteArray>& saetze) {
  {
    QFile tmp(tmpPfad);
    if (!tmp.open(QIODevice::WriteOnly | QIODevice::Truncate))
      throw DateiFehler(tmpPfad, Op::Erzeugen, tmp.errorString());
    for (const QByteArray& s : saetze)
      if (tmp.write(s) != s.size()) throw DateiFehler(tmpPfad, Op::Schreiben, tmp.errorString());
    // flush comes first because fsync reaches only what has left Qt's buffer. Without the fsync, a
    // power failure after the rename could leave the new name with incomplete content.
    if (!tmp.flush() || ::fsync(tmp.handle()) != 0)
      throw DateiFehler(tmpPfad, Op::Schreiben, tmp.errorString());
  }
  // std::rename replaces an existing target in one step, whereas QFile::rename refuses when the
  // target exists.
  if (std::rename(QFile::encodeName(tmpPfad).constData(), QFile::encodeName(pfad).constData()) != 0)
    throw DateiFehler(pfad, Op::Umbenennen, QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace Satzdatei
