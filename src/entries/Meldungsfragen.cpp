#include "entries/Meldungsfragen.h"

#include <QApplication>

#include "common/Hinweis.h"
#include "common/Sprache.h"
#include "data/Programmzustand.h"

int StelleMeldungsfrage(Meldungsfrage frage) { return StelleMeldungsfrage(frage, QString()); }

int StelleMeldungsfrage(Meldungsfrage frage, const QString& vorweg) {
  if (frage == Meldungsfrage::Loeschen) QApplication::beep();
  const Meldungshinweis h = Hinweisangaben(frage, Programm::Sprache, Programm::Kopfsatz.ZeitMitStunden);
  const QString text = vorweg.isEmpty() ? h.Text : vorweg + QStringLiteral("\n\n") + h.Text;
  return ZeigeHinweis(text, h.Anzahl, h.Vorgabe, h.Knoepfe[0], h.Knoepfe[1], h.Knoepfe[2], h.Art);
}

Rueckfrage Meldungsfragen() {
  return [](Meldungsfrage frage) { return StelleMeldungsfrage(frage); };
}
