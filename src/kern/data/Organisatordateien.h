#pragma once
#include <QList>
#include <QString>

#include "kern/data/Saetze.h"

// The organiser's four files of a competition folder as one value.
struct Organisatordateien {
  TVeranstaltung Kopf;            // Veranst.Tit
  QList<TWettkampf> Wettkaempfe;  // WkTitel.Dat records 1..: the event at place k has WkIndex k + 1
  double Pauschale = 0.0;         // MeldGeld.Dat record 0, charged once per club
  QList<double> Meldegelder;      // MeldGeld.Dat records 1..: the fee of each event, same order
  TVerein Ausrichter;             // m_Verein.dat record 0: where the entries are sent
};

// Writes the four files into the existing folder `ordner`, each replaced at once
// (through NAME.neu) under whatever spelling it already has there. A fee missing
// for an event is 0. A failure raises DateiFehler naming the file.
void SchreibeOrganisatordateien(const QString& ordner, const Organisatordateien& dateien);
