/*
 * Checks typed names and years of birth, and translates the sex letter of a record into a list
 * position and back.
 */
#include "entries/Personenangaben.h"

#include <algorithm>

#include "common/Texthilfen.h"

bool NameVollstaendig(const QString& text) {
  return !text.contains(QLatin1Char('?')) && !EntferneLeerzeichen(text).isEmpty();
}

// Judges the first four characters alone, so "2011x" passes and "201" does not.
bool JahrgangGueltig(const QString& text, int diesesJahr) {
  const QString ziffern = text.left(4);
  if (ziffern.size() != 4 || !std::all_of(ziffern.begin(), ziffern.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
    return false;
  const int jahr = ziffern.toInt();
  return jahr >= 1900 && jahr <= diesesJahr;
}

namespace {
// X comes last, so M and W keep positions 0 and 1 in both modes.
QByteArrayView Geschlechter(bool einzelmodus) { return einzelmodus ? QByteArrayView("MW") : QByteArrayView("MWX"); }
}  // namespace

// A letter foreign to the mode gives -1 as well: X is 2 for teams, -1 for single entries.
int GeschlechtIndex(char geschlecht, bool einzelmodus) {
  return geschlecht == 0 ? -1 : int(Geschlechter(einzelmodus).indexOf(geschlecht));
}

char GeschlechtByte(int index, bool einzelmodus) {
  const QByteArrayView g = Geschlechter(einzelmodus);
  return index >= 0 && index < g.size() ? g[index] : 0;
}

Meldender AlsMeldender(const TEinzelmeldung& s) { return {true, GeschlechtIndex(s.Geschlecht, true), s.Jahrgang, {}}; }

Meldender AlsMeldender(const TStaffelmeldung& s, const QString& altersklasse) {
  return {false, GeschlechtIndex(s.Geschlecht, false), {}, altersklasse};
}
