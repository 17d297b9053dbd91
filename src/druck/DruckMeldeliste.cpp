/*
 * Prints the entry list from lines that a layout step has already sorted into pages and given a y
 * position, so the code here only turns each line into text at fixed x positions. For each page it
 * draws the header first and then the lines, looking up officials, swimmers and teams in the model
 * by the index the line carries. All drawing goes through one context whose font and alignment
 * persist from call to call, so a method that changes them sets them back for the next line.
 */
#include "druck/DruckMeldeliste.h"

#include "kern/common/Texthilfen.h"
#include "kern/common/Zeiten.h"
#include "kern/common/Sprache.h"
#include "kern/entries/Schwimmerbestand.h"
#include "druck/Druckangaben.h"
#include "druck/Druckauftrag.h"
#include "druck/Druckwerkzeug.h"
#include "kern/output/Meldelistenlayout.h"

namespace {

using A = Druckkontext::Ausrichtung;
QString T(const QString& text) { return EntferneLeerzeichen(text); }

constexpr int Namensrand = 790;        // an official's name stops before "( Gruppe"
constexpr int Wettkampfspalte = 1830;  // right edge of the event numbers
constexpr int Beineinzug = 250;        // a relay leg's line, under its team's name

// Lives only for one drawing run: it keeps references to the context, the data and the model,
// which must all outlast it. Club and competition are fetched once in the constructor, so every
// page header shows the same values.
class Meldeliste {
 public:
  Meldeliste(Druckkontext& k, const Exportdaten& d)
      : m_K(k),
        m_Daten(d),
        m_Wettkampf(d.Wettkampf()),
        m_Seitenzahl(d.AnzahlListen),
        m_Verein(m_Wettkampf.Verein()),
        m_Veranstaltung(DruckveranstaltungVon(m_Wettkampf)) {}

  void Zeichne() {
    // Must be filled before the first line is drawn, because Meldung finds the event number of an
    // entry in this list.
    m_Wettkaempfe = m_Wettkampf.Wettkaempfe();
    const QList<Listenseite> seiten = Meldelistenseiten(m_Daten, Listenmass::Druck);
    for (qsizetype i = 0; i < seiten.size(); ++i) {
      // The caller has already begun the first page, so a break comes only between pages: three
      // pages make two calls. With no pages nothing is drawn, not even a header.
      if (i > 0) m_K.NeueSeite();
      m_Seitennummer = int(i) + 1;
      Seitenkopf();
      for (const Listenzeile& z : seiten[i]) Zeichne(z);
    }
  }

 private:
  // Leaves the context at height 45, normal weight and left-aligned, which the lines of the page
  // rely on; they set no height of their own.
  void Seitenkopf() {
    Druckkontext& k = m_K;
    DruckeKopftitel(k, QStringLiteral("Meldeliste"), QStringLiteral("Entering-List"),
                    QStringLiteral("Liste d'inscriptions"));
    // The lines at 580 and 770 divide the frame into three bands: club, competition, and page
    // number with column headings. The upright at 1200 crosses the top band only, between address
    // and contact.
    k.DruckeRundrechteck(100, 290, 2300, 960);
    k.DruckeLinie(1200, 290, 1200, 580);
    k.DruckeLinie(100, 580, 2300, 580);
    k.DruckeLinie(100, 770, 2300, 770);

    // The address stops at 1150, short of the upright at 1200. The contact lines fall on 315, 365
    // and 415, which leaves 510 free for federation and club number.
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
    // Centring holds for the two page numbers and the column headings alike: 1800 and 2110 are
    // middles of columns, not left edges. The left-aligned labels at 855 and 900 therefore have to
    // wait until the alignment is set back.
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
    k.SchriftHoehe(45);
  }

  void Ueberschrift(int y, const QString& text) {
    m_K.SchriftFett();
    m_K.Unterstreichen(true);
    m_K.DruckeText(150, y, text);
    m_K.SchriftNormal();
    m_K.Unterstreichen(false);
  }

  // The meaning of z.Satz depends on the kind of line: it is an index into the officials, the
  // relay teams or the swimmers, so kind and index must come from the same layout. The text of a
  // relay leg arrives finished and is only cut at the event column.
  void Zeichne(const Listenzeile& z) {
    using Art = Listenzeile::Zeilenart;
    switch (z.Art) {
      case Art::KampfrichterTitel: return Ueberschrift(z.Y, QStringLiteral("Kampfrichter / Officials / Arbitres"));
      case Art::Kampfrichter: return Kampfrichter(z.Y, m_Wettkampf.Kampfrichter().at(z.Satz));
      case Art::MeldungenTitel: return Ueberschrift(z.Y, QStringLiteral("Meldungen / Entries / Inscriptions"));
      case Art::Meldung: return z.Staffel ? Staffel(z) : Schwimmer(z);
      case Art::Bein: return m_K.DruckeTextBegrenzt(Beineinzug, z.Y, Wettkampfspalte, z.Text);
      case Art::Fortsetzung:
      case Art::Leerzeile: return;  // the printed list has neither
    }
  }

