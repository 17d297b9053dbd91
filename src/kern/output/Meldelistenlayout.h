#pragma once
#include <QList>
#include <QString>

#include "kern/output/Exportdaten.h"

// The entry list's lines and page breaks, made once from the run's data; the RTF
// pages and the printer only draw them.

// The pages of the entry list, printed and RTF alike: one line for each entry
// block, start, relay leg and official and four more, 50 lines a page, rounded up.
int Seitenzahl(const Exportdaten& daten);

// How a document measures the list, in its units: a page's body begins at `Kopf`;
// a line takes ProZeile, a heading two; past Seitengrenze the next page begins
// while the precomputed pages (daten.AnzahlListen) are not all used, so the last
// page takes what is left.
struct Listenmass {
  static constexpr int ProZeile = 45;
  static constexpr int Seitengrenze = 3215;
  int Kopf = 0;
  bool KampfrichterTitelZaehlt = false;  // the officials' heading takes its two lines
  bool LeerzeileVorBlock = false;        // a blank line opens each swimmer or team
  bool TitelNachUmbruch = false;         // a page begun by the entries opens with their heading

  static const Listenmass Rtf;
  static const Listenmass Druck;
};

struct Listenzeile {
  enum class Zeilenart {
    KampfrichterTitel,  // "Kampfrichter / Officials / Arbitres"
    Kampfrichter,       // official `Satz` of the officials file
    MeldungenTitel,     // "Meldungen / Entries / Inscriptions", after the officials
    Fortsetzung,        // the entries' heading on a page they begin
    Leerzeile,          // before a swimmer or team, and before its entries go on
    Meldung,            // entry `Slot` of swimmer or team `Satz`
    Bein,               // a leg of team `Satz` under its entry `Slot`: `Text`
  };
  enum class Kopfart {
    Ohne,        // one more entry of the block
    Erster,      // the block's first entry: with the name
    Wiederholt,  // the first entry on a new page: the name again
  };
  Zeilenart Art = Zeilenart::Leerzeile;
  int Y = 0;  // where it stands on its page, in the measure's units
  qsizetype Satz = 0;
  bool Staffel = false;  // Satz is a team's record, else a swimmer's
  int Slot = 0;
  Kopfart Kopf = Kopfart::Ohne;
  QString Text{};  // a leg's line ("1. Adler, Anton (1995)")
};

using Listenseite = QList<Listenzeile>;

// The pages of the entry list of `daten` in the measure `mass`: the officials, then
// the swimmers and the teams with entries (a record marked deleted or without a
// first entry is left out). An entry of an event the event file lacks is a
// DateiFehler of its entry file.
QList<Listenseite> Meldelistenseiten(const Exportdaten& daten, const Listenmass& mass);
