/*
 * Decides which events a swimmer or team may enter and serves the entry slots with texts and
 * lookups. Sperre gives the first reason that bars an entry; IstMeldbar and, through it,
 * MoeglicheWkNummern rest on it. Event lists hold real events from index 1, so 0 can stand for "no
 * event". The age class functions gather the relay classes and find a stored one again, even when
 * it was cut to its field length.
 */
#include "kern/entries/Wettkampfeignung.h"

#include <algorithm>

#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Texthilfen.h"
#include "kern/data/Jahrgangsbereich.h"
#include "kern/data/Wettkampfdaten.h"

namespace {

constexpr int AltersklassenLaenge = 20;  // TStaffelmeldung::Altersklasse

}  // namespace

Sperrgrund Sperre(const TWettkampf& w, const Meldender& m) {
  if (w.NichtMeldbar) return Sperrgrund::KeineMeldungen;
  const int gefordert = Geschlechtsangabe(w.Geschlecht).GeforderterIndex(m.Einzelmodus);
  // Has to come before the sex test: that test skips negative values, so an event of the other
  // kind would otherwise go on to the year or class check.
  if (gefordert == -2) return Sperrgrund::AndereArt;
  if (gefordert >= 0 && gefordert != m.Geschlecht) return Sperrgrund::Geschlecht;
  if (m.Einzelmodus) return Jahrgangsbereich::Von(w).Umfasst(m.Jahrgang) ? Sperrgrund::Offen : Sperrgrund::Jahrgang;
  const QString klasse = EntferneLeerzeichen(m.Altersklasse);
  // Empty class names of the event are skipped, or a team without a class would match them.
  return std::any_of(w.Altersklassen.begin(), w.Altersklassen.end(),
                     [&](const QString& k) { return !k.isEmpty() && EntferneLeerzeichen(k) == klasse; })
             ? Sperrgrund::Offen
             : Sperrgrund::Altersklasse;
}

bool IstMeldbar(const TWettkampf& w, const Meldender& m) { return Sperre(w, m) == Sperrgrund::Offen; }

bool HatDiverseWettkaempfe(const QList<TWettkampf>& wettkaempfe) {
  // The min keeps the start within an empty list, where begin() + 1 would lie past the end.
  return std::any_of(wettkaempfe.begin() + std::min<qsizetype>(1, wettkaempfe.size()), wettkaempfe.end(),
                     [](const TWettkampf& w) { return w.Geschlecht == 'D' || w.Geschlecht == 'd'; });
}

QString KeinWettkampf() { return QStringLiteral("   0"); }

// Padding on the left makes text order follow the number: "   9" sorts before "  10" because a
// space precedes digits. Longer numbers are not cut.
QString Slottext(const QString& wkNr) { return wkNr.rightJustified(4, QLatin1Char(' ')); }

QStringList MoeglicheWkNummern(const QList<TWettkampf>& wettkaempfe, const Meldender& m) {
  QStringList liste;
  for (qsizetype i = 1; i < wettkaempfe.size(); ++i)
    if (IstMeldbar(wettkaempfe[i], m)) liste.append(Slottext(wettkaempfe[i].WkNr));
  // as a sorted list box orders its items: by text, without regard to case
  std::stable_sort(liste.begin(), liste.end(),
                   [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
  // Put in front after sorting, so that "no event" is at index 0 whatever the other texts are.
  liste.prepend(KeinWettkampf());
  return liste;
}

int SucheWkNrNum(const QList<TWettkampf>& wettkaempfe, const QString& text) {
  const QString gesucht = EntferneLeerzeichen(text);
  for (qsizetype i = 1; i < wettkaempfe.size(); ++i)
    if (EntferneLeerzeichen(wettkaempfe[i].WkNr) == gesucht) return static_cast<int>(i);
  return 0;
}

bool HatDoppelteMeldung(const TMeldungen& meldungen) {
  // Slots whose WkIndex is 0 or less are not compared, so several empty slots are no duplicate.
  for (size_t i = 0; i < meldungen.size(); ++i)
    for (size_t j = i + 1; j < meldungen.size(); ++j)
      if (meldungen[i].WkIndex > 0 && meldungen[i].WkIndex == meldungen[j].WkIndex) return true;
  return false;
}

QStringList StaffelAltersklassen(const QList<TWettkampf>& wettkaempfe) {
  const QString platzhalter(16, QLatin1Char('#'));
  QStringList liste;
  for (qsizetype i = 1; i < wettkaempfe.size(); ++i) {
    const char g = wettkaempfe[i].Geschlecht;
    if (g != 'm' && g != 'w' && g != 'x') continue;
    for (const QString& name : wettkaempfe[i].Altersklassen) {
      const QString klasse = EntferneLeerzeichen(name);
      // Compared after trimming, so a class used by several events appears once, at the place of
      // its first use.
      if (!klasse.isEmpty() && klasse != platzhalter && !liste.contains(klasse)) liste.append(klasse);
    }
  }
  return liste;
}

QStringList ZuLangeAltersklassen(const QStringList& liste) {
  QStringList lang;
  for (const QString& k : liste)
    if (k.size() > AltersklassenLaenge) lang.append(k);
  return lang;
}

int AltersklassenIndex(const QStringList& liste, const QString& gespeichert) {
  const QString klasse = EntferneLeerzeichen(gespeichert);
  if (klasse.isEmpty()) return -1;
  for (qsizetype i = 0; i < liste.size(); ++i)
    if (EntferneLeerzeichen(liste[i]) == klasse) return static_cast<int>(i);
  // Only a text that fills the field can have been cut. The untrimmed size counts: "Offene Klasse
  // Damen und Herren" cut to 20 characters ends in a space and trims to 19, yet must still reach
  // the prefix search.
  if (gespeichert.size() < AltersklassenLaenge) return -1;
  int gefunden = -1;
  for (qsizetype i = 0; i < liste.size(); ++i) {
    if (!liste[i].startsWith(klasse)) continue;
    if (gefunden >= 0) return -1;  // two classes share the kept 20 characters
    gefunden = static_cast<int>(i);
  }
  return gefunden;
}

int GetippterWettkampf(const QStringList& liste, const QString& getippt, bool genau) {
  if (getippt.isEmpty()) return -1;
  int anfang = -1;
  for (qsizetype i = 0; i < liste.size(); ++i) {
    const QString nummer = EntferneLeerzeichen(liste[i]);
    // An exact number wins even if a longer one was noted before it.
    if (nummer == getippt) return static_cast<int>(i);
    // Keeps the first number that begins with the typed text, so "1" picks "10" when there is no
    // event 1. Index 0, the "no event" line in lists from MoeglicheWkNummern, is reached only by
    // an exact match.
    if (!genau && i > 0 && anfang < 0 && nummer.startsWith(getippt)) anfang = static_cast<int>(i);
  }
  return anfang;
}
