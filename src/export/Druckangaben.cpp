/*
 * Gathers the texts about the club and the competition that the printed documents share. The
 * competition is taken from the files at Programm::Pfade, so those paths must be set before the
 * call.
 */
#include "export/Druckangaben.h"

#include <QStringList>

#include "club/Verbaende.h"
#include "data/Programmzustand.h"
#include "common/Texthilfen.h"
#include "data/Satzdatei.h"
#include "data/Wettkampfdaten.h"
#include "rtf/RtfBausteine.h"

QString VerbandUndId(const TVerein& v) {
  return EntferneLeerzeichen(VerbandText(EntferneLeerzeichen(v.Verband))) + QStringLiteral("   ID: ") +
         EntferneLeerzeichen(v.VereinsID);
}

Druckveranstaltung LeseDruckveranstaltung() {
  const TVeranstaltung kopf = LeseVeranstaltung(Programm::Pfade.Veranstaltung);
  const QList<TWettkampf> wettkaempfe = LeseAlleSaetze<TWettkampf>(Programm::Pfade.Wettkampf);
  QStringList daten;
  // Starts at 1 because record 0 is no event; its date must not enter the range.
  for (qsizetype i = 1; i < wettkaempfe.size(); ++i) daten.append(wettkaempfe[i].Datum);
  // The values follow the order of the members of Druckveranstaltung; reordering the struct would
  // silently swap texts here.
  return {EntferneLeerzeichen(kopf.Bezeichnung), Datumsbereich(daten), EntferneLeerzeichen(kopf.Veranstaltungsort),
          kopf.ZeitMitStunden};
}
