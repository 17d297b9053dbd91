/*
 * Finds the files of a competition folder whatever upper or lower case their names have on disk.
 * Binde resolves each name once and keeps the path, so a file that later appears under another
 * spelling is seen only after binding again.
 */
#include "data/Dateipfade.h"

#include <QDir>

#include "data/Wettkampfordner.h"

QString FindeDatei(const QString& ordner, const QString& name) {
  const QDir dir(ordner);
  // The exact spelling wins, which also settles the case of two entries that differ only in case.
  if (dir.exists(name)) return dir.filePath(name);
  const QStringList eintraege = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& e : eintraege)
    if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
  // No match still gives a path, in the spelling asked for, so a result does not mean that the
  // file exists.
  return dir.filePath(name);
}

Dateipfade Dateipfade::Binde(const QString& o) {
  using D = Wettkampfordner::Datei;
  Dateipfade p;
  p.Veranstaltung = FindeDatei(o, QLatin1String(D::Veranstaltung));
  p.Wettkampf = FindeDatei(o, QLatin1String(D::Wettkampf));
  p.Meldegeld = FindeDatei(o, QLatin1String(D::Meldegeld));
  p.Verein = FindeDatei(o, QLatin1String(D::Verein));
  p.EMeldung = FindeDatei(o, QLatin1String(D::EMeldung));
  p.EMeldungTmp = FindeDatei(o, QLatin1String(D::EMeldungTmp));
  p.SMeldung = FindeDatei(o, QLatin1String(D::SMeldung));
  p.SMeldungTmp = FindeDatei(o, QLatin1String(D::SMeldungTmp));
  p.Kari = FindeDatei(o, QLatin1String(D::Kari));
  p.KariNeu = FindeDatei(o, QLatin1String(D::KariNeu));
  p.Bemerk = FindeDatei(o, QLatin1String(D::Bemerk));
  p.Staffelpersonen = FindeDatei(o, QLatin1String(D::Staffelpersonen));
  p.Export = FindeDatei(o, QLatin1String(D::Export));
  p.Mailerlog = FindeDatei(o, QLatin1String(D::Mailerlog));
  return p;
}
