/*
 * Derives the list of sections from the event records and makes the texts and the tab stop for
 * showing it. LeseAbschnitte decodes the file and hands the events to AbschnitteDerWettkaempfe,
 * which can also be called with events already in memory.
 */
#include "kern/officials/Abschnittsliste.h"

#include <cmath>

#include "kern/common/Sprache.h"
#include "kern/data/Saetze.h"
#include "kern/data/Satzdatei.h"

namespace {
// One dialog unit of the scale numerator, 1/1280 (0.00078125).
constexpr double Dialogeinheit = 1.0 / 1280;
}  // namespace

QList<Abschnitt> LeseAbschnitte(const QString& wettkampfPfad) {
  // record 0 is no event and is never decoded
  const QList<QByteArray> saetze = Satzdatei::LeseAlle(wettkampfPfad, TWettkampf::Groesse);
  // One default event stands in for record 0, so that list indexes equal record numbers; an empty
  // file gives an empty list.
  QList<TWettkampf> wettkaempfe(qMin<qsizetype>(saetze.size(), 1));
  for (qsizetype i = 1; i < saetze.size(); ++i)
    wettkaempfe.append(Satzdatei::Entschluesseln<TWettkampf>(wettkampfPfad, saetze[i]));
  return AbschnitteDerWettkaempfe(wettkaempfe);
}

QList<Abschnitt> AbschnitteDerWettkaempfe(const QList<TWettkampf>& wettkaempfe) {
  QList<Abschnitt> liste;
  int hoechste = 0;
  for (qsizetype i = 1; i < wettkaempfe.size(); ++i) {
    const TWettkampf& w = wettkaempfe[i];
    // Section numbers 1, 1, 2, 1, 3 give 1, 2, 3, each with the date of its first event. A number
    // of 0 or less is never listed.
    if (w.Abschnitt > hoechste) {
      liste.append({w.Abschnitt, w.Datum});
      hoechste = w.Abschnitt;
    }
  }
  return liste;
}

QString AbschnittsZeile(const Abschnitt& a) {
  return NachSprache("Abschnitt ", "section ", "section ") + QString::number(a.Nummer) + QLatin1Char('\t') +
         NachSprache("am   ", "at   ", "le   ") + a.Datum;
}

QString ZahlEinsaetzeText(int ausgewaehlt, int zeilen) {
  return QString::number(ausgewaehlt) + NachSprache(" von ", " of ", " sur ") + QString::number(zeilen) +
         QLatin1Char('\n') + NachSprache("Abschnitt(en) ausgewählt", "section(s) selected", "section(s) choisi(s)");
}

int AbschnittsTabstopp(int zaehler, int nenner) {
  // For 100 / 100, f is 1.421875, f * 65 is about 92.42, and the result is 93.
  const double f = 1.5 - Dialogeinheit * zaehler;
  return static_cast<int>(std::lround(f * 65.0 * zaehler / nenner)) + 1;
}
