/*
 * Works out how many pages the entry list has and places each of its lines on them. Umbruch walks
 * the officials, then the swimmers, then the teams, keeping the height of the next line in m_Y;
 * Lege puts a line there and Pruefe turns the page. The number of pages comes from AnzahlListen
 * and not from the layout, so that has to be set beforehand.
 */
#include "kern/output/Meldelistenlayout.h"

#include <type_traits>

#include "kern/output/Nachschlagen.h"
#include "kern/output/Staffelbeine.h"

const Listenmass Listenmass::Rtf{.Kopf = 1045, .LeerzeileVorBlock = true, .TitelNachUmbruch = true};
const Listenmass Listenmass::Druck{.Kopf = 1000, .KampfrichterTitelZaehlt = true};

int Seitenzahl(const Exportdaten& d) {
  // The 4 extra lines mean there is at least one page. Adding 49 rounds up: 50 lines make one
  // page, 51 make two.
  const int zeilen = d.AnzahlMeldebloecke + d.Gelder.AnzahlEinzelstarts + d.Gelder.AnzahlStaffelstarts +
                     d.AnzahlBeinzeilen + d.AnzahlKampfrichter + 4;
  return (zeilen + 49) / 50;
}

namespace {

using Art = Listenzeile::Zeilenart;
using Kopf = Listenzeile::Kopfart;
constexpr int Zeile = Listenmass::ProZeile;

class Umbruch {
 public:
  Umbruch(const Exportdaten& d, const Listenmass& m) : m_Daten(d), m_Mass(m), m_Y(m.Kopf) {
    m_Seiten.append(Listenseite());
  }

  QList<Listenseite> Seiten() {
    const Wettkampfmodell& w = m_Daten.Wettkampf();
    Lege({.Art = Art::KampfrichterTitel});
    if (m_Mass.KampfrichterTitelZaehlt) m_Y += 2 * Zeile;
    const QList<TKampfrichter>& kampfrichter = w.Kampfrichter();
    for (qsizetype k = 1; k < kampfrichter.size(); ++k) {
      Lege({.Art = Art::Kampfrichter, .Satz = k});
      m_Y += Zeile;
      Pruefe();
    }
    m_Y += Zeile;
    Lege({.Art = Art::MeldungenTitel});
    m_Y += 2 * Zeile;
    Pruefe();
    Bloecke(w.Schwimmer(), false, w.Einzeldatei.Pfad());
    Bloecke(w.Staffeln(), true, w.Staffeldatei.Pfad());
    return m_Seiten;
  }

 private:
  // Does not advance m_Y; the caller does, since headings take more room than entries.
  void Lege(Listenzeile z) {
    z.Y = m_Y;
    m_Seiten.last().append(z);
  }

  void Leerzeile() {
    if (!m_Mass.LeerzeileVorBlock) return;
    Lege({.Art = Art::Leerzeile});
    m_Y += Zeile;
  }

  // Starts the next page when this one is full and pages are left; true when it did.
  bool Pruefe() {
    // On the last counted page the lines run on past the limit instead of opening a page that the
    // count doesn't include.
    if (m_Y <= Listenmass::Seitengrenze || m_Seiten.size() >= m_Daten.AnzahlListen) return false;
    m_Seiten.append(Listenseite());
    m_Y = m_Mass.Kopf;
    if (m_Mass.TitelNachUmbruch) {
      Lege({.Art = Art::Fortsetzung});
      m_Y += 2 * Zeile;
    }
    return true;
  }

  template <class Satz>
  void Bloecke(const QList<Satz>& saetze, bool staffel, const QString& pfad) {
    const qint64 wettkaempfe = m_Daten.Wettkampf().Wettkaempfe().size();
    for (qsizetype i = 1; i < saetze.size(); ++i) {
      const Satz& s = saetze[i];
      if (s.Satznummer < 0 || s.Meldungen[0].WkIndex == 0) continue;
      Leerzeile();
      Kopf kopf = Kopf::Erster;
      for (int k = 0; k < AnzahlMeldungen; ++k) {
        if (s.Meldungen[k].WkIndex <= 0) continue;
        // Checked before Beine uses the index to fetch the event.
        PruefeWettkampfIndex(s.Meldungen[k].WkIndex, wettkaempfe, pfad, i);
        Lege({.Art = Art::Meldung, .Satz = i, .Staffel = staffel, .Slot = k, .Kopf = kopf});
        m_Y += Zeile;
        kopf = Kopf::Ohne;
        if constexpr (std::is_same_v<Satz, TStaffelmeldung>) Beine(s, i, k);
        // Pruefe comes first so that it runs after every entry. The heading is repeated only if
        // the page turned and the next slot holds an entry.
        if (Pruefe() && k < AnzahlMeldungen - 1 && s.Meldungen[k + 1].WkIndex > 0) {
          Leerzeile();
          kopf = Kopf::Wiederholt;
        }
      }
      m_Y += Zeile;
      Pruefe();
    }
  }

  // The legs of team `i` in the event of its slot `k`, a line each under the entry.
  void Beine(const TStaffelmeldung& s, qsizetype i, int k) {
    const TWettkampf& w = m_Daten.Wettkampf().Wettkaempfe().at(s.Meldungen[k].WkIndex);
    for (const QString& bein : Beinzeilen(m_Daten.Wettkampf().Beine(), s, w.WkNr)) {
      // Checked before each leg, not after: a full page after the last leg is left to Bloecke,
      // which needs the result to repeat the heading.
      Pruefe();
      Lege({.Art = Art::Bein, .Satz = i, .Staffel = true, .Slot = k, .Text = bein});
      m_Y += Zeile;
    }
  }

  // Held by reference, so both must outlive the Umbruch; Meldelistenseiten uses it only within one
  // expression.
  const Exportdaten& m_Daten;
  const Listenmass& m_Mass;
  int m_Y;
  QList<Listenseite> m_Seiten;
};

}  // namespace

QList<Listenseite> Meldelistenseiten(const Exportdaten& daten, const Listenmass& mass) {
  return Umbruch(daten, mass).Seiten();
}
