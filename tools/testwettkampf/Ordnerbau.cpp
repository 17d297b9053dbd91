/*
 * Writes each non-empty record list over its file in the folder, then returns the folder object
 * with the header set from memory.
 */
#include "Ordnerbau.h"

#include <QDir>

#include "kern/data/Satzdatei.h"

Wettkampfordner LegeOrdnerAn(const QString& ordner, const Ordnersaetze& saetze) {
  QDir().mkpath(ordner);
  Wettkampfordner w(ordner);
  const auto schreibe = [](const QString& pfad, const auto& liste) {
    // An empty list leaves a file that is already there untouched, so callers can write just a
    // part of the folder.
    if (!liste.isEmpty()) ErsetzeDatei(pfad, pfad + QStringLiteral(".neu"), liste);
  };
  const Dateipfade& p = w.Pfade();
  schreibe(p.Veranstaltung, saetze.Kopf);
  schreibe(p.Wettkampf, saetze.Wettkaempfe);
  schreibe(p.Meldegeld, saetze.Meldegelder);
  schreibe(p.Verein, saetze.Vereine);
  schreibe(p.Kari, saetze.Kari);
  schreibe(p.EMeldung, saetze.Schwimmer);
  schreibe(p.SMeldung, saetze.Staffeln);
  if (!saetze.Kopf.isEmpty()) w.SetzeKopf(saetze.Kopf.first());
  return w;
}
