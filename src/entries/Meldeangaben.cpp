/*
 * Composes the texts that belong to one slot of the entry dialog and works out which slot Enter
 * leads to. ZeigeSlot is the entry point for display: it takes the time from the slot and has
 * Meldeangaben build the three memo lines from the event, using the smaller text functions. The
 * language is passed down as a letter through all of them.
 */
#include "entries/Meldeangaben.h"

#include "common/Sprache.h"
#include "common/Texthilfen.h"
#include "common/Zeiten.h"
#include "entries/Meldungstexte.h"

QString GeschlechtWort(char geschlecht, char s) {
  switch (geschlecht) {
    case 'M':
    case 'm': return NachSprache(s, "männlich", "male", "masculin");
    case 'W':
    case 'w': return NachSprache(s, "weiblich", "female", "féminin");
    default: return QStringLiteral("mixed");
  }
}

QString Jahrgangstext(const TWettkampf& w, char s) {
  const bool offenVon = w.JahrgangVon == QStringLiteral("u.ä.");
  const bool offenBis = w.JahrgangBis == QStringLiteral("u.j.");
  // Both ends open must be tested first, or the next line would yield "u.j. und älter". With only
  // JahrgangVon open and JahrgangBis "2005" the text is "2005 und älter".
  if (offenVon && offenBis) return NachSprache(s, "alle Jahrgänge", "all years", "touts les annuels");
  if (offenVon) return w.JahrgangBis + NachSprache(s, " und älter", " and older", " et plus vieux");
  if (offenBis) return w.JahrgangVon + NachSprache(s, " und jünger", " and younger", " et plus jeune");
  return w.JahrgangVon + QStringLiteral(" - ") + w.JahrgangBis;
}

QString Meldegeldtext(double betrag, char s) {
  // asprintf pads to eight characters and writes a point whatever the locale, so 7.5 becomes "
  // 7.50", then "7.50", and "7,50 Euro" outside English.
  QString text = EntferneLeerzeichen(QString::asprintf("%8.2f", betrag));
  if (s != 'E') text.replace(QLatin1Char('.'), QLatin1Char(','));
  return text + QStringLiteral(" Euro");
}

QStringList Meldeangaben(const TWettkampf& w, double meldegeld, bool einzelmodus, char s) {
  const QString& titel = s == 'D' ? w.BezeichnungD : s == 'F' ? w.BezeichnungF : w.BezeichnungE;
  QString zeile2 = GeschlechtWort(w.Geschlecht, s);
  if (einzelmodus) zeile2 += QStringLiteral("\t\t") + Jahrgangstext(w, s);
  // A date such as "01.05.2024" with its comma and blank is exactly 12 characters long; anything
  // longer is cut before the section number.
  const QString zeile3 = (w.Datum + QStringLiteral(", ")).left(12) + QString::number(w.Abschnitt) + QLatin1Char('\t') +
                         Meldegeldtext(meldegeld, s);
  return {EntferneLeerzeichen(titel), zeile2, zeile3};
}

Slotanzeige ZeigeSlot(const TMeldung& slot, const TWettkampf* w, double meldegeld, bool einzelmodus, char s,
                      bool mitStunden) {
  // Without an event the slot's stored time is not shown, even if it has one.
  if (!w) return {false, NullZeittext(mitStunden), {}};
  return {true, ZeitAusSatz(slot.Meldezeit, mitStunden), Meldeangaben(*w, meldegeld, einzelmodus, s)};
}

int NaechsterSlot(int slot, int meldezahl) {
  // Limits outside 1 to 19 mean all 20 slots. With limit 6, slot 5 leads to 6 and slot 6 to 1; a
  // slot number below 1 also leads to 1.
  const int letzter = meldezahl >= 1 && meldezahl < 20 ? meldezahl : 20;
  return slot >= 1 && slot < letzter ? slot + 1 : 1;
}
