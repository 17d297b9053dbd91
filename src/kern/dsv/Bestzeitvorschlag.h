#pragma once
#include <QList>
#include <QString>
#include <optional>

#include "kern/data/Saetze.h"
#include "kern/dsv/Bestzeiten.h"

// What the best-time store proposes for the entry slots of a competition folder.

// The pool length of the folder's meet: from the kept meet definition
// (Ausschreibung.dsv8 or .dsv7), empty when there is none or it names none.
QString BahnlaengeDesOrdners(const QString& ordner);

// The proposal for the swimmer's slot in event `w`: none for a relay, an event whose
// title names no distance and stroke, or one the store has no result for.
std::optional<Bestzeitvorschlag> SchlageVor(const Bestzeitenspeicher& speicher, const Schwimmerkennung& schwimmer,
                                            const TWettkampf& w, const QString& bahn);

// The proposal as the time field shows it (Zeittext); none when the time does not fit
// the variant (an hour or more without hours).
std::optional<QString> Vorschlagszeit(const Bestzeitvorschlag& v, bool mitStunden);

// "1:05,44 (50 m) 01.07.2026 Letzte Chance", with "andere Bahn" / "nach Name" marks,
// in the language 'D', 'E' or 'F'.
QString Vorschlagstext(const Bestzeitvorschlag& v, bool mitStunden, char sprache);
// The short marks of a proposal: its pool length ("50 m") where that is not the meet's
// or the meet's is unknown, and "nach Name" where the DSV-ID did not match.
QStringList Vorschlagsmarken(const Bestzeitvorschlag& v, char sprache);

// Fills the swimmer's slots from the store: each used slot with an empty time gets its
// proposal, a typed time only with `ueberschreiben`. One line per used slot.
struct Slotfuellung {
  enum class Art { Gefuellt, Ersetzt, Behalten, Ohne };  // Ohne: empty, and the store has nothing
  int Slot = 0;                                          // 0..19
  Art Ausgang = Art::Ohne;
  QString Alt, Neu;  // Zeittext
  std::optional<Bestzeitvorschlag> Vorschlag;
};
QList<Slotfuellung> FuelleMeldezeiten(TEinzelmeldung& schwimmer, const QList<TWettkampf>& wettkaempfe,
                                      const Bestzeitenspeicher& speicher, const QString& bahn, bool mitStunden,
                                      bool ueberschreiben);
