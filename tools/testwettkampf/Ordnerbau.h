#pragma once
// The one builder of competition folders from records: the tests' folders, the
// generated ones of any size and those of a JSON description are all written by it.
#include <QList>
#include <QString>

#include "kern/data/Saetze.h"
#include "kern/data/Wettkampfordner.h"

// The records of a folder, each list a whole file with its record 0; a list
// left empty writes no file.
struct Ordnersaetze {
  QList<TVeranstaltung> Kopf{};       // Veranst.Tit
  QList<TWettkampf> Wettkaempfe{};    // WkTitel.Dat
  QList<TMeldegeld> Meldegelder{};    // MeldGeld.Dat
  QList<TVerein> Vereine{};           // m_Verein.dat
  QList<TKampfrichter> Kari{};        // Kari.Dat
  QList<TEinzelmeldung> Schwimmer{};  // EMeldung.Dat
  QList<TStaffelmeldung> Staffeln{};  // SMeldung.Dat
};

// Writes `saetze` into `ordner` (made when missing), each file replaced at once
// under the spelling it already has there or the one a new folder gets, and returns
// the folder opened, its header the one written.
Wettkampfordner LegeOrdnerAn(const QString& ordner, const Ordnersaetze& saetze);
