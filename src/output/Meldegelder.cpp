#include "output/Meldegelder.h"

#include <cmath>

#include "data/Programmzustand.h"
#include "data/Satzdatei.h"
#include "output/Nachschlagen.h"

namespace {

// Adds every used slot of records 1.. to `anzahl` and its fee to `summe`.
template <class T>
void ZaehleStarts(const QString& pfad, const QList<TMeldegeld>& gebuehren, int& anzahl, double& summe) {
  const QList<T> saetze = LeseAlleSaetze<T>(pfad);
  for (qsizetype i = 1; i < saetze.size(); ++i)
    for (const TMeldung& slot : saetze[i].Meldungen) {
      if (slot.WkIndex <= 0) continue;
      ++anzahl;
      summe += SatzAn(gebuehren, slot.WkIndex, Programm::Pfade.Meldegeld).Betrag;
    }
}

}  // namespace

Meldegelder BerechneMeldegelder() {
  const QString& gebuehrenPfad = Programm::Pfade.Meldegeld;
  const QList<TMeldegeld> gebuehren = LeseAlleSaetze<TMeldegeld>(gebuehrenPfad);
  const double pauschale = SatzAn(gebuehren, 0, gebuehrenPfad).Betrag;
  Meldegelder g;
  ZaehleStarts<TEinzelmeldung>(Programm::Pfade.EMeldung, gebuehren, g.AnzahlEinzelstarts, g.MeldegeldEinzel);
  ZaehleStarts<TStaffelmeldung>(Programm::Pfade.SMeldung, gebuehren, g.AnzahlStaffelstarts, g.MeldegeldStaffel);
  g.MeldegeldGesamt = (pauschale + g.MeldegeldEinzel) + g.MeldegeldStaffel;
  return g;
}

QString Betragstext(double betrag) {
  // the flat fee is shown as a difference of sums: a remainder below half a cent is no "-0.00"
  if (std::abs(betrag) < 0.005) betrag = 0.0;
  return QString::number(betrag, 'f', 2).rightJustified(10, QLatin1Char(' '));
}

QString BetragstextZusammenfassung(double betrag, char sprache) {
  QString text = Betragstext(betrag).left(16);
  if (sprache == 'D' || sprache == 'F') text.replace(QLatin1Char('.'), QLatin1Char(','));
  return text;
}
