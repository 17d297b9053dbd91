/*
 * Builds the template records and brings entry files into sorted order. Sortiere reads a whole
 * file, Sortiert drops the records with a Satznummer below 1, orders the others by their
 * SortierSchluessel and renumbers them behind the template, and ErsetzeDatei receives the result
 * together with the temporary path. When no record is read, nothing is written.
 */
#include "kern/data/Meldedateien.h"

#include <algorithm>

#include "kern/common/Sortierung.h"
#include "kern/common/Zeiten.h"

namespace {

template <class T>
T MitLeerenMeldungen(T satz, bool mitStunden) {
  for (TMeldung& m : satz.Meldungen) m = {0, NullSatzzeit(mitStunden)};
  return satz;
}

// Record 0 is the template whatever its Satznummer says; an empty file has no
// template to keep and stays as it is.
template <class T>
QList<T> Sortiert(const QList<T>& alle) {
  if (alle.isEmpty()) return alle;
  QList<QPair<QString, qint64>> schluessel;
  for (qint64 p = 1; p < alle.size(); ++p)
    if (alle[p].Satznummer >= 1) schluessel.append({SortierSchluessel(alle[p], p), p});

  SortiereKollationiert(schluessel, [](const QPair<QString, qint64>& s) { return s.first; });

  QList<T> neu{alle.at(0)};
  for (const auto& [text, alt] : schluessel) {
    T satz = alle.at(alt);
    // The list already holds the template, so its size is the next number: live records at
    // positions 1 and 3 with a deleted one between them become 1 and 2.
    satz.Satznummer = static_cast<qint16>(neu.size());
    neu.append(satz);
  }
  return neu;
}

template <class T>
void Sortiere(const QString& pfad, const QString& tmpPfad) {
  const QList<T> alle = LeseAlleSaetze<T>(pfad);
  if (!alle.isEmpty()) ErsetzeDatei(pfad, tmpPfad, Sortiert(alle));
}

}  // namespace

TEinzelmeldung VorlageEinzel(bool mitStunden) {
  TEinzelmeldung v;
  v.Familienname = v.Vorname = QLatin1String(VorlageName);
  v.Jahrgang = QLatin1String(VorlageJahr);
  v.Geschlecht = 'M';
  return MitLeerenMeldungen(v, mitStunden);
}

// The surname alone decides for a swimmer and the age class alone for a team, whatever else the
// record holds.
bool IstVorlagekopie(const TEinzelmeldung& s) { return s.Familienname == QLatin1String(VorlageName); }
bool IstVorlagekopie(const TStaffelmeldung& s) { return s.Altersklasse == QLatin1String(VorlageJahr); }

TStaffelmeldung VorlageStaffel(bool mitStunden) {
  TStaffelmeldung v;
  v.StaffelNummer = 1;
  v.Altersklasse = QLatin1String(VorlageJahr);
  v.Geschlecht = 'M';
  return MitLeerenMeldungen(v, mitStunden);
}

QString SortierSchluessel(const TEinzelmeldung& m, qint64 position) {
  // The position behind the tab keeps the keys of two records with equal name and year distinct.
  return m.Familienname + m.Vorname + m.Jahrgang + QLatin1Char('\t') + QString::number(position);
}

QString SortierSchluessel(const TStaffelmeldung& m, qint64 position) {
  return QString::number(m.StaffelNummer) + m.Altersklasse + QLatin1Char('\t') + QString::number(position);
}

QList<TEinzelmeldung> SortierteEinzelmeldungen(const QList<TEinzelmeldung>& alle) { return Sortiert(alle); }

void SortiereEinzelmeldungen(const QString& pfad, const QString& tmpPfad) { Sortiere<TEinzelmeldung>(pfad, tmpPfad); }

void SortiereStaffelmeldungen(const QString& pfad, const QString& tmpPfad) { Sortiere<TStaffelmeldung>(pfad, tmpPfad); }
