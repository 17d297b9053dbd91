#include "kern/output/Meldegelder.h"

#include <cmath>

#include "kern/common/Sprache.h"
#include "kern/data/Saetze.h"
#include "kern/output/Nachschlagen.h"

namespace {

// The fee of the event at `wkIndex`, which names one of the events; a fee file
// shorter than the event file is the fee file's fault.
double Gebuehr(const QList<TMeldegeld>& gebuehren, qint64 wkIndex, const QString& gebuehrenPfad) {
  if (wkIndex < gebuehren.size()) return gebuehren.at(wkIndex).Betrag;
  throw DateiFehler(gebuehrenPfad, DateiFehler::Operation::Lesen,
                    DateiFehler::Grundtext::Aus(
                        "Sie hat nur %1 Sätze und damit kein Meldegeld für den Wettkampf an Stelle %2.",
                        "It holds only %1 records and so no fee for the event at position %2.",
                        "Il ne contient que %1 enregistrements et donc pas de droits pour l'épreuve à la position %2.",
                        qint64(gebuehren.size()), wkIndex));
}

// Adds every used slot of records 1.. to `anzahl` and its fee to `summe`; a file
// not there yet holds no entries.
template <class T>
void ZaehleStarts(const Satzbestand<T>& datei, const QList<TMeldegeld>& gebuehren, const QString& gebuehrenPfad,
                  qint64 wettkaempfe, int& anzahl, double& summe) {
  const QList<T>& saetze = datei.AlleFallsDa();
  const QString& pfad = datei.Pfad();
  for (qsizetype i = 1; i < saetze.size(); ++i)
    for (const TMeldung& slot : saetze[i].Meldungen) {
      if (slot.WkIndex <= 0) continue;
      PruefeWettkampfIndex(slot.WkIndex, wettkaempfe, pfad, i);
      ++anzahl;
      summe += Gebuehr(gebuehren, slot.WkIndex, gebuehrenPfad);
    }
}

}  // namespace

Meldegelder BerechneMeldegelder(const Wettkampfmodell& modell) {
  const QString& gebuehrenPfad = modell.Meldegelddatei.Pfad();
  const QList<TMeldegeld>& gebuehren = modell.Meldegelddatei.Alle();
  const double pauschale = SatzAn(gebuehren, 0, gebuehrenPfad).Betrag;
  const qint64 wettkaempfe = modell.Wettkampfdatei.Anzahl();
  Meldegelder g;
  ZaehleStarts(modell.Einzeldatei, gebuehren, gebuehrenPfad, wettkaempfe, g.AnzahlEinzelstarts, g.MeldegeldEinzel);
  ZaehleStarts(modell.Staffeldatei, gebuehren, gebuehrenPfad, wettkaempfe, g.AnzahlStaffelstarts, g.MeldegeldStaffel);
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

QStringList Zusammenfassung(const Meldegelder& g, char sprache) {
  const auto text = [sprache](const char* d, const char* e, const char* f) { return NachSprache(sprache, d, e, f); };
  return {
      text("Die Meldedatei wird erstellt für", "The Entering-File will be created for",
           "le fichier des inscriptions est aménaget pour"),
      QString(),
      QString::number(g.AnzahlEinzelstarts) +
          text(" Einzelmeldungen", " individual entries", " inscriptions particulaires"),
      QString::number(g.AnzahlStaffelstarts) + text(" Staffelmeldungen", " relay-entries", " inscriptions des relais"),
      QString(),
      text("Meldegeld:   ", "Entering-Fee:   ", "Droits d'annonces:   ") +
          BetragstextZusammenfassung(g.MeldegeldGesamt, sprache) + QStringLiteral(" Euro")};
}
