#include "common/Hinweis.h"

#include "common/Hilfe.h"
#include "common/THinweisTrans.h"
#include "common/Zeiten.h"

int ZeigeHinweis(const QString& text, int anzahl, int vorgabe, int knopf1, int knopf2, int knopf3, char art) {
  HinweisTest::Meldung m{text, anzahl, vorgabe, {knopf1, knopf2, knopf3}, art};
  if (HinweisTest::Aktiv()) return HinweisTest::Beantworte(m);
  THinweisTrans* dialog = THinweisTrans::Instanz();
  if (!dialog->isVisible()) return dialog->Zeige(text, anzahl, vorgabe, knopf1, knopf2, knopf3, art);
  // A message while another is on screen (an error from an event during it) gets
  // a dialog of its own, so that the first one's modal loop stays intact.
  THinweisTrans zweiter(dialog->parentWidget());
  zweiter.Scalieren();
  return zweiter.Zeige(text, anzahl, vorgabe, knopf1, knopf2, knopf3, art);
}

namespace {

// The swim-time syntax error goes through the message dialog, then to its help topic.
[[maybe_unused]] const bool SyntaxmeldungInstalliert = [] {
  SetzeSyntaxmeldung([](const QString& meldung) {
    ZeigeHinweis(meldung, 2, 1, KnopfOK, KnopfHilfe, 0, 'E');
    ZeigeHilfe(QStringLiteral("Zeiteingabe"));
  });
  return true;
}();

}  // namespace
