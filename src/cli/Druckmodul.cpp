// The module druck.so: what only a run that prints needs (see cli/Module.h).
#include <QGuiApplication>
#include <QPrinter>
#include <memory>

#include "cli/Module.h"
#include "export/Erstellungslauf.h"
#include "print/DruckMeldebogen.h"
#include "print/DruckMeldeliste.h"
#include "print/Druckauftrag.h"

extern "C" QCoreApplication* QelDruckanwendung(int& argc, char** argv) { return new QGuiApplication(argc, argv); }

extern "C" void QelDruckhaken(Laufparameter& p) {
  const auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
  WaehleStandarddrucker(*drucker);
  p.DruckeMeldebogen = [drucker](const Exportdaten& d, int k, int n) { DruckeMeldebogen(*drucker, d, k, n); };
  p.DruckeMeldeliste = [drucker](const Exportdaten& d, int k, int n) { DruckeMeldeliste(*drucker, d, k, n); };
}

static_assert(std::is_same_v<decltype(&QelDruckanwendung), Modul::Druckanwendungsfunktion>);
static_assert(std::is_same_v<decltype(&QelDruckhaken), Modul::Druckhakenfunktion>);
