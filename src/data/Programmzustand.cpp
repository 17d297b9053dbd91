/*
 * Holds the program folder and the file paths bound to it, which must change together.
 */
#include "data/Programmzustand.h"

namespace Programm {

QString Programmordner;
TVeranstaltung Kopfsatz;
Dateipfade Pfade;

void SetzeProgrammordner(const QString& ordner) {
  QString o = ordner.left(MaxOrdnerLaenge);
  // A lone "/" stays, so the root folder does not become empty.
  if (o.size() > 1 && o.endsWith(QLatin1Char('/'))) o.chop(1);
  Programmordner = o;
  Pfade = Dateipfade::Binde(o);
}

}  // namespace Programm
