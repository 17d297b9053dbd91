#pragma once
#include <QList>
#include <QString>

#include "data/DateiFehler.h"

// Record `index` of a file read whole; an index the file does not have is a
// read failure of that file, as if it had been read record by record.
template <class T>
const T& SatzAn(const QList<T>& saetze, qint64 index, const QString& pfad) {
  if (index < 0 || index >= saetze.size())
    throw DateiFehler(pfad, DateiFehler::Operation::Lesen,
                      QStringLiteral("record %1 lies beyond the end of the file (%2 records)")
                          .arg(index)
                          .arg(saetze.size()));
  return saetze.at(index);
}
