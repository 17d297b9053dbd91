#pragma once
#include <QList>
#include <QString>

// Button kinds of the message dialog.
enum Knopf {
  KnopfOK = 1,
  KnopfAbbruch = 2,
  KnopfHilfe = 3,
  KnopfJa = 4,
  KnopfNein = 5,
  KnopfSchliessen = 6,
  KnopfAbbrechen = 7,
  KnopfWiederholen = 8,
  KnopfIgnorieren = 9,
  KnopfAlle = 10
};
// Modal results.
enum Ergebnis {
  ErgebnisOK = 1,
  ErgebnisAbbruch = 2,
  ErgebnisAbbrechen = 3,
  ErgebnisWiederholen = 4,
  ErgebnisIgnorieren = 5,
  ErgebnisJa = 6,
  ErgebnisNein = 7,
  ErgebnisAlle = 8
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
