#include "common/Hinweis.h"

#include "common/Hilfe.h"
#include "common/HinweisNaht.h"
#include "common/THinweisTrans.h"
#include "common/Zeiten.h"

int ZeigeHinweis(const QString& text, int anzahl, int vorgabe, int knopf1, int knopf2, int knopf3, char art) {
  if (HinweisNaht* naht = HinweisNaht::Aktive())
    return naht->Beantworte({text, anzahl, vorgabe, {knopf1, knopf2, knopf3}, art});
  THinweisTrans* dialog = THinweisTrans::Instanz();
  if (!dialog->isVisible()) return dialog->Zeige(text, anzahl, vorgabe, knopf1, knopf2, knopf3, art);
  // A message while another is on screen (an error from an event during it) gets
  // a dialog of its own, so that the first one's modal loop stays intact.
  THinweisTrans zweiter(dialog->parentWidget());
  zweiter.Scalieren();
  return zweiter.Zeige(text, anzahl, vorgabe, knopf1, knopf2, knopf3, art);
}

// Button numbers and results are separate scales and must not be mixed: KnopfJa is 4, but its
// result ErgebnisJa is 6.
int ErgebnisVon(int knopf) {
  switch (knopf) {
    case KnopfOK: return ErgebnisOK;
    case KnopfAbbruch: return ErgebnisAbbruch;
    case KnopfJa: return ErgebnisJa;
    case KnopfNein: return ErgebnisNein;
    // Shares its result with KnopfAbbruch, so callers cannot tell the two apart; KnopfAbbrechen
    // has a result of its own.
    case KnopfSchliessen: return ErgebnisAbbruch;
    case KnopfAbbrechen: return ErgebnisAbbrechen;
    case KnopfWiederholen: return ErgebnisWiederholen;
    case KnopfIgnorieren: return ErgebnisIgnorieren;
    case KnopfAlle: return ErgebnisAlle;
    default: return 0;
  }
}

void VerbindeSyntaxmeldung() {
  SetzeSyntaxmeldung([](const QString& meldung) {
    ZeigeHinweis(meldung, 2, 1, KnopfOK, KnopfHilfe, 0, 'E');
    ZeigeHilfe(QStringLiteral("Zeiteingabe"));
  });
}
