/*
 * Builds the errors for a missing file and a missing record; both functions return the error, and
 * the caller throws or keeps it.
 */
#include "kern/data/Satzbestand.h"

#include <cerrno>
#include <cstring>

DateiFehler FehlendeDatei(const QString& pfad) {
  using Op = DateiFehler::Operation;
  // No system call has failed here, so ENOENT is given outright instead of reading errno.
  return DateiFehler(pfad, Op::Oeffnen,
                     DateiFehler::Systemgrund(ENOENT, QString::fromLocal8Bit(std::strerror(ENOENT)), Op::Oeffnen));
}

DateiFehler SatzFehlt(const QString& pfad, qint64 index, qint64 anzahl) {
  using Grund = DateiFehler::Grundtext;
  // Indexes count from 0, so record 3 of 3 is already beyond the end.
  if (anzahl == 0)
    return DateiFehler(pfad, DateiFehler::Operation::Lesen,
                       Grund::Aus("Die Datei ist leer.", "The file is empty.", "Le fichier est vide."));
  return DateiFehler(
      pfad, DateiFehler::Operation::Lesen,
      Grund::Aus("Satz %1 liegt hinter dem Ende der Datei (%2 Sätze).",
                 "Record %1 lies beyond the end of the file (%2 records).",
                 "L'enregistrement %1 se trouve au-delà de la fin du fichier (%2 enregistrements).", index, anzahl));
}
