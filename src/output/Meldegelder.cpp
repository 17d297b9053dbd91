/*
 * Adds up what the entries cost and puts amounts into text. A slot's WkIndex is also the number of
 * its fee record, and fee record 0 holds the flat fee, so BerechneMeldegelder reads the fee file
 * once and ZaehleStarts looks up each used slot in it. The text functions work only on finished
 * sums.
 */
#include "output/Meldegelder.h"

#include <cmath>

#include "data/Saetze.h"
#include "data/Satzdatei.h"
#include "output/Nachschlagen.h"

namespace {

// Adds every used slot of records 1.. to `anzahl` and its fee to `summe`.
template <class T>
void ZaehleStarts(const QString& pfad, const QList<TMeldegeld>& gebuehren, const QString& gebuehrenPfad, int& anzahl,
                  double& summe) {
  const QList<T> saetze = LeseAlleSaetze<T>(pfad);
  for (qsizetype i = 1; i < saetze.size(); ++i)
    for (const TMeldung& slot : saetze[i].Meldungen) {
      // Skips an unused slot but goes on to the next, so a gap hides nothing behind it. Index 0
      // must not get through: it would charge the flat fee as a start.
      if (slot.WkIndex <= 0) continue;
      ++anzahl;
      summe += SatzAn(gebuehren, slot.WkIndex, gebuehrenPfad).Betrag;
    }
}

}  // namespace

Meldegelder BerechneMeldegelder(const Dateipfade& pfade) {
  const QString& gebuehrenPfad = pfade.Meldegeld;
  const QList<TMeldegeld> gebuehren = LeseAlleSaetze<TMeldegeld>(gebuehrenPfad);
  // Throws if the fee file has no record at all, even when there are no entries.
  const double pauschale = SatzAn(gebuehren, 0, gebuehrenPfad).Betrag;
  Meldegelder g;
  ZaehleStarts<TEinzelmeldung>(pfade.EMeldung, gebuehren, gebuehrenPfad, g.AnzahlEinzelstarts, g.MeldegeldEinzel);
  ZaehleStarts<TStaffelmeldung>(pfade.SMeldung, gebuehren, gebuehrenPfad, g.AnzahlStaffelstarts, g.MeldegeldStaffel);
  // For example, 20.00 flat, 13.50 for swimmers and 12.00 for relays give 45.50.
  g.MeldegeldGesamt = (pauschale + g.MeldegeldEinzel) + g.MeldegeldStaffel;
  return g;
}

QString Betragstext(double betrag) {
  // the flat fee is shown as a difference of sums: a remainder below half a cent is no "-0.00"
  if (std::abs(betrag) < 0.005) betrag = 0.0;
  return QString::number(betrag, 'f', 2).rightJustified(10, QLatin1Char(' '));
}

QString BetragstextZusammenfassung(double betrag, char sprache) {
  // The padding stays in the text: in German and French 12.5 becomes five blanks and 12,50.
  QString text = Betragstext(betrag).left(16);
  if (sprache == 'D' || sprache == 'F') text.replace(QLatin1Char('.'), QLatin1Char(','));
  return text;
}

QStringList Zusammenfassung(const Meldegelder& g, char sprache) {
  const auto text = [sprache](const char* d, const char* e, const char* f) {
    return QString::fromUtf8(sprache == 'D' ? d : sprache == 'F' ? f : e);
  };
  return {text("Die Meldedatei wird erstellt für", "The Entering-File will be created for",
               "le fichier des inscriptions est aménaget pour"),
          QString(),
          QString::number(g.AnzahlEinzelstarts) +
              text(" Einzelmeldungen", " individual entries", " inscriptions particulaires"),
          QString::number(g.AnzahlStaffelstarts) + text(" Staffelmeldungen", " relay-entries", " inscriptions des relais"),
          QString(),
          text("Meldegeld:   ", "Entering-Fee:   ", "Droits d'annonces:   ") +
              BetragstextZusammenfassung(g.MeldegeldGesamt, sprache) + QStringLiteral(" Euro")};
}
