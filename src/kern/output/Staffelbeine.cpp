/*
 * Turns a team's stored relay legs into the text lines shown under its entry, and counts them by
 * building those same lines, so both follow one filter.
 */
#include "kern/output/Staffelbeine.h"

#include "kern/data/Meldedateien.h"
#include "kern/entries/Schwimmerbestand.h"

QStringList Beinzeilen(const QList<Staffelperson>& beine, const TStaffelmeldung& team, const QString& wkNr) {
  QStringList zeilen;
  // Only the event's number is trimmed; a leg's number has to match it exactly.
  const QString nummer = wkNr.trimmed();
  for (const Staffelperson& b : Staffelpersonen::Von(beine, Mannschaft::Von(team))) {
    if (b.WkNr != nummer || b.Schwimmer.Leer()) continue;
    TEinzelmeldung s;
    s.Familienname = b.Schwimmer.Familienname;
    s.Vorname = b.Schwimmer.Vorname;
    zeilen << QStringLiteral("%1. %2 (%3)").arg(b.Position).arg(Anzeigename(AngabenAusSatz(s)), b.Schwimmer.Jahrgang);
  }
  return zeilen;
}

int AnzahlBeinzeilen(const QList<Staffelperson>& beine, const QList<TStaffelmeldung>& staffeln,
                     const QList<TWettkampf>& wettkaempfe) {
  if (beine.isEmpty()) return 0;
  qsizetype anzahl = 0;
  // Starts after record 0; template copies further on are passed over too.
  for (qsizetype i = 1; i < staffeln.size(); ++i) {
    if (IstVorlagekopie(staffeln[i])) continue;
    for (const TMeldung& m : staffeln[i].Meldungen)
      if (m.WkIndex > 0 && m.WkIndex < wettkaempfe.size())
        anzahl += Beinzeilen(beine, staffeln[i], wettkaempfe[m.WkIndex].WkNr).size();
  }
  return static_cast<int>(anzahl);
}
