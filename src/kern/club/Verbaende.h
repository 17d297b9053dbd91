#pragma once
#include <QString>
#include <QStringList>

// The federation list of the club dialog and the codes stored in TVerein::Verband.
namespace Verbaende {

inline constexpr int Auswahlposition = 18;  // the selection team
inline constexpr int Trennposition = 19;    // the separator, never a choice
inline constexpr int ErsteNation = 20;
inline constexpr char Trennlinie[] = "------------------------------";  // the entry at Trennposition

// Positions 0..68 of the list in language 'D', 'E' or 'F'.
QStringList Liste(char sprache);
// The item appended for a code not in the list ("andere   ( XXX )" ...).
QString AnhangEintrag(char sprache, const QString& code);
bool IstAnhangEintrag(const QString& eintrag);

// List position of a stored "#" code; -1 for a "#" code outside the table.
int PositionVonCode(const QString& code);
// The code to store for the item at `position` of `liste`; empty for the separator.
QString CodeVonPosition(const QStringList& liste, int position);

}  // namespace Verbaende

// The printable text of a federation code, for the entry documents.
QString VerbandText(const QString& code);
