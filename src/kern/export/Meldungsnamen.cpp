/*
 * Builds the display names of swimmers and teams from entry records; SchwimmerName adds the year
 * to SchwimmerVollname, which joins the parts that NamenDes splits.
 */
#include "kern/export/Meldungsnamen.h"

#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"

Schwimmernamen NamenDes(const TEinzelmeldung& s) {
  // Without a "#" raute is -1, so mid(0) takes the whole field and the suffix stays empty;
  // "von#Hans" gives raute 3, first name "Hans", suffix "von".
  const qsizetype raute = s.Vorname.lastIndexOf(QLatin1Char('#'));
  return {EntferneLeerzeichen(s.Familienname), EntferneLeerzeichen(s.Vorname.mid(raute + 1)),
          raute >= 0 ? EntferneLeerzeichen(s.Vorname.left(raute).remove(QLatin1Char('#'))) : QString()};
}

QString SchwimmerVollname(const TEinzelmeldung& s) {
  const Schwimmernamen n = NamenDes(s);
  const QString vorname = n.Zusatz.isEmpty() ? n.Vorname : n.Vorname + QLatin1Char(' ') + n.Zusatz;
  return n.Familienname + QStringLiteral(", ") + EntferneLeerzeichen(vorname);
}

QString SchwimmerName(const TEinzelmeldung& s) {
  return SchwimmerVollname(s) + QStringLiteral(" (") + EntferneLeerzeichen(s.Jahrgang) + QLatin1Char(')');
}

QString MannschaftName(const TStaffelmeldung& s, char sprache) {
  return NachSprache(sprache, "Mannschaft ", "team ", "équipe ") + QString::number(s.StaffelNummer) +
         QStringLiteral(", ") + EntferneLeerzeichen(s.Altersklasse) + QStringLiteral(", ") +
         Geschlechtsangabe(s.Geschlecht).Wort(sprache);
}
