#pragma once
#include <QString>

#include "kern/data/Saetze.h"

// The checks of the club dialog and the record 1 built from its fields.
namespace Vereinsangaben {

inline constexpr int Kapazitaet = 40;         // every text field of TVerein but Verband and VereinsID
inline constexpr char Platzhalter[] = "???";  // a field not given (the fax, or a field not yet filled)
// The club number fixed for the selection team and for a club of a nation; neither is typed.
inline constexpr char AuswahlNummer[] = "9999";
inline constexpr char NationNummer[] = "0000";

// What the dialog's fields hold, untrimmed, as shown.
struct Eingaben {
  QString Vereinsname, Partner, Strasse, PLZ, Ort, Land, Telefon, Fax, eMail;
  QString VereinsID;
  bool VereinsIDAktiv = true;
  QString Verbandseintrag;  // the selected item's text; empty when nothing is selected
};

// A number the club types: four digits, no placeholder, neither "0000" nor "9999".
bool IstVereinsnummer(const QString& id);
// A required text: trimmed not empty and without "?".
bool IstAngegeben(const QString& text);
// The state of the OK button.
bool OkErlaubt(const Eingaben& e);

// Telephone and fax: the first 40 characters, trimmed, begin with "+".
bool IstInternational(const QString& rufnummer);
// The e-mail rule: an at-sign, only - . 0-9 @ A-Z _ a-z, and after the first
// at-sign no other one and at least one dot.
bool IstEMailAdresse(const QString& adresse);
// What breaks the rule first, in that order; `Zeichen` is the first character not allowed.
struct Mailbefund {
  enum class Art { Gut, OhneAt, Zeichen, ZweitesAt, OhnePunkt } Fehler = Art::Gut;
  QChar Zeichen;
};
Mailbefund PruefeEMailAdresse(const QString& adresse);

// The club number after federation `position` was chosen (Verbaende positions): the
// selection team and a nation fix theirs and take no typed one; back to a regional
// federation a fixed number is cleared, a typed one kept. `eintippbar` tells which.
struct Vereinsnummer {
  QString id;
  bool eintippbar = true;
  bool operator==(const Vereinsnummer&) const = default;
};
Vereinsnummer NummerNachVerband(int position, const QString& id);

// Record 1 from the fields: texts trimmed and cut to 40, an empty fax as "???",
// the club number cut to 4. `verbandscode` empty keeps the code read; the
// reserved bytes are always those read.
TVerein Vereinssatz(const Eingaben& e, const QString& verbandscode, const TVerein& gelesen);

}  // namespace Vereinsangaben
