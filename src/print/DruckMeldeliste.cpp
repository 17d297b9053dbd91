/*
 * Draws the entry list page by page: officials, then swimmers, then relay teams. m_Y is the shared
 * position: the drawing methods move it down, Seitenwechsel compares it with the limit, and
 * Seitenkopf sets it back to the top of the body. The number of pages is not found here but comes
 * from Exportdaten, because the first header already prints it. Event records must be loaded
 * before the entry blocks, and the relay legs before the team blocks.
 */
#include "print/DruckMeldeliste.h"

#include "common/Texthilfen.h"
#include "common/Zeiten.h"
#include "common/Sprache.h"
#include "data/Satzdatei.h"
#include "data/Wettkampfdaten.h"
#include "entries/Schwimmerbestand.h"
#include "print/Druckangaben.h"
#include "print/Druckauftrag.h"
#include "print/Druckwerkzeug.h"
#include "output/Nachschlagen.h"
#include "output/Staffelbeine.h"

namespace {

using A = Druckkontext::Ausrichtung;
QString T(const QString& text) { return EntferneLeerzeichen(text); }

constexpr int NachKopf = 1000;     // y of the first body line of a page
constexpr int ProZeile = 45;
// Gives 50 lines a page, as Seitenzahl assumes: the fiftieth stands at 1000 + 49 * 45 = 3205, and
// the advance after it to 3250 passes the limit.
constexpr int Seitengrenze = 3215;  // past it a new page begins, while pages are left
constexpr int Namensrand = 790;     // an official's name stops before "( Gruppe"
constexpr int Wettkampfspalte = 1830;  // right edge of the event numbers
constexpr int Beineinzug = 250;        // a relay leg's line, under its team's name

class Meldeliste {
 public:
  Meldeliste(Druckkontext& k, const Exportdaten& d)
      : m_K(k),
        m_Pfade(d.Pfade),
        m_Seitenzahl(d.AnzahlListen),
        m_Verein(LeseSatz<TVerein>(d.Pfade.Verein, 1)),
        m_Veranstaltung(LeseDruckveranstaltung(d.Pfade)) {}

  void Zeichne() {
    Seitenkopf();
    Kampfrichter();
    m_Wettkaempfe = LeseAlleSaetze<TWettkampf>(m_Pfade.Wettkampf);
    Einzelmeldungen();
    Staffelmeldungen();
  }

 private:
  void Seitenkopf() {
    Druckkontext& k = m_K;
    DruckeKopftitel(k, QStringLiteral("Meldeliste"), QStringLiteral("Entering-List"),
                    QStringLiteral("Liste d'inscriptions"));
    k.DruckeRundrechteck(100, 290, 2300, 960);
    k.DruckeLinie(1200, 290, 1200, 580);
    k.DruckeLinie(100, 580, 2300, 580);
    k.DruckeLinie(100, 770, 2300, 770);

    DruckeAnschrift(k, m_Verein, 200, {310, 360, 410, 460, 510}, 1150);
    DruckeKontakt(k, m_Verein, 1300, 315, 50, 2250);
    k.DruckeTextBegrenzt(1300, 510, 2250, VerbandUndId(m_Verein));

    k.DruckeText(200, 610, QStringLiteral("Veranstaltung"));
    k.SchriftHoehe(40);
    k.DruckeText(200, 660, QStringLiteral("Competition"));
    k.DruckeText(200, 710, QStringLiteral("Organisation"));
    k.SchriftHoehe(45);
    k.DruckeText(600, 610, m_Veranstaltung.Bezeichnung);
    k.DruckeText(600, 660, m_Veranstaltung.Zeitraum);
    k.DruckeText(600, 710, m_Veranstaltung.Ort);

    k.DruckeText(200, 810, QStringLiteral("Seite"));
    k.DruckeText(500, 810, QStringLiteral("von"));
    k.SetzeAusrichtung(A::Mitte);
    k.SchriftHoehe(80);
    k.DruckeZahl(400, 838, m_Seitennummer);
    k.DruckeZahl(700, 838, m_Seitenzahl);
    k.SchriftHoehe(45);
    k.DruckeText(1800, 810, QStringLiteral("Wk-Nr."));
    k.DruckeText(2110, 810, QStringLiteral("Meldezeit"));
    k.SchriftHoehe(40);
    k.DruckeText(1800, 855, QStringLiteral("Event-No"));
    k.DruckeText(1800, 900, QStringLiteral("No de compétition"));
    k.DruckeText(2110, 855, QStringLiteral("Entering Time"));
    k.DruckeText(2110, 900, QStringLiteral("temps d'inscription"));
    k.SetzeAusrichtung(A::Links);
    k.DruckeText(200, 855, QStringLiteral("Page"));
    k.DruckeText(500, 855, QStringLiteral("from"));
    k.DruckeText(200, 900, QStringLiteral("Page"));
    k.DruckeText(500, 900, QStringLiteral("sur"));
    // Left alignment and height 45 are what the body lines count on; a header drawn in the middle
    // of a block must leave them so.
    k.SchriftHoehe(45);
    m_Y = NachKopf;
  }

