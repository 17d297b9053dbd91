#pragma once
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

#include "kern/output/Exportdaten.h"

// One creation run on the competition `modell` as read: the Export folder, the run
// prepared (BereiteLaufVor), the federation's lists (the DSV entry file, a club
// entry list of format 7 or 8, the Lenex entries), the RTF entry form and list pages made in memory
// and packed straight into the zip archive, the printouts while the archive is
// finished, and the remarks saved (through the model). What failed or killed runs left in the Export
// folder (loose documents, temporary files) goes first. The run holds the
// competition folder's lock (Ordnersperre) and raises OrdnerBelegt at once when
// another process works there. Every other failure raises DateiFehler and ends the
// run: nothing is saved, nothing is sent, an archive of an earlier run stays as it
// was, and no temporary file is left. Only when the archive itself cannot be written
// (ArchivFehler) are the documents written as loose files into the Export folder
// for the user. The entry and officials files and Bemerk.Dat count as empty when
// they are missing.

// Prints copy `kopie` of `kopien` of the entry form or the entry list; a printer
// that fails raises DruckFehler, which ends the printing but not the run.
using Druckfunktion = std::function<void(const Exportdaten& daten, int kopie, int kopien)>;

inline constexpr int MaxKopien = 999;  // copies of each printout at most

struct Laufparameter {
  QStringList Bemerkungen;     // the remarks memo's lines
  QStringList Versicherungen;  // Versicherung0 .. Versicherung6 as shown
  char Sprache = 'D';
  int Kopien = 1;                    // 1..MaxKopien
  int Listen = 0;                    // the federation's lists to make (Listen bits); 0: those the folder has chosen
  bool BemerkungenSpeichern = true;  // write Bemerkungen to Bemerk.Dat after the archive
  // Printing hooks: empty ones are skipped.
  Druckfunktion DruckeMeldebogen;
  Druckfunktion DruckeMeldeliste;
  // Lets pending window messages run between the steps; may be empty.
  std::function<void()> Zwischendurch;
  // Called once the documents are made, before anything is printed or kept; an
  // exception from it ends the run with no trace of it left. May be empty.
  std::function<void()> Freigabe;
};

struct Laufergebnis {
  QString Archiv;       // path of the new archive
  QString Empfaenger;   // the organiser's e-mail address (record 0 of the club file), trimmed
  Exportdaten Daten;    // names, counters and amounts as the writers left them
  QString Druckfehler;  // why the printouts stopped, in the run's language; empty when all were made
};

Laufergebnis FuehreErstellungslaufAus(Wettkampfmodell& modell, const Laufparameter& parameter);

// What the dialog and the command-line program tell the user when a run ends with
// `fehler`, in the language 'D', 'E' or 'F'; lines are broken by "\n".
QString Lauffehlertext(const std::exception& fehler, char sprache);