  void Kampfrichter(int y, const TKampfrichter& kr) {
    QStringList abschnitte;
    // The index is the section number itself, so slot 0 is passed over. Flags set at 1 and 3 print
    // as "Abschnitte: 1, 3"; with none set, two blanks follow the colon.
    for (int a = 1; a <= 255; ++a)
      if (kr.Einsaetze[a]) abschnitte << QString::number(a);
    m_K.DruckeTextBegrenzt(200, y, Namensrand, kr.Name);
    m_K.DruckeText(800, y, QStringLiteral("( Gruppe %1 )").arg(kr.Gruppe));
    m_K.DruckeText(1100, y,
                   QStringLiteral("Abschnitte: ") +
                       (abschnitte.isEmpty() ? QStringLiteral("  ") : abschnitte.join(QStringLiteral(", "))));
  }

  // One entry of a swimmer or team, `zeit` the right edge of its times; the header
  // (`name`, `zusatz` or on a new page `wiederholung`) on the line of its first entry.
  void Meldung(const Listenzeile& z, const TMeldungen& meldungen, const QString& name, const QString& zusatz,
               const QString& wiederholung, int zeit) {
    // A record holds several entries and the line names the one to print, so a swimmer with three
    // events is drawn by three calls with different slots.
    const TMeldung& slot = meldungen[z.Slot];
    const QString wkNr = m_Wettkaempfe.at(slot.WkIndex).WkNr;
    if (z.Kopf != Listenzeile::Kopfart::Ohne) {
      // the text at 1200 stops a blank's width before the entry's event number
      m_K.DruckeTextBegrenzt(200, z.Y, 1150, name);
      // The event number is right-aligned at 1830, so its left end depends on its width. If number
      // and blank take 90 units, the text at 1200 is cut at 1740. The width is measured in the
      // current font, which must be the one the number is then drawn in.
      const int rand = m_K.Breite(wkNr + QLatin1Char(' '));
      m_K.DruckeTextBegrenzt(1200, z.Y, Wettkampfspalte - rand,
                             z.Kopf == Listenzeile::Kopfart::Erster ? zusatz : wiederholung);
    }
    m_K.SetzeAusrichtung(A::Rechts);
    m_K.DruckeText(Wettkampfspalte, z.Y, wkNr);
    m_K.DruckeText(zeit, z.Y, ZeitAusSatz(slot.Meldezeit, m_Veranstaltung.ZeitMitStunden));
    // Headings and officials are drawn with DruckeText, which follows the current alignment; left
    // at right-aligned they would end at their x instead of starting there.
    m_K.SetzeAusrichtung(A::Links);
  }

  // The first entry shows "(2008)   ID: 12345"; where the entries continue on a new page, the
  // repeated header drops the "ID: " and reads "(2008)   12345".
  void Schwimmer(const Listenzeile& z) {
    const TEinzelmeldung& s = m_Wettkampf.Schwimmer().at(z.Satz);
    const QString jahrgang = QStringLiteral("(") + s.Jahrgang + QStringLiteral(")   ");
    Meldung(z, s.Meldungen, Anzeigename(AngabenAusSatz(s)), jahrgang + QStringLiteral("ID: ") + s.WkPass,
            jahrgang + s.WkPass, 2190);
  }

  // A team's header repeats unchanged on a new page, hence the class is passed twice. Its times
  // end at 2180, ten units left of those of the swimmers.
  void Staffel(const Listenzeile& z) {
    const TStaffelmeldung& st = m_Wettkampf.Staffeln().at(z.Satz);
    const QString klasse = QStringLiteral("(") + T(st.Altersklasse) + QStringLiteral(")");
    Meldung(z, st.Meldungen, QStringLiteral("Mannschaft / Team / Équipe %1").arg(st.StaffelNummer), klasse, klasse,
            2180);
  }

  Druckkontext& m_K;
  const Exportdaten& m_Daten;
  // Has to stay declared ahead of m_Verein and m_Veranstaltung: members are initialised in order
  // of declaration, and both are read from this one.
  const Wettkampfmodell& m_Wettkampf;
  // Taken from the export data, not counted from the pages drawn here, so it must have been set
  // for the same data before printing.
  const int m_Seitenzahl;
  const TVerein m_Verein;
  const Druckveranstaltung m_Veranstaltung;
  QList<TWettkampf> m_Wettkaempfe;
  int m_Seitennummer = 1;
};

}  // namespace

QString MeldelisteTitel(int kopie, int kopien) { return QStringLiteral("Meldeliste  (%1/%2)").arg(kopie).arg(kopien); }

void ZeichneMeldeliste(Druckkontext& k, const Exportdaten& daten) {
  Meldeliste(k, daten).Zeichne();
  k.SchriftHoehe(45);
}

// The export folder matters only when the printer writes PDF; the title then also becomes the file
// name, so each copy gets its own file.
void DruckeMeldeliste(QPrinter& drucker, const Exportdaten& daten, int kopie, int kopien) {
  Druckauftrag(drucker, MeldelisteTitel(kopie, kopien), daten.Exportordner,
               [&](Druckkontext& k) { ZeichneMeldeliste(k, daten); });
}
