/*
 * Renders the entry list as one RTF document per page. Meldelistenseiten fixes the page breaks
 * first; then a single Meldeliste builds the page header once and keeps it as bytes in two halves,
 * before and after the page number. Each page is announced to the Dokumentablage as a function
 * that joins the halves around its number, draws the lines of that page and returns the finished
 * bytes. The functions share the Meldeliste and the page list and only read them, while each
 * writes into an Einzelablage of its own.
 */
#include "kern/rtf/MeldelisteRtf.h"

#include <QStringBuilder>
#include <memory>

#include "kern/common/Texthilfen.h"
#include "kern/common/Zeiten.h"
#include "kern/entries/Schwimmerbestand.h"
#include "kern/output/Dokumentablage.h"
#include "kern/output/Exportname.h"
#include "kern/output/Meldelistenlayout.h"
#include "kern/rtf/RtfAngaben.h"
#include "kern/rtf/RtfBausteine.h"

namespace {

using namespace Rand;

// Tab stops in twips for a swimmer's line: name at 285, year in brackets at 4537, ID at 5388, then
// event number and entry time, right-aligned at 7654 and 9639 because \tqr applies to the \tx
// after it.
const QString Eintragsabsatz = QStringLiteral("\\pard \\fs18\\qj\\tx285\\tx4537\\tx5388\\tqr\\tx7654\\tqr\\tx9639 ");
const QString Kampfrichterabsatz = QStringLiteral("\\pard \\fs18\\qj\\tx285\\tx3120\\tx4537 ");
// Opens a group and does not close it; the text appended to it ends in "\par", and RtfAusgabe
// writes the "}" with its next opener or run.
const QString Laufanfang = QStringLiteral("{\\plain \\fs18 \\f1\\fs18 ");

// The underlined group is closed at once and a plain one carries the "\par", so the paragraph mark
// is not underlined and the result still ends with one open group, as Lauf expects by default.
QString Unterstrichen(const QString& text) {
  return QStringLiteral("{\\plain \\fs18 \\b\\ul\\f1\\fs18 ") + text +
         QStringLiteral("}{\\plain \\fs18 \\f1\\fs18 \\par");
}

class Meldeliste {
 public:
  // The page header is the same on every page but for its number: made once here.
  explicit Meldeliste(const Exportdaten& daten) : m_Daten(daten) {
    const TVeranstaltung kopf = m_Daten.Wettkampf().Kopf();
    m_Wettkaempfe = m_Daten.Wettkampf().Wettkaempfe();
    const TVerein verein = m_Daten.Wettkampf().Verein();
    m_Anschrift = QList<Absatz>{Datenabsatz(verein.Vereinsname), Datenabsatz(verein.Ansprechpartner),
                                Datenabsatz(verein.Strasse)} +
                  OrtUndLand(verein);
    // 44 goes to the eMail paragraph itself, because two more paragraphs follow it and the cell's
    // own space applies only to the last.
    m_Kontakt = Kontakt(verein, 44) + QList<Absatz>{Leer(), Verbandszeile(verein)};
    m_Veranstaltung = Veranstaltung(kopf, m_Wettkaempfe);
    m_MitStunden = kopf.ZeitMitStunden;
    // The page number is the header's last text, after every data text.
    Einzelablage merker;
    // A throwaway document: only its bytes are wanted, so it has no name. It runs through the same
    // RtfAusgabe as a real page, which gives the header the same line format.
    RtfAusgabe vorlage(merker, QString());
    Seitenkopf(vorlage, QString(Seitenmarke));
    vorlage.Schliesse();
    const QByteArray bytes = merker.Nimm();
    // The last occurrence is the right one: the same character inside a club or competition text
    // would come earlier. The cut drops the mark itself, so with the mark at offset 5000 the
    // halves are bytes 0 to 4999 and everything from 5001.
    const qsizetype marke = bytes.lastIndexOf(char(Seitenmarke.unicode()));
    m_KopfVor = bytes.left(marke);
    m_KopfNach = bytes.mid(marke + 1);
  }

  // Page `nummer` (from 1) as a document of its own; pages are made on any thread at once.
  QByteArray Seite(const Listenseite& seite, int nummer) const {
    Einzelablage ablage;
    RtfAusgabe aus(ablage, ListenName(m_Daten.Vereinsteil, nummer));
    // Roh does not touch the open-run flag. That fits because Seitenkopf ends with no run open and
    // `aus` is new, so the first line drawn gets no stray "}".
    aus.Roh(m_KopfVor + QByteArray::number(nummer) + m_KopfNach);
    for (const Listenzeile& zeile : seite) Zeichne(aus, zeile);
    Seitenende(aus);
    return ablage.Nimm();
  }

