/*
 * Joins trimmed record fields into display names; SchwimmerName only adds the year to
 * SchwimmerVollname.
 */
#include "export/Meldungsnamen.h"

#include "common/Geschlechtsangabe.h"
#include "common/Sprache.h"
#include "common/Texthilfen.h"

QString SchwimmerVollname(const TEinzelmeldung& s) {
  // The part after the last '#' comes first: "von#Hans" gives "Hans von". Without a '#' the index
  // is -1, so mid(0) takes the whole field.
  const qsizetype raute = s.Vorname.lastIndexOf(QLatin1Char('#'));
  QString vorname = EntferneLeerzeichen(s.Vorname.mid(raute + 1));
  if (raute >= 0) vorname += QLatin1Char(' ') + EntferneLeerzeichen(s.Vorname.left(raute).remove(QLatin1Char('#')));
  return EntferneLeerzeichen(s.Familienname) + QStringLiteral(", ") + EntferneLeerzeichen(vorname);
}

QString SchwimmerName(const TEinzelmeldung& s) {
  return SchwimmerVollname(s) + QStringLiteral(" (") + EntferneLeerzeichen(s.Jahrgang) + QLatin1Char(')');
}

QString MannschaftName(const TStaffelmeldung& s, char sprache) {
  return NachSprache(sprache, "Mannschaft ", "team ", "équipe ") + QString::number(s.StaffelNummer) +
         QStringLiteral(", ") + EntferneLeerzeichen(s.Altersklasse) + QStringLiteral(", ") + Geschlechtsangabe(s.Geschlecht).Wort(sprache);
}
