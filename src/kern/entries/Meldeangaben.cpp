/*
 * Words the texts shown for an event and an entry slot. The letter `s` picks the language
 * throughout; for event titles anything but D and F means English. ZeigeSlot joins the time with
 * the lines of Meldeangaben, which in turn uses Titel and Meldegeldtext.
 */
#include "kern/entries/Meldeangaben.h"

#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Zeiten.h"
#include "kern/data/Jahrgangsbereich.h"
#include "kern/entries/Meldungstexte.h"

// asprintf writes a point in every locale, so only the other languages need the swap: 7.5 ends as
// "7,50 Euro" for D and "7.50 Euro" for E.
QString Meldegeldtext(double betrag, char s) {
  QString text = EntferneLeerzeichen(QString::asprintf("%8.2f", betrag));
  if (s != 'E') text.replace(QLatin1Char('.'), QLatin1Char(','));
  return text + QStringLiteral(" Euro");
}

namespace {
const QString& Titel(const TWettkampf& w, char s) {
  return s == 'D' ? w.BezeichnungD : s == 'F' ? w.BezeichnungF : w.BezeichnungE;
}
}  // namespace

QString Wettkampfzeile(const TWettkampf& w, char s) {
  const QString titel = EntferneLeerzeichen(Titel(w, s));
  const QString nummer = EntferneLeerzeichen(w.WkNr);
  // Without a title the number stands alone, with no dash left hanging.
  return titel.isEmpty() ? nummer : nummer + QStringLiteral(" – ") + titel;
}

QString UnpassendeMeldungenText(const QStringList& wettkaempfe, char s) {
  // what it means stands above the list, which may be long; lines short enough for the message dialog
  const char* d =
      "Diese Meldungen passen nicht mehr zu den Angaben.\nSie werden erst beim Speichern entfernt;\n"
      "wird die Änderung zurückgenommen, bleiben sie.\n\n%1";
  const char* e =
      "These entries no longer fit the data.\nThey are removed only when the record is saved;\n"
      "if the change is undone, they stay.\n\n%1";
  const char* f =
      "Ces inscriptions ne correspondent plus aux données.\nElles ne sont supprimées qu'à "
      "l'enregistrement ;\nsi le changement est annulé, elles restent.\n\n%1";
  // The list goes in with a single arg, so a percent sign in an event's title is not taken for a
  // placeholder.
  return NachSprache(s, d, e, f).arg(wettkaempfe.join(QLatin1Char('\n')));
}

QStringList Meldeangaben(const TWettkampf& w, double meldegeld, bool einzelmodus, char s) {
  const QString& titel = Titel(w, s);
  QString zeile2 = Geschlechtsangabe(w.Geschlecht).Wort(s);
  if (einzelmodus) zeile2 += QStringLiteral("\t\t") + Jahrgangsbereich::Von(w).Text(s);
  // A date of ten characters and the ", " make exactly 12, as in "12.05.2025, "; longer text is
  // cut there.
  const QString zeile3 = (w.Datum + QStringLiteral(", ")).left(12) + QString::number(w.Abschnitt) + QLatin1Char('\t') +
                         Meldegeldtext(meldegeld, s);
  return {EntferneLeerzeichen(titel), zeile2, zeile3};
}

Slotanzeige ZeigeSlot(const TMeldung& slot, const TWettkampf* w, double meldegeld, bool einzelmodus, char s,
                      bool mitStunden) {
  // Has to come first, since Meldeangaben needs a real event; the slot is not looked at.
  if (!w) return {false, NullZeittext(mitStunden), {}};
  return {true, ZeitAusSatz(slot.Meldezeit, mitStunden), Meldeangaben(*w, meldegeld, einzelmodus, s)};
}

int NaechsterSlot(int slot, int meldezahl) {
  // A count outside 1 to 19 is taken as 20. With 3 the slots run 1, 2, 3, 1; a slot out of range
  // also leads to 1.
  const int letzter = meldezahl >= 1 && meldezahl < 20 ? meldezahl : 20;
  return slot >= 1 && slot < letzter ? slot + 1 : 1;
}
