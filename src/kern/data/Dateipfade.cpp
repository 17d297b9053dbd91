/*
 * Resolves data file names to paths in a folder, whatever capitals the entries on disk are spelt
 * with. FindeDatei and Binde share one search, in which the exact spelling wins, then the first
 * entry that differs only in case, and failing both the name as given, so a returned path need not
 * exist.
 */
#include "kern/data/Dateipfade.h"

#include <QDir>

#include "kern/data/Wettkampfordner.h"

namespace {

// Folders are listed along with files, since the Export entry is one; hidden and system entries
// count as well.
QStringList Eintraege(const QDir& dir) {
  return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QString Finde(const QDir& dir, const QStringList& eintraege, const QString& name) {
  if (eintraege.contains(name)) return dir.filePath(name);
  for (const QString& e : eintraege)
    if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
  return dir.filePath(name);
}

}  // namespace

QString FindeDatei(const QString& ordner, const QString& name) {
  const QDir dir(ordner);
  // An exact hit spares the listing of the folder.
  if (dir.exists(name)) return dir.filePath(name);
  return Finde(dir, Eintraege(dir), name);
}

Dateipfade Dateipfade::Binde(const QString& o) {
  using D = Wettkampfordner::Datei;
  Dateipfade p;
  // the folder listed once for all its names
  const QDir dir(o);
  const QStringList eintraege = Eintraege(dir);
  const auto finde = [&](const char* name) { return Finde(dir, eintraege, QLatin1String(name)); };
  p.Veranstaltung = finde(D::Veranstaltung);
  p.Wettkampf = finde(D::Wettkampf);
  p.Meldegeld = finde(D::Meldegeld);
  p.Verein = finde(D::Verein);
  p.EMeldung = finde(D::EMeldung);
  p.EMeldungTmp = finde(D::EMeldungTmp);
  p.SMeldung = finde(D::SMeldung);
  p.SMeldungTmp = finde(D::SMeldungTmp);
  p.Kari = finde(D::Kari);
  p.KariNeu = finde(D::KariNeu);
  p.Bemerk = finde(D::Bemerk);
  p.Staffelpersonen = finde(D::Staffelpersonen);
  p.Export = finde(D::Export);
  p.Mailerlog = finde(D::Mailerlog);
  p.AusschreibungDsv8 = finde(D::AusschreibungDsv8);
  p.AusschreibungLenex = finde(D::AusschreibungLenex);
  p.AusschreibungDsv7 = finde(D::AusschreibungDsv7);
  return p;
}
