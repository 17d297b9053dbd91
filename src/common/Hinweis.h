#pragma once
#include <QList>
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

// The kind of a message: its caption, picture and colour.
enum class Hinweisart { Frage, Fehler, Information, Warnung };

// One message: the text ("\n" breaks lines), one to three buttons from left to
// right, the default among them, and the kind.
struct Hinweis {
  QString text;
  QList<Knopf> knoepfe;
  Knopf vorgabe = KnopfOK;
  Hinweisart art = Hinweisart::Information;
};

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
