#pragma once
#include <QString>
#include <QStringList>

#include "data/DateiFehler.h"

// The archive could not be written; the files meant for it are untouched.
class ArchivFehler : public DateiFehler {
 public:
  using DateiFehler::DateiFehler;
};

// Packs `dateien` into a new standard zip archive at `archiv`: bare file names,
// deflate at level 6, and the already packed kinds .ZIP .LZH .ARC .ARJ .ZOO stored
// as they are. The archive is written as `archiv` + ".XXXXXX" and takes the place
// of an archive of that name only when it is complete. Raises ArchivFehler naming
// the archive and what failed; an earlier archive and the files are then untouched.
void SchreibeZipArchiv(const QString& archiv, const QStringList& dateien);

// Whether `name` is that of a temporary archive ("….Zip.XXXXXX") or document that
// a run killed while writing it left behind; a name the run never gives is not.
bool IstLaufrest(const QString& name);
