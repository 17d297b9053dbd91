#include "data/Dateipfade.h"

#include <QDir>

QString FindeDatei(const QString& ordner, const QString& name) {
  const QDir dir(ordner);
  if (dir.exists(name)) return dir.filePath(name);
  const QStringList eintraege = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& e : eintraege)
    if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
  return dir.filePath(name);
}

Dateipfade Dateipfade::Binde(const QString& o) {
  Dateipfade p;
  p.Veranstaltung = FindeDatei(o, QStringLiteral("Veranst.Tit"));
  p.Wettkampf = FindeDatei(o, QStringLiteral("WkTitel.Dat"));
  p.Meldegeld = FindeDatei(o, QStringLiteral("MeldGeld.Dat"));
  p.Verein = FindeDatei(o, QStringLiteral("M_Verein.dat"));
  p.EMeldung = FindeDatei(o, QStringLiteral("EMeldung.Dat"));
  p.EMeldungTmp = FindeDatei(o, QStringLiteral("EMeldung.tmp"));
  p.SMeldung = FindeDatei(o, QStringLiteral("SMeldung.Dat"));
  p.SMeldungTmp = FindeDatei(o, QStringLiteral("SMeldung.tmp"));
  p.Kari = FindeDatei(o, QStringLiteral("Kari.Dat"));
  p.KariNeu = FindeDatei(o, QStringLiteral("Kari.Neu"));
  p.Bemerk = FindeDatei(o, QStringLiteral("Bemerk.Dat"));
  p.Export = FindeDatei(o, QStringLiteral("Export"));
  return p;
}
