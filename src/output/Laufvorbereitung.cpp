/*
 * Gathers into one Exportdaten what the documents of a run need: paths, remarks, export name, fees
 * and counts. BereiteLaufVor reads the folder's files, has ZaehleMeldungen count the records, and
 * calls Seitenzahl last, because that works from the counts already stored in the struct.
 */
#include "output/Laufvorbereitung.h"

#include "data/Bemerkungen.h"
#include "data/Meldedateien.h"
#include "data/Satzdatei.h"
#include "data/Wettkampfdaten.h"
#include "output/Exportname.h"
#include "output/Meldegelder.h"

namespace {

template <class T>
int Bloecke(const QList<T>& saetze) {
  int anzahl = 0;
  // Record 0 is no entry, so counting starts at 1; an empty list gives 0.
  for (qsizetype i = 1; i < saetze.size(); ++i)
    if (!IstVorlagekopie(saetze[i])) ++anzahl;
  return anzahl;
}

}  // namespace

Meldungszahlen ZaehleMeldungen(const QList<TKampfrichter>& kampfrichter, const QList<TEinzelmeldung>& schwimmer,
                               const QList<TStaffelmeldung>& staffeln) {
  // Without qMax an empty list would give -1 officials.
  return {int(qMax<qsizetype>(kampfrichter.size() - 1, 0)), Bloecke(schwimmer) + Bloecke(staffeln)};
}

int Seitenzahl(const Exportdaten& d) {
  const int zeilen = d.AnzahlMeldebloecke + d.Gelder.AnzahlEinzelstarts + d.Gelder.AnzahlStaffelstarts +
                     d.AnzahlKampfrichter + 4;
  // Integer division rounding up: 12 blocks, 30 individual and 4 relay starts and 1 official make
  // 51 lines with the 4 extra, and (51 + 49) / 50 is 2, while 50 lines still give 1.
  return (zeilen + 49) / 50;
}

Exportdaten BereiteLaufVor(const Dateipfade& pfade, const QStringList& bemerkungen, const QStringList& versicherungen,
                           char sprache) {
  Exportdaten d;
  d.Pfade = pfade;
  d.Exportordner = pfade.Export;
  d.Bemerkungen = Bemerkungen::Begrenze(bemerkungen);
  d.Versicherungen = versicherungen;
  d.Sprache = sprache;

  const TVeranstaltung kopf = LeseVeranstaltung(pfade.Veranstaltung);
  // Records count from 0, so the last event sits at the record count less one.
  const TWettkampf letzter = LeseSatz<TWettkampf>(pfade.Wettkampf, SatzAnzahl<TWettkampf>(pfade.Wettkampf) - 1);
  const Exportbasis basis =
      BildeExportname(letzter.Datum, kopf.Veranstaltungsort, LeseSatz<TVerein>(pfade.Verein, 1).Vereinsname);
  d.Exportname = basis.Exportname;
  d.Vereinsteil = basis.Vereinsteil;

  d.Gelder = BerechneMeldegelder(pfade);
  const Meldungszahlen z = ZaehleMeldungen(LeseAlleSaetzeFallsDa<TKampfrichter>(pfade.Kari),
                                           LeseAlleSaetzeFallsDa<TEinzelmeldung>(pfade.EMeldung),
                                           LeseAlleSaetzeFallsDa<TStaffelmeldung>(pfade.SMeldung));
  d.AnzahlKampfrichter = z.Kampfrichter;
  d.AnzahlMeldebloecke = z.Meldebloecke;
  d.AnzahlListen = Seitenzahl(d);
  return d;
}