  // After an advance: a new page when this one is full and pages are left; true when it began one.
  bool Seitenwechsel() {
    // A line exactly at the limit still fits. On the last page the answer stays false, so the page
    // number never passes the printed total.
    if (m_Y <= Seitengrenze || m_Seitennummer >= m_Seitenzahl) return false;
    m_K.NeueSeite();
    // Counted up before the header is drawn, which prints the number.
    ++m_Seitennummer;
    Seitenkopf();
    return true;
  }

  void Ueberschrift(const QString& text) {
    m_K.SchriftFett();
    m_K.Unterstreichen(true);
    m_K.DruckeText(150, m_Y, text);
    m_Y += 2 * ProZeile;
    m_K.SchriftNormal();
    m_K.Unterstreichen(false);
  }

  void Kampfrichter() {
    Ueberschrift(QStringLiteral("Kampfrichter / Officials / Arbitres"));
    const QList<TKampfrichter> kampfrichter = LeseAlleSaetze<TKampfrichter>(m_Pfade.Kari);
    for (qsizetype i = 1; i < kampfrichter.size(); ++i) {
      const TKampfrichter& kr = kampfrichter[i];
      QStringList abschnitte;
      // The index is the section number: with flags 1 and 3 set, the line shows "1, 3".
      for (int a = 1; a <= 255; ++a)
        if (kr.Einsaetze[a]) abschnitte << QString::number(a);
      m_K.DruckeTextBegrenzt(200, m_Y, Namensrand, kr.Name);
      m_K.DruckeText(800, m_Y, QStringLiteral("( Gruppe %1 )").arg(kr.Gruppe));
      m_K.DruckeText(1100, m_Y, QStringLiteral("Abschnitte: ") +
                                    (abschnitte.isEmpty() ? QStringLiteral("  ") : abschnitte.join(QStringLiteral(", "))));
      m_Y += ProZeile;
      Seitenwechsel();
    }
    // The page check comes only after the heading, so the heading stays on the current page and
    // the entries start on a new one if that is full.
    m_Y += ProZeile;
    Ueberschrift(QStringLiteral("Meldungen / Entries / Inscriptions"));
    Seitenwechsel();
  }

  // The header of a swimmer or team on the line of its entry `nummer`; the text at
  // 1200 stops a blank's width before that entry's event number.
  void Kopf(const QString& name, const QString& zusatz, const QString& nummer) {
    // Leaves m_Y alone, because the first entry goes on the same line. If the number and its blank
    // are 100 wide, the second text must end at 1830 - 100 = 1730.
    m_K.DruckeTextBegrenzt(200, m_Y, 1150, name);
    const int rand = m_K.Breite(nummer + QLatin1Char(' '));
    m_K.DruckeTextBegrenzt(1200, m_Y, Wettkampfspalte - rand, zusatz);
  }

