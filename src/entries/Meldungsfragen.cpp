/*
 * Turns a question's key into a message box in the program's language and returns the button
 * pressed; Meldungsfragen wraps this as the callback through which the save and delete code asks.
 */
#include "entries/Meldungsfragen.h"

#include <QApplication>

#include "common/Hinweis.h"
#include "common/Sprache.h"

int StelleMeldungsfrage(Meldungsfrage frage, bool mitStunden) { return StelleMeldungsfrage(frage, mitStunden, QString()); }

int StelleMeldungsfrage(Meldungsfrage frage, bool mitStunden, const QString& vorweg) {
  if (frage == Meldungsfrage::Loeschen) QApplication::beep();
  const Meldungshinweis h = Hinweisangaben(frage, Programm::Sprache, mitStunden);
  // Without `vorweg` no blank lines stand above the question.
  const QString text = vorweg.isEmpty() ? h.Text : vorweg + QStringLiteral("\n\n") + h.Text;
  return ZeigeHinweis(text, h.Anzahl, h.Vorgabe, h.Knoepfe[0], h.Knoepfe[1], h.Knoepfe[2], h.Art);
}

Rueckfrage Meldungsfragen(bool mitStunden) {
  return [mitStunden](Meldungsfrage frage) { return StelleMeldungsfrage(frage, mitStunden); };
}
