/*
 * Looks up values in the organiser's record files, reading from disk at each call and keeping
 * nothing, and turns open year limits into comparable text.
 */
#include "data/Wettkampfdaten.h"

#include "common/Texthilfen.h"
#include "data/Satzdatei.h"

TVeranstaltung LeseVeranstaltung(const QString& pfad) { return LeseSatz<TVeranstaltung>(pfad, 0); }

int SucheWettkampf(const QString& pfad, const QString& nummer) {
  const QString gesucht = EntferneLeerzeichen(nummer);
  const QList<TWettkampf> alle = LeseAlleSaetze<TWettkampf>(pfad);
  // Starts at 1, which leaves 0 free to mean "not found"; of several events with the same number
  // the first wins.
  for (int i = 1; i < alle.size(); ++i)
    if (EntferneLeerzeichen(alle[i].WkNr) == gesucht) return i;
  return 0;
}

QString JahrgangVonWert(const TWettkampf& w) {
  return w.JahrgangVon == QStringLiteral("u.ä.") ? QStringLiteral("1900") : w.JahrgangVon;
}

QString JahrgangBisWert(const TWettkampf& w) {
  return w.JahrgangBis == QStringLiteral("u.j.") ? QStringLiteral("2100") : w.JahrgangBis;
}

double LeseMeldegeld(const QString& pfad, int wkIndex) { return LeseSatz<TMeldegeld>(pfad, wkIndex).Betrag; }
