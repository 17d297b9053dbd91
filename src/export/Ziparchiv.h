#pragma once
#include <QString>
#include <QStringList>

#include "data/DateiFehler.h"

// The archive could not be written; the files meant for it are untouched.
class ArchivFehler : public DateiFehler {
 public:
  using DateiFehler::DateiFehler;
};

// Packs `dateien` into a new standard zip archive at `archiv` (an archive there is
// replaced): bare file names, deflate at level 6, and the already packed kinds
// .ZIP .LZH .ARC .ARJ .ZOO stored as they are. Raises DateiFehler naming the
// archive and what failed (ArchivFehler); the archive is then not there, the files are untouched.
void SchreibeZipArchiv(const QString& archiv, const QStringList& dateien);
