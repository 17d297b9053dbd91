/*
 * Draws the entry form and the entry list as one document, with a page break between them because
 * the list begins on the current page.
 */
#include "print/Druckvorschau.h"

#include <QPrinter>

#include "print/DruckMeldebogen.h"
#include "print/DruckMeldeliste.h"
#include "print/Druckauftrag.h"
#include "print/Druckwerkzeug.h"

QString Vorschautitel() { return QStringLiteral("Meldebogen + Meldeliste"); }

void ZeichneVorschau(QPrinter& drucker, const Exportdaten& daten) {
  Druckdokument(drucker, Vorschautitel(), [&](Druckkontext& k) {
    ZeichneMeldebogen(k, daten);
    k.NeueSeite();
    ZeichneMeldeliste(k, daten);
  });
}
