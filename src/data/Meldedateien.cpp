/*
 * Makes template entries and sorts the two entry files. Sorting reads the whole file, orders a
 * list of keys with their old positions, builds the new list from it and swaps that in through the
 * temporary file. Later records numbered below 1 drop out and the rest are numbered afresh, so
 * record numbers remembered from before no longer hold.
 */
#include "data/Meldedateien.h"

#include <algorithm>

#include "common/Sortierung.h"
#include "common/Zeiten.h"

namespace {

template <class T>
T MitLeerenMeldungen(T satz, bool mitStunden) {
  // Overwrites each slot, so none keeps a default time of the wrong form, with or without hours.
  for (TMeldung& m : satz.Meldungen) m = {0, NullSatzzeit(mitStunden)};
  return satz;
}

template <class T>
void Sortiere(const QString& pfad, const QString& tmpPfad) {
  const QList<T> alle = LeseAlleSaetze<T>(pfad);
  QList<QPair<QString, qint64>> schluessel;
  for (qint64 p = 0; p < alle.size(); ++p)
    if (alle[p].Satznummer >= 1) schluessel.append({SortierSchluessel(alle[p], p), p});

  SortiereKollationiert(schluessel, [](const QPair<QString, qint64>& s) { return s.first; });

  QList<T> neu{alle.at(0)};
  for (const auto& [text, alt] : schluessel) {
    T satz = alle.at(alt);
    // Record 0 is already in the list, so its size is the next free number: 1 for the first sorted
    // record, 2 for the second.
    satz.Satznummer = static_cast<qint16>(neu.size());
    neu.append(satz);
  }
  ErsetzeDatei(pfad, tmpPfad, neu);
}

}  // namespace

TEinzelmeldung VorlageEinzel(bool mitStunden) {
  TEinzelmeldung v;
  v.Familienname = v.Vorname = QLatin1String(VorlageName);
  v.Jahrgang = QLatin1String(VorlageJahr);
  v.Geschlecht = 'M';
  return MitLeerenMeldungen(v, mitStunden);
}

TStaffelmeldung VorlageStaffel(bool mitStunden) {
  TStaffelmeldung v;
  v.StaffelNummer = 1;
  v.Altersklasse = QLatin1String(VorlageJahr);
  v.Geschlecht = 'M';
  return MitLeerenMeldungen(v, mitStunden);
}

QString SortierSchluessel(const TEinzelmeldung& m, qint64 position) {
  // The position behind the tab keeps the keys of duplicate entries apart.
  return m.Familienname + m.Vorname + m.Jahrgang + QLatin1Char('\t') + QString::number(position);
}

QString SortierSchluessel(const TStaffelmeldung& m, qint64 position) {
  return QString::number(m.StaffelNummer) + m.Altersklasse + QLatin1Char('\t') + QString::number(position);
}

void SortiereEinzelmeldungen(const QString& pfad, const QString& tmpPfad) { Sortiere<TEinzelmeldung>(pfad, tmpPfad); }

void SortiereStaffelmeldungen(const QString& pfad, const QString& tmpPfad) {
  Sortiere<TStaffelmeldung>(pfad, tmpPfad);
}