 private:
  // Stands in for the page number while the header is built. It must be a single character that
  // the fixed header texts after it do not contain.
  static constexpr QChar Seitenmarke = QChar(1);

  // Must end outside any run, since its bytes are later put in front of page lines by Roh. The
  // table closes its last run itself, and what follows is written with Zeile.
  void Seitenkopf(RtfAusgabe& aus, const QString& nummer) const {
    aus.Kopf(true);
    aus.Logo(true);
    // Needs no opener of its own: the last line written by Logo has already started the centred
    // paragraph.
    aus.Lauf(QStringLiteral("{\\plain \\fs48 \\b\\f1\\fs48 Meldeliste}{\\plain \\fs18 \\f1\\fs18 \\par"));
    aus.Oeffner(QStringLiteral("\\pard \\fs18\\qc "));
    aus.Lauf(Laufanfang + QStringLiteral("Entering-List\\par"));
    aus.Oeffner(QStringLiteral("\\pard \\fs18\\qc "));
    aus.Lauf(Laufanfang + QStringLiteral("Liste d{\\u8217\\'92}inscriptions\\par"));
    aus.Oeffner(QStringLiteral("\\pard \\fs18\\qj "));
    aus.LeeresLauf();

    // Right cell edges in twips, shared by all three rows so that their columns line up. A row
    // always defines seven cells; wider fields are made by merging.
    const int kanten[] = {1040, 1802, 2703, 5068, 6874, 8680, 10488};
    auto zelle = [&](int i, unsigned raender, Verbund verbund, bool schattiert = true) {
      return Zelle{.rechts = kanten[i], .raender = raender, .schattiert = schattiert, .verbund = verbund, .sa = 44};
    };
    const Verbund erste = Verbund::ErsteWaagrecht, weiter = Verbund::WeiterWaagrecht;

    // Seven cells that show as two: columns 0 to 3 hold the address, 4 to 6 the contact data. The
    // merged-in cells carry no text but must still be listed, or the later edges would belong to
    // the wrong cells.
    QList<Zelle> verein{zelle(0, Oben | Links, erste),
                        zelle(1, 0, weiter, false),
                        zelle(2, 0, weiter, false),
                        zelle(3, 0, weiter, false),
                        zelle(4, Oben | Links | Rechts, erste),
                        zelle(5, 0, weiter, false),
                        zelle(6, Rechts, weiter, false)};
    verein[0].absaetze = m_Anschrift;
    verein[4].absaetze = m_Kontakt;
    aus.Tabellenzeile(99, verein);

    // Split differently from the club row: labels over columns 0 to 2, competition data over 3 to
    // 6.
    QList<Zelle> veranstaltung{zelle(0, Oben | Links, erste),
                               zelle(1, 0, weiter, false),
                               zelle(2, 0, weiter, false),
                               zelle(3, Oben | Rechts, erste),
                               zelle(4, Oben | Links | Rechts, weiter),
                               zelle(5, 0, weiter, false),
                               zelle(6, Rechts, weiter, false)};
    veranstaltung[0].absaetze = {Normal(QStringLiteral("Veranstaltung")), Klein(QStringLiteral("Competition")),
                                 Klein(QStringLiteral("Organisation"))};
    veranstaltung[3].absaetze = m_Veranstaltung;
    aus.Tabellenzeile(99, veranstaltung);

    QList<Zelle> seite;
    // Every cell has a top and bottom line, only the outer ones a side line: cell 0 gets 1+4+2 =
    // 7, cell 6 gets 1+4+8 = 13, the others 5.
    for (int i = 0; i < 7; ++i)
      seite.append(
          zelle(i, Oben | Unten | (i == 0 ? unsigned(Links) : 0u) | (i == 6 ? unsigned(Rechts) : 0u), Verbund::Keiner));
    auto dreisprachig = [](const char* d, const char* e, const char* f) {
      return QList<Absatz>{Normal(QLatin1String(d)), Klein(QLatin1String(e)), Klein(QLatin1String(f))};
    };
    // The page numbers in 18 pt.
    auto gross = [](const QString& zahl) {
      return QList<Absatz>{{18, QStringLiteral("{\\plain \\fs36 \\f1\\fs36 ") + zahl}};
    };
    seite[0].absaetze = dreisprachig("Seite", "Page", "Page");
    seite[1].absaetze = gross(nummer);
    seite[2].absaetze = dreisprachig("von", "from", "sur");
    // The total comes from daten.AnzahlListen and not from the page list, so the layout for
    // Listenmass::Rtf has to yield the same number of pages.
    seite[3].absaetze = gross(QString::number(m_Daten.AnzahlListen));
    seite[5].absaetze = dreisprachig("WK-Nr.", "Event-No", "No de comp{\\f2\\u233\\'e9}tition");
    seite[6].absaetze = dreisprachig("Meldezeit", "Entering Time", "temps d{\\u8217\\'92}inscription");
    for (int i : {1, 3}) seite[i].senkrechtMittig = true;
    for (int i : {1, 2, 5, 6}) seite[i].ausrichtung = Ausrichtung::Mitte;
    aus.Tabellenzeile(99, seite);

    aus.Zeile(QStringLiteral("\\pard \\pard \\fs18\\qj "));
    aus.Zeile(QStringLiteral("\\par"));
    // \sbknone starts the new section on the same page. The entries below the table thus get a
    // left margin of 1131 twips in place of the 849 set in Kopf.
    aus.Zeile(QStringLiteral(
        "\\sect \\sectd \\sbknone\\marglsxn1131\\margrsxn566\\headery1440\\footery1440\\endnhere\\endnhere "));
    aus.Listenebenen();
  }

