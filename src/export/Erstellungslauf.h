#pragma once
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

#include "output/Exportdaten.h"

// One creation run on the competition folder of `Pfade`: the Export folder, the base
// name, the DSV entry file, the RTF entry form and list pages under their final
// names, the printouts, the zip archive, the loose files removed, the remarks saved.
// Every failure raises DateiFehler and ends the run: nothing is saved, nothing is
// sent, and the documents written so far stay in the Export folder.

// Prints copy `kopie` of `kopien` of the entry form or the entry list.
using Druckfunktion = std::function<void(const Exportdaten& daten, int kopie, int kopien)>;

inline constexpr int MaxKopien = 999;  // copies of each printout at most

struct Laufparameter {
  Dateipfade Pfade;            // the competition folder's files
  QStringList Bemerkungen;     // the remarks memo's lines
  QStringList Versicherungen;  // Versicherung0 .. Versicherung6 as shown
  char Sprache = 'D';
  int Kopien = 1;  // 1..MaxKopien
  bool BemerkungenSpeichern = true;  // write Bemerkungen to Bemerk.Dat after the archive
  // Printing hooks: empty ones are skipped (no printouts in this build yet).
  Druckfunktion DruckeMeldebogen;
  Druckfunktion DruckeMeldeliste;
  // Lets pending window messages run between the steps; may be empty.
  std::function<void()> Zwischendurch;
};

struct Laufergebnis {
  QString Archiv;      // path of the new archive
  QString Empfaenger;  // the organiser's e-mail address (record 0 of the club file), trimmed
  Exportdaten Daten;   // names, counters and amounts as the writers left them
};

Laufergebnis FuehreErstellungslaufAus(const Laufparameter& parameter);

// The final names of the documents in the archive, in the order they are packed.
QString MeldebogenName(const QString& vereinsteil);
QString ListenName(const QString& vereinsteil, int seite);

// What the dialog and the command-line program tell the user when a run ends with
// `fehler`, in the language 'D', 'E' or 'F'; lines are broken by "\n".
QString Lauffehlertext(const std::exception& fehler, char sprache);
