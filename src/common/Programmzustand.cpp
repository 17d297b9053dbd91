/*
 * Holds the program-wide settings. SetzeProgrammordner() sets the folder and the file paths bound
 * to it in one step, and NachSprache() picks a wording by Sprache.
 */
#include "common/Programmzustand.h"

namespace Programm {

QString Programmordner;
char Sprache = 0;
int SkalierZaehler = 1;
int SkalierNenner = 1;
TVeranstaltung Kopfsatz;
Dateipfade Pfade;

void SetzeProgrammordner(const QString& ordner) {
  QString o = ordner.left(MaxOrdnerLaenge);
  // A lone "/" is kept, since chopping it would leave no folder at all.
  if (o.size() > 1 && o.endsWith(QLatin1Char('/'))) o.chop(1);
  Programmordner = o;
  Pfade = Dateipfade::Binde(o);
}

}  // namespace Programm

QString NachSprache(const char* deutsch, const char* englisch, const char* franzoesisch) {
  switch (Programm::Sprache) {
    case 'D': return QString::fromUtf8(deutsch);
    case 'F': return QString::fromUtf8(franzoesisch);
    default: return QString::fromUtf8(englisch);
  }
}
