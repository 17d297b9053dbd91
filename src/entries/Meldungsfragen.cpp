#include "entries/Meldungsfragen.h"

#include <QApplication>

#include "common/Hinweis.h"
#include "common/Sprache.h"
#include "data/Programmzustand.h"

int StelleMeldungsfrage(Meldungsfrage frage) {
  if (frage == Meldungsfrage::Loeschen) QApplication::beep();
  const Meldungshinweis h = Hinweisangaben(frage, Programm::Sprache, Programm::Kopfsatz.ZeitMitStunden);
  return ZeigeHinweis(h.Text, h.Anzahl, h.Vorgabe, h.Knoepfe[0], h.Knoepfe[1], h.Knoepfe[2], h.Art);
}

Rueckfrage Meldungsfragen() { return StelleMeldungsfrage; }
