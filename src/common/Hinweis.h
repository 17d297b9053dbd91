#pragma once
#include <QString>

// Button kinds of the message dialog.
enum Knopf {
  KnopfOK = 1, KnopfAbbruch = 2, KnopfHilfe = 3, KnopfJa = 4, KnopfNein = 5,
  KnopfSchliessen = 6, KnopfAbbrechen = 7, KnopfWiederholen = 8, KnopfIgnorieren = 9, KnopfAlle = 10
};
// Modal results.
enum Ergebnis {
  ErgebnisOK = 1, ErgebnisAbbruch = 2, ErgebnisAbbrechen = 3, ErgebnisWiederholen = 4,
  ErgebnisIgnorieren = 5, ErgebnisJa = 6, ErgebnisNein = 7, ErgebnisAlle = 8
};
// The result a button kind gives when pressed (0 for Help).
int ErgebnisVon(int knopf);

// The program's one message dialog: text ("\n" breaks lines), 1..3 buttons of the
// given kinds (0 where there is none), the default button 1..3, and the kind
// 'C' question, 'E' error, 'I' information, 'W' warning. Returns the modal result.
// While a HinweisNaht (HinweisNaht.h) is active, it answers instead.
int ZeigeHinweis(const QString& text, int anzahl, int vorgabe, int knopf1, int knopf2, int knopf3, char art);

// Lets the swim-time syntax error of Zeiten.h show through the message dialog and
// open its help topic. The application object calls it once at start.
void VerbindeSyntaxmeldung();
