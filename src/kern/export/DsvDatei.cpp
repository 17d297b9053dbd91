/*
 * Writes the club's entries as text in exchange format 5, line by line through one Textausgabe.
 * SchreibeDsvDatei fixes the order: framed header, format, meet, sections, events, club,
 * officials, swimmers, relay teams, end mark. Names and other free texts pass through Feld on
 * their way, so that none of them breaks the line's structure. Slots refer to events by index,
 * which Startszeile checks before it looks up the number.
 */
#include "kern/export/DsvDatei.h"

#include "kern/club/Vereinsangaben.h"
#include "kern/common/Einstellungen.h"
#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Verbandscode.h"
#include "kern/common/Version.h"
#include "kern/common/Zeiten.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Wettkampftitel.h"
#include "kern/output/Exportname.h"
#include "kern/output/Nachschlagen.h"
#include "kern/output/Textausgabe.h"

namespace {

const QLatin1Char Blank(' ');
const QString Rahmen = QStringLiteral("(* -------------------------------------------------- *)");

// A data text in a field: a ";" in it would split the field for the importer, and
// "(*" or "*)" would open a comment or end one of ours early, so a blank parts them.
QString Feld(const QString& text) {
  // The character set is converted first, so the replacements see the text as it will be written.
  // "(*)" becomes "( *)" by the first bracket rule and "( * )" by the second; "a;b" becomes "a,b".
  return WandleZeichensatz('A', text)
      .replace(QLatin1Char(';'), QLatin1Char(','))
      .replace(QStringLiteral("(*"), QStringLiteral("( *"))
      .replace(QStringLiteral("*)"), QStringLiteral("* )"));
}

QString Getrimmt(const QString& text) { return Feld(EntferneLeerzeichen(text)); }

// A one-character field of a record, such as the sex.
QChar Zeichenfeld(char zeichen) { return Feld(QString(QLatin1Char(zeichen))).at(0); }

void SchreibeKopf(Textausgabe& aus) {
  aus.Zeile(Rahmen);
  aus.Zeile(QStringLiteral("(*  QEL-SCHWIMM                       Version ") + QLatin1String(QelVersionstext) +
            QStringLiteral("  *)"));
  // The 7 are the four characters in front and the three behind. Cutting to `platz` and then
  // padding to it keeps the closing mark in line with the frame for an address of any length.
  const int platz = Rahmen.size() - 7;  // between "(*  " and " *)"
  aus.Zeile(QStringLiteral("(*  ") + Feld(Einstellungen::Webadresse()).left(platz).leftJustified(platz, Blank) +
            QStringLiteral(" *)"));
  aus.Zeile(Rahmen);
  aus.Zeile(QStringLiteral("(*  Transfer-Modul                                    *)"));
  aus.Zeile(Rahmen);
  aus.Zeile(QString());
  aus.Zeile(QStringLiteral("VEREINSMELDELISTE:"));
}

QString Wettkampfzeile(const TWettkampf& w) {
  const QString titel = Feld(w.BezeichnungD);
  // Padding in front only fills up to 10 characters and cuts nothing, so a longer distance stays
  // whole. The sex letter follows directly, parted by the blank that ends this column.
  const QString spalte =
      (StreckenteilDesTitels(titel) + Blank + StreckeAusTitel(titel).Technik + Blank).rightJustified(10, Blank);
  const Geschlechtsangabe g(w.Geschlecht);
  const QChar geschlecht = Zeichenfeld(g.Buchstabe(5).toLatin1());
  // The number is right-aligned in four places, "12" as "  12". The title goes inside a comment,
  // which is sound only because Feld has already parted any "*)" in it.
  return QStringLiteral("WETTKAMPF: ") + Getrimmt(w.WkNr).rightJustified(4, Blank) + QStringLiteral("; ") +
         QString::number(w.Abschnitt) + QStringLiteral("; ") + spalte + geschlecht + QStringLiteral("; (* ") +
         EntferneLeerzeichen(titel) + QStringLiteral(", ") + g.Wort('D') + QStringLiteral(" *)");
}

void SchreibeWettkaempfe(Textausgabe& aus, const QList<TWettkampf>& wettkaempfe) {
  // Starts at 0, so the first event of section 1 already counts as a change.
  int abschnitt = 0;
  for (qsizetype i = 1; i < wettkaempfe.size(); ++i) {
    const TWettkampf& w = wettkaempfe[i];
    // Compares with the event before, not with all earlier ones: sections 1, 1, 2, 2 give two
    // lines, but 1, 2, 1 would give three. Events that take no entries count here too, so their
    // section is still written.
    if (w.Abschnitt == abschnitt) continue;
    aus.Zeile(QStringLiteral("ABSCHNITT: ") + QString::number(w.Abschnitt).rightJustified(2, Blank) +
              QStringLiteral("; ") + Feld(w.Datum) + QStringLiteral("; 00:00;"));
    abschnitt = w.Abschnitt;
  }
  // A second pass, because every section line has to stand before the first event line. Events
  // without entries are left out here.
  for (qsizetype i = 1; i < wettkaempfe.size(); ++i)
    if (!wettkaempfe[i].NichtMeldbar) aus.Zeile(Wettkampfzeile(wettkaempfe[i]));
}

QString Verbandsteil(const Verbandscode& verband) {
  // A code that is not a regional association's still needs a value in this field, hence the fixed
  // "00".
  const QString lsv = verband.IstLandesverband() ? QString::number(verband.Lsv()) : QStringLiteral("00");
  return QStringLiteral("LSV: ") + lsv + QStringLiteral("; NATION: ") + Feld(verband.Nation()) + QLatin1Char(';');
}

void SchreibeVerein(Textausgabe& aus, const TVerein& v) {
  aus.Zeile(QStringLiteral("VEREIN: ") + Getrimmt(v.Vereinsname) + QStringLiteral("; VNKENNZAHL: ") +
            Getrimmt(v.VereinsID) + QStringLiteral("; ") + Verbandsteil(Verbandscode(v.Verband)));
  // The order of this array is the order of the fields in the line, and the loop below relies on
  // there being eight, with the phone number at index 5.
  const QString c[] = {v.Ansprechpartner, v.Strasse, v.PLZ, v.Ort, v.Land, v.Telefon, v.Fax, v.eMail};
  QString zeile = QStringLiteral("ANSPRECHPARTNER: ");
  // The phone number is followed by ";" without the blank that the other fields get.
  for (int i = 0; i < 8; ++i) zeile += Getrimmt(c[i]) + (i == 5 ? QStringLiteral(";") : QStringLiteral("; "));
  zeile.chop(1);  // the line ends with ";"
  aus.Zeile(zeile);
}

void SchreibeKampfrichter(Textausgabe& aus, const Exportdaten& daten) {
  const QList<TKampfrichter>& kampfrichter = daten.Wettkampf().Kampfrichter();
  for (qsizetype k = 1; k < kampfrichter.size(); ++k) {
    const TKampfrichter& kr = kampfrichter[k];
    // The `true` makes leftJustified cut as well as pad, so the name column has the same width in
    // every line.
    QString zeile = QStringLiteral("KARIMELDUNG: ") +
                    Getrimmt(kr.Name).leftJustified(TKampfrichter::NamensLaenge, Blank, true) + QStringLiteral("; ") +
                    QString::number(kr.Gruppe) + QStringLiteral("; ABSCHNITTE:");
    // Einsaetze is used from index 1, the index being the number written: marks at 1 and 3 give
    // "ABSCHNITTE: 1; 3;".
    for (int i = 1; i <= TKampfrichter::MaxAbschnitte; ++i)
      if (kr.Einsaetze[i]) zeile += QStringLiteral(" %1;").arg(i);
    aus.Zeile(zeile);
  }
}

// `meldepfad` and `satz`: the entry file and record that hold the slots.
QString Startszeile(const TMeldungen& meldungen, const QList<TWettkampf>& wettkaempfe, bool mitStunden,
                    const QString& meldepfad, qint64 satz) {
  QString zeile = QStringLiteral("STARTS:");
  for (const TMeldung& slot : meldungen) {
    // Index 0 is an empty slot. A swimmer or team without entries still gets the bare "STARTS:".
    if (slot.WkIndex <= 0) continue;
    // Must come before the lookup, which needs an index within the list; file and record are
    // passed so that a failure can name the place.
    PruefeWettkampfIndex(slot.WkIndex, wettkaempfe.size(), meldepfad, satz);
    const TWettkampf& w = wettkaempfe.at(slot.WkIndex);
    QString zeit = Feld(ZeitAusSatz(slot.Meldezeit, mitStunden));
    // With hours the third character gives way to "h", so a text 01:02:03,45 becomes 01h02:03,45.
    // The size test keeps a shorter text from being written past its end.
    if (mitStunden && zeit.size() > 2) zeit[2] = QLatin1Char('h');
    zeile += Feld(w.WkNr).rightJustified(4, Blank) + QStringLiteral("; ") + zeit + QLatin1Char(';');
  }
  return zeile;
}

// The club's number comes before the swimmer's own: the two special club numbers replace whatever
// WkPass holds, and an empty one becomes 000000. The result is right-aligned in 15 places,
// "123456" after nine blanks; one of 16 to 25 characters stays whole.
QString Registriernummer(const TEinzelmeldung& s, const QString& vereinsID) {
  QString nummer = EntferneLeerzeichen(s.WkPass).left(25);
  if (vereinsID == QLatin1String(Vereinsangaben::AuswahlNummer)) nummer = QStringLiteral("999999");
  if (vereinsID == QLatin1String(Vereinsangaben::NationNummer)) nummer = QStringLiteral("000000");
  nummer = EntferneLeerzeichen(nummer).left(25);
  if (nummer.isEmpty()) nummer = QStringLiteral("000000");
  return Feld(nummer).rightJustified(15, Blank);
}

void SchreibeSchwimmer(Textausgabe& aus, const Exportdaten& daten, const QList<TWettkampf>& wettkaempfe,
                       const QString& vereinsID, bool mitStunden) {
  const QList<TEinzelmeldung>& schwimmer = daten.Wettkampf().Schwimmer();
  for (qsizetype i = 1; i < schwimmer.size(); ++i) {
    // Two lines per swimmer, the person and then the starts; the starts carry no name, so the two
    // must stay together.
    const TEinzelmeldung& s = schwimmer[i];
    if (IstVorlagekopie(s)) continue;
    // Padded to 40 characters but not cut, so a longer name moves the rest of the line to the
    // right.
    const QString name =
        (Getrimmt(s.Familienname) + QStringLiteral(", ") + Getrimmt(s.Vorname)).leftJustified(40, Blank);
    const QChar geschlecht = Zeichenfeld(Geschlechtsangabe(s.Geschlecht).Buchstabe(5).toLatin1());
    aus.Zeile(QStringLiteral("PNMELDUNG: ") + name + QLatin1Char(';') + Registriernummer(s, vereinsID) +
              QStringLiteral("; ") + geschlecht + QStringLiteral("; ") + Feld(s.Jahrgang) + QStringLiteral("; ;"));
    aus.Zeile(Startszeile(s.Meldungen, wettkaempfe, mitStunden, daten.Wettkampf().Pfade().EMeldung, i));
  }
}

void SchreibeStaffeln(Textausgabe& aus, const Exportdaten& daten, const QList<TWettkampf>& wettkaempfe,
                      bool mitStunden) {
  const QList<TStaffelmeldung>& staffeln = daten.Wettkampf().Staffeln();
  for (qsizetype i = 1; i < staffeln.size(); ++i) {
    const TStaffelmeldung& st = staffeln[i];
    if (IstVorlagekopie(st)) continue;
    // The field holds one digit: 12 is written as 1, and a number beginning with 0 or a minus sign
    // falls back to 1.
    const QChar ziffer = QString::number(st.StaffelNummer).at(0);
    aus.Zeile(QStringLiteral("STMELDUNG: ") +
              (ziffer >= QLatin1Char('1') && ziffer <= QLatin1Char('9') ? ziffer : QLatin1Char('1')) +
              QStringLiteral("; ") + Getrimmt(st.Altersklasse) + QLatin1Char(';'));
    aus.Zeile(Startszeile(st.Meldungen, wettkaempfe, mitStunden, daten.Wettkampf().Pfade().SMeldung, i));
  }
}

}  // namespace

