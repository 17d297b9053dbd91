/*
 * Each question ends in the three-argument StelleMeldungsfrage, which builds the message, shows it
 * and hands the dialog's result back as the answer.
 */
#include "fenster/entries/Meldungsfragen.h"

#include <QApplication>

#include "fenster/common/Hinweis.h"
#include "kern/common/Sprache.h"

int StelleMeldungsfrage(Meldungsfrage frage, bool mitStunden) {
  return StelleMeldungsfrage(frage, mitStunden, QString());
}

int StelleMeldungsfrage(Meldungsfrage frage, bool mitStunden, const QString& vorweg) {
  if (frage == Meldungsfrage::Loeschen) QApplication::beep();
  Hinweis h = Hinweisangaben(frage, Programm::Sprache, mitStunden);
  if (!vorweg.isEmpty()) h.text = vorweg + QStringLiteral("\n\n") + h.text;
  return ZeigeHinweis(h);
}

Rueckfrage Meldungsfragen(bool mitStunden) {
  // `mitStunden` is captured by value, so the returned function can outlive this call.
  return [mitStunden](Meldungsfrage frage) { return StelleMeldungsfrage(frage, mitStunden); };
}
