#pragma once
#include <QList>
#include <QString>

#include "data/Saetze.h"

// The names of a competition folder's files, in the spelling a new folder gets.
namespace Dateiname {
inline constexpr char Veranstaltung[] = "Veranst.Tit";
inline constexpr char Wettkampf[] = "WkTitel.Dat";
inline constexpr char Meldegeld[] = "MeldGeld.Dat";
inline constexpr char Verein[] = "m_Verein.dat";
// The club's own files of a competition folder.
inline constexpr char EMeldung[] = "EMeldung.Dat";
inline constexpr char SMeldung[] = "SMeldung.Dat";
inline constexpr char Kari[] = "Kari.Dat";
inline constexpr char Bemerk[] = "Bemerk.Dat";
// The federation's meet definition a folder was made from, kept unpacked.
inline constexpr char AusschreibungDsv7[] = "Ausschreibung.dsv7";
inline constexpr char AusschreibungDsv8[] = "Ausschreibung.dsv8";
}  // namespace Dateiname

// The organiser's four files of a competition folder as one value.
struct Organisatordateien {
  TVeranstaltung Kopf;             // Veranst.Tit
  QList<TWettkampf> Wettkaempfe;   // WkTitel.Dat records 1..: the event at place k has WkIndex k + 1
  double Pauschale = 0.0;          // MeldGeld.Dat record 0, charged once per club
  QList<double> Meldegelder;       // MeldGeld.Dat records 1..: the fee of each event, same order
  TVerein Ausrichter;              // m_Verein.dat record 0: where the entries are sent
};

// Writes the four files into the existing folder `ordner`, each replaced at once
// (through NAME.neu) under whatever spelling it already has there. A fee missing
// for an event is 0. A failure raises DateiFehler naming the file.
void SchreibeOrganisatordateien(const QString& ordner, const Organisatordateien& dateien);
