#pragma once
#include <QList>
#include <QString>

#include "kern/common/Hinweissatz.h"

// Shows the program's one message dialog and returns the pressed button's result.
// While a HinweisNaht (HinweisNaht.h) is active, it answers instead.
int ZeigeHinweis(const Hinweis& hinweis);

// A message with one OK button.
void ZeigeFehler(const QString& text);
void ZeigeInformation(const QString& text);
void ZeigeWarnung(const QString& text);
// A question with `knoepfe` (left to right) and the default `vorgabe`; the pressed one's result.
int Frage(const QString& text, const QList<Knopf>& knoepfe, Knopf vorgabe, Hinweisart art = Hinweisart::Frage);
// A question with Yes and No: true when Yes was pressed.
bool FrageJa(const QString& text, Knopf vorgabe = KnopfJa);
// The same as a warning (a step that may lose or overwrite something).
bool WarnungJa(const QString& text, Knopf vorgabe = KnopfJa);

// Lets the swim-time syntax error of Zeiten.h show through the message dialog and
// open its help topic. The application object calls it once at start.
void VerbindeSyntaxmeldung();
