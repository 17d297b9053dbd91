#include "entries/Meldungsfragen.h"

#include <QApplication>

#include "common/Hinweis.h"
#include "common/Programmzustand.h"
#include "common/Zeiten.h"

int StelleMeldungsfrage(Meldungsfrage frage) {
  if (frage == Meldungsfrage::Loeschen) QApplication::beep();
  const Meldungshinweis h = Hinweisangaben(frage, Programm::Sprache, ZeitMitStunden());
  return ZeigeHinweis(h.Text, h.Anzahl, h.Vorgabe, h.Knoepfe[0], h.Knoepfe[1], h.Knoepfe[2], h.Art);
}

Rueckfrage Meldungsfragen() { return StelleMeldungsfrage; }