void SchreibeDsvDatei(const Exportdaten& daten, Dokumentablage& ablage) {
  Textausgabe aus(ablage, DsvName(daten.Exportname));
  SchreibeKopf(aus);
  aus.Zeile(QStringLiteral("FORMAT: 5;"));
  // Its ZeitMitStunden governs how the slots of both swimmers and teams are read, so both writers
  // get the same value.
  const TVeranstaltung kopf = daten.Wettkampf().Kopf();
  aus.Zeile(QStringLiteral("VERANSTALTUNG: ") + Feld(kopf.Bezeichnung) + QStringLiteral("; ") +
            Feld(kopf.Veranstaltungsort) + QLatin1Char(';'));
  const QList<TWettkampf>& wettkaempfe = daten.Wettkampf().Wettkaempfe();
  SchreibeWettkaempfe(aus, wettkaempfe);
  const TVerein verein = daten.Wettkampf().Verein();
  SchreibeVerein(aus, verein);
  SchreibeKampfrichter(aus, daten);
  SchreibeSchwimmer(aus, daten, wettkaempfe, verein.VereinsID, kopf.ZeitMitStunden);
  SchreibeStaffeln(aus, daten, wettkaempfe, kopf.ZeitMitStunden);
  aus.Zeile(QStringLiteral("DATEIENDE"));
  // Comes last on purpose: an exception from any writer above leaves the function before the
  // document is closed.
  aus.Schliesse();
}
