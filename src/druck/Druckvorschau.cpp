/*
 * Draws entry form and entry list as a single document; the page break between them is made here,
 * because the list starts on whatever page is current.
 */
#include "druck/Druckvorschau.h"

#include <QPrinter>

#include "druck/DruckMeldebogen.h"
#include "druck/DruckMeldeliste.h"
#include "druck/Druckauftrag.h"
#include "druck/Druckwerkzeug.h"

QString Vorschautitel() { return QStringLiteral("Meldebogen + Meldeliste"); }

void ZeichneVorschau(QPrinter& drucker, const Exportdaten& daten) {
  Druckdokument(drucker, Vorschautitel(), [&](Druckkontext& k) {
    ZeichneMeldebogen(k, daten);
    k.NeueSeite();
    ZeichneMeldeliste(k, daten);
  });
}