  // The entries of one swimmer or team, `zeit` the right edge of its times.
  // `team`: a relay team, whose legs stand under each of its entries.
  void Meldeblock(const TMeldungen& meldungen, const QString& name, const QString& zusatz,
                  const QString& wiederholung, int zeit, const TStaffelmeldung* team = nullptr) {
    auto wkNr = [&](int slot) { return SatzAn(m_Wettkaempfe, meldungen[slot].WkIndex, m_Pfade.Wettkampf).WkNr; };
    // Needs a used first slot; both callers skip records whose slot 0 has index 0.
    Kopf(name, zusatz, wkNr(0));
    for (int s = 0; s < 20 && meldungen[s].WkIndex > 0; ++s) {
      m_K.SetzeAusrichtung(A::Rechts);
      m_K.DruckeText(Wettkampfspalte, m_Y, wkNr(s));
      m_K.DruckeText(zeit, m_Y, ZeitAusSatz(meldungen[s].Meldezeit, m_Veranstaltung.ZeitMitStunden));
      m_K.SetzeAusrichtung(A::Links);
      m_Y += ProZeile;
      if (team)
        for (const QString& bein : Beinzeilen(m_Beine, *team, wkNr(s))) {
          // Checked before the leg, as the line above it may have filled the page; the last leg's
          // advance is checked after the loop.
          Seitenwechsel();
          m_K.DruckeTextBegrenzt(Beineinzug, m_Y, Wettkampfspalte, bein);
          m_Y += ProZeile;
        }
      // Seitenwechsel must stay first in the condition so that it runs after the last entry too.
      // The header is repeated only if a further entry follows, and s < 19 keeps s + 1 within the
      // 20 slots.
      if (Seitenwechsel() && s < 19 && meldungen[s + 1].WkIndex > 0) Kopf(name, wiederholung, wkNr(s + 1));
    }
    // This blank line is the one that Seitenzahl counts for each entry block: a swimmer with two
    // starts takes three lines.
    m_Y += ProZeile;
    Seitenwechsel();
  }

  void Einzelmeldungen() {
    const QList<TEinzelmeldung> schwimmer = LeseAlleSaetze<TEinzelmeldung>(m_Pfade.EMeldung);
    for (qsizetype i = 1; i < schwimmer.size(); ++i) {
      const TEinzelmeldung& s = schwimmer[i];
      if (s.Satznummer < 0 || s.Meldungen[0].WkIndex == 0) continue;
      // A birth year 2009 and pass 123456 give "(2009)   ID: 123456" at first and "(2009)
      // 123456" where the header is repeated.
      const QString jahrgang = QStringLiteral("(") + s.Jahrgang + QStringLiteral(")   ");
      Meldeblock(s.Meldungen, Anzeigename(AngabenAusSatz(s)),
                 jahrgang + QStringLiteral("ID: ") + s.WkPass, jahrgang + s.WkPass, 2190);
    }
  }

  void Staffelmeldungen() {
    const QList<TStaffelmeldung> staffeln = LeseAlleSaetze<TStaffelmeldung>(m_Pfade.SMeldung);
    // Loaded before the loop, as Meldeblock takes the legs from m_Beine.
    m_Beine = Staffelpersonen::Lese(m_Pfade.Staffelpersonen);
    for (qsizetype i = 1; i < staffeln.size(); ++i) {
      const TStaffelmeldung& st = staffeln[i];
      if (st.Satznummer < 0 || st.Meldungen[0].WkIndex == 0) continue;
      const QString klasse = QStringLiteral("(") + T(st.Altersklasse) + QStringLiteral(")");
      // The class is given twice, so the header repeated on a new page equals the first. Passing
      // &st is what makes Meldeblock print the legs.
      Meldeblock(st.Meldungen, QStringLiteral("Mannschaft / Team / Équipe %1").arg(st.StaffelNummer), klasse, klasse,
                 2180, &st);
    }
  }

  Druckkontext& m_K;
  const Dateipfade m_Pfade;
  const int m_Seitenzahl;
  const TVerein m_Verein;
  const Druckveranstaltung m_Veranstaltung;
  QList<TWettkampf> m_Wettkaempfe;
  QList<Staffelperson> m_Beine;  // Staffelpersonen.txt
  int m_Seitennummer = 1;
  int m_Y = NachKopf;
};

}  // namespace

QString MeldelisteTitel(int kopie, int kopien) { return QStringLiteral("Meldeliste  (%1/%2)").arg(kopie).arg(kopien); }

void ZeichneMeldeliste(Druckkontext& k, const Exportdaten& daten) {
  Meldeliste(k, daten).Zeichne();
  k.SchriftHoehe(45);
}

void DruckeMeldeliste(QPrinter& drucker, const Exportdaten& daten, int kopie, int kopien) {
  Druckauftrag(drucker, MeldelisteTitel(kopie, kopien), daten.Exportordner,
               [&](Druckkontext& k) { ZeichneMeldeliste(k, daten); });
}
