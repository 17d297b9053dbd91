/*
 * Builds the list of entries by event and renders it as HTML. ErstelleUebersicht has Sammle spread
 * the entries of swimmers and then teams over one list per event, sorts each list by time and adds
 * up the entries per section. UebersichtAlsHtml works from that result alone and relies on its
 * order: it numbers the rows as they come and does not sort again.
 */
#include "kern/export/Uebersicht.h"

#include <algorithm>
#include <optional>

#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Schwimmzeit.h"
#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Zeiten.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Wettkampfdaten.h"
#include "kern/data/Staffelpersonen.h"
#include "kern/export/Meldungsnamen.h"
#include "kern/output/Staffelbeine.h"

namespace {

using Sortierte = QList<std::pair<std::optional<Schwimmzeit>, Startmeldung>>;

// `beine(satz, wkIndex)`: the legs of a team in the event.
template <class Satz, class Name, class Beine>
void Sammle(const QList<Satz>& saetze, QList<Sortierte>& je, bool mitStunden, Name name, Beine beine) {
  // Element 0 is passed over here and in the event loop below, in line with event index 0 being
  // refused.
  for (qsizetype i = 1; i < saetze.size(); ++i) {
    if (IstVorlagekopie(saetze[i])) continue;
    for (const TMeldung& m : saetze[i].Meldungen) {
      // `je` has one list per event, so this check keeps a stray index in an entry from reaching
      // outside it.
      if (m.WkIndex <= 0 || m.WkIndex >= je.size()) continue;
      const QString zeit = ZeitAusSatz(m.Meldezeit, mitStunden);
      std::optional<Schwimmzeit> h = Schwimmzeit::AusText(zeit);
      if (h && h->IstNull()) h.reset();  // the no-time value
      // The parsed time is only the sort key; the text goes along for display. A text that gives
      // no time and a zero time both set OhneZeit.
      je[m.WkIndex].append({h, Startmeldung{name(saetze[i]), zeit, !h.has_value(), beine(saetze[i], m.WkIndex)}});
    }
  }
}

}  // namespace

Uebersicht ErstelleUebersicht(const Wettkampfmodell& modell, char sprache) {
  const bool mitStunden = modell.Kopf().ZeitMitStunden;
  const QList<TWettkampf>& wettkaempfe = modell.Wettkaempfe();
  // Same size as the event list, so an entry's WkIndex serves as the index in both; je[0] stays
  // empty.
  QList<Sortierte> je(wettkaempfe.size());
  // Swimmers are collected before teams. As the sort is stable, this order decides between equal
  // times in one event. Swimmers have no legs, hence the empty list.
  Sammle(
      modell.Schwimmer(), je, mitStunden, [](const TEinzelmeldung& s) { return SchwimmerName(s); },
      [](const TEinzelmeldung&, int) { return QStringList(); });
  const QList<Staffelperson>& beine = modell.Beine();
  Sammle(
      modell.Staffeln(), je, mitStunden, [sprache](const TStaffelmeldung& s) { return MannschaftName(s, sprache); },
      [&](const TStaffelmeldung& s, int index) { return Beinzeilen(beine, s, wettkaempfe[index].WkNr); });

  Uebersicht u;
  for (qsizetype i = 1; i < wettkaempfe.size(); ++i) {
    Sortierte& liste = je[i];
    // fastest first, entries without a time last, each group in file order
    std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) {
      // An entry with a time comes before one without: 30.00, none, 28.50 becomes 28.50, 30.00,
      // none. Two entries without a time compare as equal, which the sort needs for a consistent
      // order and which keeps the empty optionals from being read.
      if (a.first.has_value() != b.first.has_value()) return a.first.has_value();
      return a.first.has_value() && *a.first < *b.first;
    });
    WettkampfMeldungen w{static_cast<int>(i), wettkaempfe[i], {}};
    for (const auto& [zeit, meldung] : liste) w.Meldungen.append(meldung);
    // Searched by number because a section need not be in one run of events. Events in sections 1,
    // 2, 1 with 3, 4 and 2 entries give 5 for section 1 and 4 for section 2.
    auto abschnitt = std::find_if(u.Abschnitte.begin(), u.Abschnitte.end(),
                                  [&](const AbschnittsZahl& a) { return a.Abschnitt == w.Wettkampf.Abschnitt; });
    if (abschnitt == u.Abschnitte.end()) {
      u.Abschnitte.append({w.Wettkampf.Abschnitt, 0});
      // Appending may move the list's storage, so the iterator is taken anew.
      abschnitt = u.Abschnitte.end() - 1;
    }
    // Reached for events without entries too, so their section is listed, if need be with 0.
    abschnitt->Meldungen += static_cast<int>(w.Meldungen.size());
    u.Wettkaempfe.append(w);
  }
  return u;
}