  static void Seitenende(RtfAusgabe& aus) {
    aus.Oeffner(Eintragsabsatz);
    aus.LeeresLauf();
    aus.Oeffner(Eintragsabsatz);
    // The first brace closes this run, the second the "{\rtf1" group opened in Kopf. The run is
    // therefore reported as closed; otherwise a further "}" could follow the end of the document.
    aus.Lauf(Laufanfang + QStringLiteral("}}"), false);
    aus.Schliesse();
  }

  static void Titel(RtfAusgabe& aus, const QString& text) {
    aus.Oeffner(Kampfrichterabsatz);
    aus.LeeresLauf();
    aus.Oeffner(Eintragsabsatz);
    aus.Lauf(Unterstrichen(text));
  }

  // Which fields of `z` count depends on its kind: Satz is an index into the officials, swimmers
  // or relays, and Text is used for a Bein line only.
  void Zeichne(RtfAusgabe& aus, const Listenzeile& z) const {
    using Art = Listenzeile::Zeilenart;
    switch (z.Art) {
      case Art::KampfrichterTitel:
        aus.Oeffner(Kampfrichterabsatz);
        aus.LeeresLauf();
        aus.Oeffner(Kampfrichterabsatz);
        aus.Lauf(Unterstrichen(QStringLiteral("Kampfrichter / Officials / Arbitres")));
        aus.Oeffner(Kampfrichterabsatz);
        aus.LeeresLauf();
        return;
      case Art::Kampfrichter: return Kampfrichter(aus, m_Daten.Wettkampf().Kampfrichter().at(z.Satz));
      case Art::MeldungenTitel: return Titel(aus, QStringLiteral("Meldungen / Entries / Inscriptions"));
      case Art::Fortsetzung:
        Titel(aus, QStringLiteral("Meldungen / Entries / Annonces"));
        aus.Oeffner(Eintragsabsatz);
        aus.LeeresLauf();
        return;
      case Art::Leerzeile:
        aus.Oeffner(Eintragsabsatz);
        aus.LeeresLauf();
        // This second opener is for the line that follows: Meldung writes none of its own when the
        // line carries a name.
        aus.Oeffner(Eintragsabsatz);
        return;
      case Art::Meldung: return Meldung(aus, z);
      case Art::Bein:
        aus.Oeffner(Eintragsabsatz);
        // The first of the four blanks only ends the control word \tab, so the text is indented by
        // three.
        aus.Lauf(Laufanfang % QStringLiteral("\\tab    ") % RtfText(z.Text) % QStringLiteral("\\par"));
        return;
    }
  }

