/*
 * Prepares and draws the print preview. Vorschaudaten builds the same kind of data set a real run
 * works with, and ZeichneVorschau takes it to draw both documents in one go. The data set has to
 * be complete first, because the entry list needs its counters.
 */
#include "export/Druckvorschau.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

#include "common/Sprache.h"
#include "data/Bemerkungen.h"
#include "data/DateiFehler.h"
#include "data/Satzdatei.h"
#include "data/Wettkampfdaten.h"
#include "export/DruckMeldebogen.h"
#include "export/DruckMeldeliste.h"
#include "export/Druckauftrag.h"
#include "export/Druckwerkzeug.h"
#include "export/DsvDatei.h"
#include "export/Exportname.h"
#include "output/Meldegelder.h"

Exportdaten Vorschaudaten(const Dateipfade& pfade, const QStringList& bemerkungen, const QStringList& versicherungen,
                          char sprache) {
  Exportdaten d;
  d.Pfade = pfade;
  d.Bemerkungen = Bemerkungen::Begrenze(bemerkungen);
  d.Versicherungen = versicherungen;
  d.Sprache = sprache;
  const TVeranstaltung kopf = LeseVeranstaltung(pfade.Veranstaltung);
  // The last event record gives the date for the export name, hence the record count less one.
  const TWettkampf letzter = LeseSatz<TWettkampf>(pfade.Wettkampf, SatzAnzahl<TWettkampf>(pfade.Wettkampf) - 1);
  const Exportbasis basis =
      BildeExportname(letzter.Datum, kopf.Veranstaltungsort, LeseSatz<TVerein>(pfade.Verein, 1).Vereinsname);
  d.Exportname = basis.Exportname;
  d.Vereinsteil = basis.Vereinsteil;
  d.Gelder = BerechneMeldegelder(pfade);

  QTemporaryDir zaehlordner;
  if (!zaehlordner.isValid())
    throw DateiFehler(QDir::tempPath(), DateiFehler::Operation::Erzeugen, zaehlordner.errorString());
  // Points to the temporary folder just for this one write, which needs the export name set above.
  // The real folder is put back afterwards, because `zaehlordner` deletes its directory when the
  // function returns and the result must not name it.
  d.Exportordner = zaehlordner.path();
  SchreibeDsvDatei(d);
  d.Exportordner = pfade.Export;
  return d;
}

QString Vorschautitel() { return QStringLiteral("Meldebogen + Meldeliste"); }

void ZeichneVorschau(QPrinter& drucker, const Exportdaten& daten) {
  Druckdokument(drucker, Vorschautitel(), [&](Druckkontext& k) {
    ZeichneMeldebogen(k, daten);
    // The entry list draws from the current page on, so without a new page it would start on the
    // entry form's last one.
    k.NeueSeite();
    ZeichneMeldeliste(k, daten);
  });
}
