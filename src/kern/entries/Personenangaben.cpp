/*
 * Checks the name and year texts typed for a swimmer or team and turns a stored record into the
 * Meldender that the eligibility check in Wettkampfeignung takes.
 */
#include "kern/entries/Personenangaben.h"

#include <algorithm>

#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Texthilfen.h"

bool NameVollstaendig(const QString& text) {
  return !text.contains(QLatin1Char('?')) && !EntferneLeerzeichen(text).isEmpty();
}

bool JahrgangGueltig(const QString& text, int diesesJahr) {
  const QString ziffern = text.left(4);
  // The length test comes first because all_of is true for an empty text; isDigit also accepts
  // digits of other scripts, hence the bound of 128.
  if (ziffern.size() != 4 ||
      !std::all_of(ziffern.begin(), ziffern.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
    return false;
  const int jahr = ziffern.toInt();
  return jahr >= 1900 && jahr <= diesesJahr;
}

Meldender AlsMeldender(const TEinzelmeldung& s) {
  return {true, Geschlechtsangabe(s.Geschlecht).Index(true), s.Jahrgang, {}};
}

Meldender AlsMeldender(const TStaffelmeldung& s, const QString& altersklasse) {
  return {false, Geschlechtsangabe(s.Geschlecht).Index(false), {}, altersklasse};
}

bool JahrgangLeer(const QString& text) { return EntferneLeerzeichen(text).isEmpty(); }