QString UebersichtAlsHtml(const Uebersicht& u, const QString& titel, char sprache) {
  auto t = [sprache](const char* d, const char* e, const char* f) { return NachSprache(sprache, d, e, f); };
  // Names, titles and times come from outside the program's own texts and could hold < or &, which
  // would break the page.
  auto esc = [](const QString& s) { return s.toHtmlEscaped(); };
  QString html = QStringLiteral("<html><body><h2>%1</h2>").arg(esc(titel));
  int gesamt = 0;
  for (const WettkampfMeldungen& w : u.Wettkaempfe) {
    const TWettkampf& k = w.Wettkampf;
    // Any language other than 'E' and 'F' gets the German name.
    const QString bezeichnung = sprache == 'E' ? k.BezeichnungE : sprache == 'F' ? k.BezeichnungF : k.BezeichnungD;
    html += QStringLiteral("<h3>%1 %2: %3 (%4)</h3><p>%5, %6 %7 &mdash; %8 %9</p>")
                .arg(t("Wettkampf", "Event", "Épreuve"), esc(EntferneLeerzeichen(k.WkNr)),
                     esc(EntferneLeerzeichen(bezeichnung)), Geschlechtsangabe(k.Geschlecht).Wort(sprache), esc(k.Datum),
                     t("Abschnitt", "section", "section"), QString::number(k.Abschnitt))
                .arg(w.Meldungen.size())
                .arg(t("Meldung(en)", "entry(ies)", "inscription(s)"));
    gesamt += static_cast<int>(w.Meldungen.size());
    // The heading with its count of 0 stays; only the empty table is left out.
    if (w.Meldungen.isEmpty()) continue;
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    int platz = 0;
    for (const Startmeldung& m : w.Meldungen) {
      // Only rows with a time raise the number. As the others come last, the numbers have no gaps;
      // equal times still get numbers of their own, such as 1. and 2.
      html += QStringLiteral("<tr><td align=\"right\">%1</td><td>%2</td><td align=\"right\">%3</td></tr>")
                  .arg(m.OhneZeit ? QString() : QString::number(++platz) + QLatin1Char('.'), esc(m.Name),
                       m.OhneZeit ? t("ohne Meldezeit", "no entry time", "sans temps") : esc(m.Zeittext));
      // The legs get a row of their own under the name, across the name and time columns.
      if (!m.Beine.isEmpty())
        html += QStringLiteral("<tr><td></td><td colspan=\"2\"><small>%1</small></td></tr>")
                    .arg(esc(m.Beine.join(QStringLiteral(", "))));
    }
    html += QStringLiteral("</table>");
  }
  html += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"2\">")
              .arg(t("Meldungen je Abschnitt", "Entries per section", "Inscriptions par section"));
  for (const AbschnittsZahl& a : u.Abschnitte)
    html += QStringLiteral("<tr><td>%1 %2</td><td align=\"right\">%3</td></tr>")
                .arg(t("Abschnitt", "Section", "Section"))
                .arg(a.Abschnitt)
                .arg(a.Meldungen);
  // Summed over the events, not the sections; both count the same entries, so it matches the
  // column above.
  html += QStringLiteral("<tr><td><b>%1</b></td><td align=\"right\"><b>%2</b></td></tr></table></body></html>")
              .arg(t("Zusammen", "Total", "Total"))
              .arg(gesamt);
  return html;
}
