/*
 * Merges the officials of an earlier file into the current one, comparing trimmed names. Both
 * files are read whole, additions are collected in memory, and the current file is rewritten once
 * at the end, and only if something was added.
 */
#include "kern/officials/Kampfrichteruebernahme.h"

#include <QSet>

#include "kern/common/Texthilfen.h"
#include "kern/data/Saetze.h"
#include "kern/data/Satzdatei.h"

Uebernahmezahlen UebernimmKampfrichter(const QString& pfad, const QString& neuPfad, const QString& fruehererPfad) {
  const QList<TKampfrichter> frueher = LeseAlleSaetze<TKampfrichter>(fruehererPfad);
  QList<TKampfrichter> alle = LeseAlleSaetze<TKampfrichter>(pfad);
  QSet<QString> namen;
  for (qsizetype i = 1; i < alle.size(); ++i) namen.insert(EntferneLeerzeichen(alle[i].Name));
  Uebernahmezahlen z;
  for (qsizetype i = 1; i < frueher.size(); ++i) {
    const QString name = EntferneLeerzeichen(frueher[i].Name);
    if (name.isEmpty()) continue;
    if (namen.contains(name)) {
      ++z.Vorhanden;
      continue;
    }
    // A name that occurs twice in the earlier file is added once; its second record counts as
    // Vorhanden.
    namen.insert(name);
    TKampfrichter k;
    k.Name = name;
    k.Gruppe = frueher[i].Gruppe;
    alle.append(k);
    ++z.Hinzugefuegt;
  }
  if (z.Hinzugefuegt > 0) ErsetzeDatei(pfad, neuPfad, alle);
  return z;
}
