#include "fenster/common/Hinweis.h"

#include "fenster/common/Hilfe.h"
#include "fenster/common/HinweisNaht.h"
#include "fenster/common/THinweisTrans.h"
#include "kern/common/Zeiten.h"

int ZeigeHinweis(const Hinweis& hinweis) {
  if (HinweisNaht* naht = HinweisNaht::Aktive()) return naht->Beantworte(hinweis);
  THinweisTrans* dialog = THinweisTrans::Instanz();
  if (!dialog->isVisible()) return dialog->Zeige(hinweis);
  // A message while another is on screen (an error from an event during it) gets
  // a dialog of its own, so that the first one's modal loop stays intact.
  THinweisTrans zweiter(dialog->parentWidget());
  zweiter.Scalieren();
  return zweiter.Zeige(hinweis);
}

void ZeigeFehler(const QString& text) { ZeigeHinweis({text, {KnopfOK}, KnopfOK, Hinweisart::Fehler}); }

void ZeigeInformation(const QString& text) { ZeigeHinweis({text, {KnopfOK}, KnopfOK, Hinweisart::Information}); }

void ZeigeWarnung(const QString& text) { ZeigeHinweis({text, {KnopfOK}, KnopfOK, Hinweisart::Warnung}); }

int Frage(const QString& text, const QList<Knopf>& knoepfe, Knopf vorgabe, Hinweisart art) {
  return ZeigeHinweis({text, knoepfe, vorgabe, art});
}

bool FrageJa(const QString& text, Knopf vorgabe) { return Frage(text, {KnopfJa, KnopfNein}, vorgabe) == ErgebnisJa; }

bool WarnungJa(const QString& text, Knopf vorgabe) {
  return Frage(text, {KnopfJa, KnopfNein}, vorgabe, Hinweisart::Warnung) == ErgebnisJa;
}

void VerbindeSyntaxmeldung() {
  SetzeSyntaxmeldung([](const QString& meldung) {
    Frage(meldung, {KnopfOK, KnopfHilfe}, KnopfOK, Hinweisart::Fehler);
    ZeigeHilfe(QStringLiteral("Zeiteingabe"));
  });
}
