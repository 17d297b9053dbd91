#include "export/Druckvorschau.h"

#include <QPrinter>

#include "export/DruckMeldebogen.h"
#include "export/DruckMeldeliste.h"
#include "export/Druckauftrag.h"
#include "export/Druckwerkzeug.h"

QString Vorschautitel() { return QStringLiteral("Meldebogen + Meldeliste"); }

void ZeichneVorschau(QPrinter& drucker, const Exportdaten& daten) {
  Druckdokument(drucker, Vorschautitel(), [&](Druckkontext& k) {
    ZeichneMeldebogen(k, daten);
    k.NeueSeite();
    ZeichneMeldeliste(k, daten);
  });
}
