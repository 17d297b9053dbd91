/*
 * Reads and rewrites the officials' file by record number and checks an official's data. The class
 * caches no records: each call goes to the file again, and a record number holds only until a
 * deletion moves the later records down by one. Speichere does not call PruefeKampfrichter, so a
 * caller that wants the check has to run it first.
 */
#include "kern/officials/Kampfrichterdatei.h"

#include <algorithm>

#include "kern/common/Sprache.h"
#include "kern/data/Satzdatei.h"

namespace {
constexpr const char* kNeuerName[3] = {"neuer Name", "new name", "nom nouveau"};
}  // namespace

qint64 Kampfrichterdatei::Anzahl() const { return SatzAnzahl<TKampfrichter>(m_Pfad); }

TKampfrichter Kampfrichterdatei::Lese(qint64 satzNr) const { return LeseSatz<TKampfrichter>(m_Pfad, satzNr); }

QStringList Kampfrichterdatei::Namen() const {
  const QList<TKampfrichter> alle = LeseAlleSaetze<TKampfrichter>(m_Pfad);
  QStringList namen;
  for (qsizetype i = 1; i < alle.size(); ++i) namen.append(alle[i].Name);
  return namen;
}

qint64 Kampfrichterdatei::Suche(const QString& name) const {
  const QStringList namen = Namen();
  const qsizetype i = namen.indexOf(name);
  // Namen() leaves out record 0, so its index 0 is record 1. That frees 0 to mean not found.
  return i < 0 ? 0 : i + 1;
}

qint64 Kampfrichterdatei::Speichere(qint64 satzNr, const TKampfrichter& satz) const {
  // Records count from 0, so their number is the first free one: with records 0 to 3 the new one
  // becomes 4.
  const qint64 nr = satzNr > 0 ? satzNr : Anzahl();
  SchreibeSatz(m_Pfad, nr, satz);
  return nr;
}

void Kampfrichterdatei::Loesche(qint64 satzNr) const {
  QList<TKampfrichter> alle = LeseAlleSaetze<TKampfrichter>(m_Pfad);
  if (satzNr < 1 || satzNr >= alle.size()) return;  // the placeholder stays
  alle.removeAt(satzNr);
  ErsetzeDatei(m_Pfad, m_NeuPfad, alle);
}

std::array<bool, 256> EinsaetzeAusZeilen(const QList<bool>& zeilen) {
  std::array<bool, 256> e{};
  const qsizetype n = std::min<qsizetype>(zeilen.size(), TKampfrichter::MaxAbschnitte);
  for (qsizetype i = 1; i <= n; ++i) e[i] = zeilen[i - 1];
  return e;
}

QString NeuerName() { return NachSprache(kNeuerName[0], kNeuerName[1], kNeuerName[2]); }

bool IstNeuerName(const QString& name) {
  return std::any_of(std::begin(kNeuerName), std::end(kNeuerName),
                     [&](const char* n) { return name == QLatin1String(n); });
}

Speicherfehler PruefeKampfrichter(const TKampfrichter& satz) {
  // Element 0 stands for no line and is skipped. A record lacking both a section and a name
  // reports KeinAbschnitt, as this test comes first.
  if (std::none_of(satz.Einsaetze.begin() + 1, satz.Einsaetze.end(), [](bool b) { return b; }))
    return Speicherfehler::KeinAbschnitt;
  if (satz.Name.isEmpty() || IstNeuerName(satz.Name)) return Speicherfehler::FalscherName;
  return Speicherfehler::Keiner;
}
