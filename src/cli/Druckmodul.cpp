// The module druck.so: what only a run that prints needs (see cli/Module.h).
#include <QGuiApplication>
#include <QPrinter>
#include <memory>

#include "cli/Module.h"
#include "kern/export/Erstellungslauf.h"
#include "druck/DruckMeldebogen.h"
#include "druck/DruckMeldeliste.h"
#include "druck/Druckauftrag.h"

// C linkage keeps the plain name that dlsym looks up. argc is a reference because the application
// holds on to it.
extern "C" QCoreApplication* QelDruckanwendung(int& argc, char** argv) { return new QGuiApplication(argc, argv); }

extern "C" void QelDruckhaken(Laufparameter& p) {
  // Shared by both hooks, so the printer lives as long as one of them does, past the end of this
  // function.
  const auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
  WaehleStandarddrucker(*drucker);
  p.DruckeMeldebogen = [drucker](const Exportdaten& d, int k, int n) { DruckeMeldebogen(*drucker, d, k, n); };
  p.DruckeMeldeliste = [drucker](const Exportdaten& d, int k, int n) { DruckeMeldeliste(*drucker, d, k, n); };
}

// The program casts a bare pointer to these types, so a differing signature has to fail here, at
// build time.
static_assert(std::is_same_v<decltype(&QelDruckanwendung), Modul::Druckanwendungsfunktion>);
static_assert(std::is_same_v<decltype(&QelDruckhaken), Modul::Druckhakenfunktion>);
