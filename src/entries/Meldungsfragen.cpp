#include "entries/Meldungsfragen.h"

#include <QApplication>

#include "common/Hinweis.h"
#include "common/Sprache.h"
#include "data/Programmzustand.h"

int StelleMeldungsfrage(Meldungsfrage frage) { return StelleMeldungsfrage(frage, QString()); }

int StelleMeldungsfrage(Meldungsfrage frage, const QString& vorweg) {
  if (frage == Meldungsfrage::Loeschen) QApplication::beep();
  Hinweis h = Hinweisangaben(frage, Programm::Sprache, Programm::Kopfsatz.ZeitMitStunden);
  if (!vorweg.isEmpty()) h.text = vorweg + QStringLiteral("\n\n") + h.text;
  return ZeigeHinweis(h);
}

Rueckfrage Meldungsfragen() {
  return [](Meldungsfrage frage) { return StelleMeldungsfrage(frage); };
}
