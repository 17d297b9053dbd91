#pragma once
#include <QString>
#include <functional>
#include <stdexcept>

// Entry times as text. Zeittext is what the user sees (" 1:23,45" or
// " 1:02:03,45"), Satzzeit the stored 8 characters, Zeitziffern the digits of
// an edit. `mitStunden` chooses the variant with hours (the competition header's
// ZeitMitStunden).

QString NullZeittext(bool mitStunden);
QString NullSatzzeit(bool mitStunden);

// Zeittext -> Zeitziffern, in place.
void ZeitZuZiffern(QString& text, bool mitStunden);
// Zeitziffern -> Zeittext, in place (a trailing blank in the optional place is
// dropped, a leading "0" shown as a blank); false when the tens of seconds (and of
// minutes, with hours) exceed 5. Then the syntax message is shown through the
// handler set below; the converted text is kept all the same.
bool ZiffernZuZeit(QString& text, bool mitStunden);

struct ZeitFehler : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Zeittext -> Satzzeit; throws ZeitFehler when the hours are not a number.
QString ZeitInSatz(const QString& zeittext, bool mitStunden);
// Satzzeit -> Zeittext.
QString ZeitAusSatz(const QString& satzzeit, bool mitStunden);

// The edit mask of a time field, as a QLineEdit input mask: five (seven) digits
// required and one more optional, digits only, "_" marking empty places.
// QLineEdit::text() leaves an unfilled place out instead of giving a trailing
// blank, so a field reads as 5 or 6 (7 or 8) digits; ZiffernZuZeit takes both
// forms. A field is complete when hasAcceptableInput() is true.
QString Zeitmaske(bool mitStunden);

// Shows "Syntax-Error !" with the converted time, then the help topic "Zeiteingabe".
// VerbindeSyntaxmeldung (Hinweis.h) installs the real one; without it nothing is shown.
using Syntaxmeldung = std::function<void(const QString& meldung)>;
void SetzeSyntaxmeldung(Syntaxmeldung meldung);