  static void Kampfrichter(RtfAusgabe& aus, const TKampfrichter& kr) {
    QString abschnitte = QStringLiteral("  ");
    // Sections count from 1, so Einsaetze[0] is not read. With 1, 3 and 4 set, the first number
    // replaces the two blanks and the result is "1, 3, 4"; with none set the blanks stay.
    for (int i = 1; i <= TKampfrichter::MaxAbschnitte; ++i)
      if (kr.Einsaetze[i])
        abschnitte =
            abschnitte == QStringLiteral("  ") ? QString::number(i) : abschnitte + QStringLiteral(", %1").arg(i);
    // A hanging indent: the first line starts at the margin, and a long list of sections wraps to
    // 4537, below its own column.
    aus.Oeffner(QStringLiteral("\\pard \\fs18\\qj\\fi-4537\\li4537\\tx285\\tx3120\\tx4537 "));
    aus.Lauf(Laufanfang + QStringLiteral("\\tab ") + RtfText(EntferneLeerzeichen(kr.Name)) +
             QStringLiteral("\\ul0 \\tab ( Gruppe %1 )\\ul0 \\tab Abschnitte: ").arg(kr.Gruppe) + abschnitte +
             QStringLiteral("\\par"));
  }

  // The line of one entry: the first of a swimmer or team, and the first on a new
  // page, after its name.
  void Meldung(RtfAusgabe& aus, const Listenzeile& z) const {
    const Wettkampfmodell& w = m_Daten.Wettkampf();
    // Satz counts within the relays or within the swimmers, so z.Staffel has to be checked before
    // every access with it.
    const TMeldungen& meldungen = z.Staffel ? w.Staffeln().at(z.Satz).Meldungen : w.Schwimmer().at(z.Satz).Meldungen;
    QString zeile;
    // Only a line without a name opens its paragraph here. A line with one relies on
    // Eintragsabsatz still being in force from the line before, as Leerzeile, Fortsetzung and
    // Titel leave it; otherwise its tab stops would be wrong.
    if (z.Kopf == Listenzeile::Kopfart::Ohne) {
      aus.Oeffner(Eintragsabsatz);
      // Three tabs skip name, year and ID, so number and time stand in the same columns as on a
      // swimmer's named line.
      zeile = Laufanfang + QStringLiteral("\\tab \\ul0 \\tab \\ul0 \\tab ");
    } else if (z.Staffel) {
      const TStaffelmeldung& st = w.Staffeln().at(z.Satz);
      zeile = Laufanfang + QStringLiteral("\\tab Mannschaft / Team / Équipe %1\\ul0 \\tab (").arg(st.StaffelNummer) +
              RtfText(EntferneLeerzeichen(st.Altersklasse)) + QStringLiteral(")");
    } else {
      const TEinzelmeldung& s = w.Schwimmer().at(z.Satz);
      zeile = Laufanfang + QStringLiteral("\\tab ") + RtfText(Anzeigename(AngabenAusSatz(s))) +
              QStringLiteral("\\ul0 \\tab (") + RtfText(s.Jahrgang) + QStringLiteral(")\\ul0 \\tab ") +
              (z.Kopf == Listenzeile::Kopfart::Erster ? QStringLiteral("ID: ") : QString()) + RtfText(s.WkPass);
    }
    const TMeldung& slot = meldungen[z.Slot];
    const TWettkampf& wk = m_Wettkaempfe.at(slot.WkIndex);
    aus.Lauf(zeile % QStringLiteral("\\tab ") % RtfText(wk.WkNr) % QStringLiteral("\\tab ") %
             RtfText(ZeitAusSatz(slot.Meldezeit, m_MitStunden)) % QStringLiteral("\\par"));
  }

  // A reference, read again whenever a page is made: the Exportdaten must outlive the last page
  // function and must not change until then.
  const Exportdaten& m_Daten;
  QByteArray m_KopfVor, m_KopfNach;  // the page header before and after its number
  // Kept in the model's order, because the WkIndex of an entry is a position in this list.
  QList<TWettkampf> m_Wettkaempfe;
  bool m_MitStunden = false;
  QList<Absatz> m_Anschrift, m_Kontakt, m_Veranstaltung;
};

}  // namespace

void SchreibeMeldelisteRtf(const Exportdaten& daten, Dokumentablage& ablage) {
  // The page breaks are known before any page is made; then each page is a document of its own.
  const auto liste = std::make_shared<const Meldeliste>(daten);
  // The functions below hold shared pointers, so both objects live on after this function returns,
  // until the last page function is gone.
  const auto seiten = std::make_shared<const QList<Listenseite>>(Meldelistenseiten(daten, Listenmass::Rtf));
  for (qsizetype i = 0; i < seiten->size(); ++i) {
    const int nummer = int(i) + 1;
    // The same number goes into the document name and the header: index 0 gives page 1 in both.
    ablage.Kuendige(ListenName(daten.Vereinsteil, nummer),
                    [liste, seiten, i, nummer] { return liste->Seite(seiten->at(i), nummer); });
  }
}
