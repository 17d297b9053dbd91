/*
 * Turns a parsed DSV meet list into typed records and reports everything amiss as findings of that
 * same list. Aus refuses any other kind of list, has the elements checked against the table of
 * Schema, then reads them group by group. The order matters: sections come before events, and
 * events before classes, qualifying times and fees, because each group is checked against the
 * numbers gathered from the earlier ones. A finding does not stop the reading, so one pass reports
 * them all. The search methods and Jahrgaenge work on the finished result alone.
 */
#include "kern/dsv/Wettkampfdefinition.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "kern/dsv/DsvSchema.h"

namespace {

using namespace DsvSchema;
using Art = DsvBefund::Art;
using Grund = DsvBefund::Grundtext;

// The flags are bits, so a row can join them with |, as PS does here and P | Ab8 does for the
// account holder.
constexpr int P = Pflicht, S = Streng, PS = Pflicht | Streng;
// Shared by the event, its qualifying reference, WERTUNG and PFLICHTZEIT, so that a reference can
// name the same rounds an event can have.
const char* const Runden = "V Z F E N A";
const char* const Geschlechter = "M W X D:8";

// The meet definition as the federation's tables have it, formats 7 and 8.
const QList<Element>& Schema() {
  // each element's name, counts and first format on its first line, as the federation's tables read
  // clang-format off
  static const QList<Element> schema{
      {"ERZEUGER", 1, 1, 7, {{"Software", Typ::ZK, P}, {"Version", Typ::ZK, P}, {"Kontakt", Typ::ZK, P}}},
      {"VERANSTALTUNG", 1, 1, 7,
       {{"Veranstaltungsbezeichnung", Typ::ZK, PS},
        {"Veranstaltungsort", Typ::ZK, PS},
        {"Bahnlänge", Typ::ZK, PS, "16 20 25 33 50 FW X"},
        {"Zeitmessung", Typ::ZK, P, "HANDZEIT AUTOMATISCH HALBAUTOMATISCH"}}},
      {"VERANSTALTUNGSORT", 1, 1, 7,
       {{"Name Schwimmhalle", Typ::ZK, P},
        {"Straße", Typ::ZK},
        {"PLZ", Typ::ZK},
        {"Ort", Typ::ZK, P},
        {"Land", Typ::ZK, P},
        {"Telefon", Typ::ZK},
        {"Fax", Typ::ZK},
        {"E-Mail", Typ::ZK}}},
      {"AUSSCHREIBUNGIMNETZ", 1, 1, 7, {{"Internetadresse", Typ::ZK}}},
      {"VERANSTALTER", 1, 1, 7, {{"Name des Veranstalters", Typ::ZK, P}}},
      {"AUSRICHTER", 1, 1, 7,
       {{"Name des Ausrichters", Typ::ZK, P},
        {"Name", Typ::ZK, P},
        {"Straße", Typ::ZK},
        {"PLZ", Typ::ZK},
        {"Ort", Typ::ZK},
        {"Land", Typ::ZK},
        {"Telefon", Typ::ZK},
        {"Fax", Typ::ZK},
        {"E-Mail", Typ::ZK, P}}},
      {"MELDEADRESSE", 1, 1, 7,
       {{"Name", Typ::ZK, PS},
        {"Straße", Typ::ZK},
        {"PLZ", Typ::ZK},
        {"Ort", Typ::ZK},
        {"Land", Typ::ZK},
        {"Telefon", Typ::ZK},
        {"Fax", Typ::ZK},
        {"E-Mail", Typ::ZK, PS}}},
      {"MELDESCHLUSS", 1, 1, 7, {{"Datum", Typ::Datum, PS}, {"Uhrzeit", Typ::Uhrzeit, PS}}},
      {"BANKVERBINDUNG", 0, 1, 7,
       {{"Name der Bank", Typ::ZK}, {"IBAN", Typ::ZK, P}, {"BIC", Typ::ZK}, {"Kontoinhaber", Typ::ZK, P | Ab8}}},
      {"LASTSCHRIFT", 0, 1, 8, {{"Hinweis", Typ::Zeichen, 0, "J N"}}},
      {"BESONDERES", 0, 1, 7, {{"Anmerkungen", Typ::ZK, P}}},
      {"NACHWEIS", 0, 1, 7,
       {{"Nachweis von", Typ::Datum, P}, {"Nachweis bis", Typ::Datum}, {"Bahnlänge", Typ::ZK, P, "25 50 FW AL"}}},
      {"ABSCHNITT", 1, -1, 7,
       {{"Abschnittsnr", Typ::Zahl, PS},
        {"Abschnittsdatum", Typ::Datum, PS},
        {"Einlass", Typ::Uhrzeit},
        {"Kampfrichtersitzung", Typ::Uhrzeit},
        {"Anfangszeit", Typ::Uhrzeit, P},
        {"Relative Angabe", Typ::Zeichen, 0, "J N"}}},
      {"WETTKAMPF", 1, -1, 7,
       {{"Wettkampfnr", Typ::Zahl, PS},
        {"Wettkampfart", Typ::Zeichen, PS, Runden},
        {"Abschnittsnr", Typ::Zahl, PS},
        {"Anzahl Starter", Typ::Zahl, S},
        {"Einzelstrecke", Typ::Zahl, PS},
        {"Technik", Typ::Zeichen, PS, "F R B S L X"},
        {"Ausübung", Typ::ZK, PS, "GL BE AR ST WE GB X KB:8 KR:8"},
        {"Geschlecht", Typ::Zeichen, PS, Geschlechter},
        {"Zuordnung Bestenliste", Typ::ZK, P, "SW EW PA MS KG XX"},
        {"Qualifikationswettkampfnr", Typ::Zahl, S},
        {"Qualifikationswettkampfart", Typ::Zeichen, S, Runden}}},
      {"WERTUNG", 1, -1, 7,
       {{"Wettkampfnr", Typ::Zahl, PS},
        {"Wettkampfart", Typ::Zeichen, PS, Runden},
        {"WertungsID", Typ::Zahl, P},
        {"Wertungsklasse Typ", Typ::ZK, PS, "JG AK"},
        {"Mindest-JG/AK", Typ::JGAK, PS},
        {"Maximale JG/AK", Typ::JGAK, S},
        {"Geschlecht", Typ::Zeichen, 0, Geschlechter},
        {"Wertungsname", Typ::ZK, PS}}},
      {"PFLICHTZEIT", 0, -1, 7,
       {{"Wettkampfnr", Typ::Zahl, PS},
        {"Wettkampfart", Typ::Zeichen, PS, Runden},
        {"Wertungsklasse Typ", Typ::ZK, PS, "JG AK"},
        {"Mindest-JG/AK", Typ::JGAK, PS},
        {"Maximale JG/AK", Typ::JGAK, S},
        {"Pflichtzeit", Typ::Zeit, PS},
        {"Geschlecht", Typ::Zeichen, 0, Geschlechter}}},
      {"MELDEGELD", 1, -1, 7,
       {{"Meldegeld Typ", Typ::ZK, PS,
         "Meldegeldpauschale Einzelmeldegeld Staffelmeldegeld Wkmeldegeld Mannschaftmeldegeld "
         "Teilnehmermeldegeld:8 Abschnittspauschale:8"},
        {"Betrag", Typ::Betrag, PS},
        {"Wettkampfnr", Typ::Zahl, S}}},
  };
  // clang-format on
  return schema;
}

// Text that is no number gives 0. The cap is applied before the cast, so a long number cannot
// overflow the int: "12345678" becomes 999999.
int Zahl(const DsvElement& e, int position) {
  return static_cast<int>(qMin(e.Attribut(position).toULongLong(), 999999ULL));
}
// Anything but exactly one character gives the null QChar, which equals no code letter, so a later
// comparison with 'J' or 'V' is simply false. "j" gives 'J', "VE" gives null.
QChar Zeichen(const DsvElement& e, int position) {
  const QString t = e.Attribut(position).toUpper();
  return t.size() == 1 ? t.at(0) : QChar();
}

// Raises an error for a reference without a target; `was` names the referring element and what it
// looks for. A missing qualifying event does not come here, since it is only a warning.
void Verweisfehler(DsvListe& liste, int zeile, const QString& was) {
  liste.Melde(zeile, Art::Fehler,
              Grund::Aus("%1 verweist ins Leere: die Datei hat kein solches Element.",
                         "%1 points nowhere: the file has no such element.",
                         "%1 ne renvoie à rien : le fichier n'a pas un tel élément.", was));
}

// Number 12 with round V gives "WETTKAMPF 12 V", the same wording in all three languages because
// the element names are not translated.
QString WettkampfText(int nummer, QChar art) { return QStringLiteral("WETTKAMPF %1 %2").arg(nummer).arg(art); }

}  // namespace

Wettkampfdefinition Wettkampfdefinition::Aus(DsvListe& liste) {
  Wettkampfdefinition d;
  // Set before the kind of list is tested, so even a refused file tells its format.
  d.Format = liste.Format();
  // Comes before the table check, which would otherwise measure a foreign list against elements it
  // is not meant to have. The caller gets a definition with nothing but Format filled.
  if (!liste.IstListart(u"Wettkampfdefinitionsliste")) {
    liste.Melde(0, Art::Fehler,
                Grund::Aus("Die Datei ist eine \"%1\", keine Wettkampfdefinitionsliste (Ausschreibung).",
                           "The file is a \"%1\", not a meet definition (Wettkampfdefinitionsliste).",
                           "Le fichier est une « %1 », pas une définition de compétition (Wettkampfdefinitionsliste).",
                           liste.Listart()));
    return d;
  }
  // Reading goes on whatever this finds. The code below therefore has to cope with absent elements
  // and unreadable values: Erstes is tested for null, Zahl falls back to 0 and Zeichen to the null
  // character.
  DsvSchema::Pruefe(liste, Schema());

  // Attribute positions count from 1 in the order of the element's row in Schema, here 3 for
  // "Bahnlänge". A row that gains or loses an attribute in the middle shifts the numbers used
  // here.
  if (const DsvElement* e = liste.Erstes(u"VERANSTALTUNG")) {
    d.Bezeichnung = e->Attribut(1);
    d.Ort = e->Attribut(2);
    d.Bahnlaenge = e->Attribut(3).toUpper();
    d.Zeitmessung = e->Attribut(4);
    d.ZeileVeranstaltung = e->Zeile;
  }
  if (const DsvElement* e = liste.Erstes(u"AUSRICHTER")) d.Ausrichter = e->Attribut(1);
  if (const DsvElement* e = liste.Erstes(u"VERANSTALTER")) d.Veranstalter = e->Attribut(1);
  if (const DsvElement* e = liste.Erstes(u"MELDEADRESSE")) {
    // Filled by position, so the order must stay that of the members of Adresse. All eight are
    // strings, and the compiler would not notice two of them swapped.
    d.Meldeadresse = {e->Attribut(1), e->Attribut(2), e->Attribut(3), e->Attribut(4),
                      e->Attribut(5), e->Attribut(6), e->Attribut(7), e->Attribut(8)};
    d.ZeileMeldeadresse = e->Zeile;
  }
  if (const DsvElement* e = liste.Erstes(u"MELDESCHLUSS")) {
    // A date not written as dd.MM.yyyy gives an invalid QDate; the time beside it stays text as
    // written.
    d.MeldeschlussDatum = QDate::fromString(e->Attribut(1), QStringLiteral("dd.MM.yyyy"));
    d.MeldeschlussUhrzeit = e->Attribut(2);
  }
  if (const DsvElement* e = liste.Erstes(u"LASTSCHRIFT")) {
    d.Lastschrift = Zeichen(*e, 1) == QLatin1Char('J');
    if (const DsvElement* bank = liste.Erstes(u"BANKVERBINDUNG"))
      liste.Melde(qMax(e->Zeile, bank->Zeile), Art::Warnung,
                  Grund::Aus("LASTSCHRIFT und BANKVERBINDUNG schließen einander aus.",
                             "LASTSCHRIFT and BANKVERBINDUNG exclude each other.",
                             "LASTSCHRIFT et BANKVERBINDUNG s'excluent l'un l'autre."));
  }

  // Serves twice: to notice a repeated section while the sections are read, and then to check the
  // section each event names.
  QSet<int> abschnitte;
  for (const DsvElement& e : liste.Elemente(u"ABSCHNITT")) {
    // Attributes 3 and 4, admission and judges' meeting, are in the table but not kept in the
    // result.
    Abschnitt a{Zahl(e, 1), QDate::fromString(e.Attribut(2), QStringLiteral("dd.MM.yyyy")), e.Attribut(5),
                Zeichen(e, 6) == QLatin1Char('J'), e.Zeile};
    // The repeated section is reported at its second place and still appended; SucheAbschnitt then
    // returns the first one.
    if (abschnitte.contains(a.Nummer))
      liste.Melde(e.Zeile, Art::Fehler,
                  Grund::Aus("Den Abschnitt %1 gibt es zweimal.", "Section %1 occurs twice.",
                             "La partie %1 figure deux fois.", QString::number(a.Nummer)));
    abschnitte.insert(a.Nummer);
    d.Abschnitte.append(a);
  }
  // Events by number and round, and the numbers alone: a long file stays quick to check.
  QHash<QPair<int, QChar>, qsizetype> runden;
  // The numbers without their rounds, for MELDEGELD, which names an event by number alone.
  QSet<int> nummern;
  // Looks into `runden` by reference, so the answer depends on when it is asked: inside the loop
  // below it knows only the events read before, after the loop all of them.
  const auto gibt = [&](int nummer, QChar art) { return runden.contains({nummer, art}); };
  for (const DsvElement& e : liste.Elemente(u"WETTKAMPF")) {
    Wettkampf w;
    w.Nummer = Zahl(e, 1);
    w.Art = Zeichen(e, 2);
    w.Abschnitt = Zahl(e, 3);
    // Never below 1: an empty, unreadable or zero count means an individual event, while "4" makes
    // a team of four. IstStaffel relies on this.
    w.Starter = e.Attribut(4).isEmpty() ? 1 : qMax(1, Zahl(e, 4));
    w.Meter = Zahl(e, 5);
    w.Technik = Zeichen(e, 6);
    w.Ausuebung = e.Attribut(7).toUpper();
    w.Geschlecht = Zeichen(e, 8);
    w.Bestenliste = e.Attribut(9).toUpper();
    // 0 when the attribute is empty, which the check after this loop takes as no qualifying event.
    w.QualiNummer = Zahl(e, 10);
    w.QualiArt = Zeichen(e, 11);
    w.Zeile = e.Zeile;
    // Number and round together make the key. 5 V and 5 F are heat and final of one event and may
    // stand side by side; a second 5 V is an error.
    if (gibt(w.Nummer, w.Art))
      liste.Melde(e.Zeile, Art::Fehler,
                  Grund::Aus("%1 gibt es zweimal.", "%1 occurs twice.", "%1 figure deux fois.",
                             WettkampfText(w.Nummer, w.Art)));
    if (!abschnitte.contains(w.Abschnitt))
      Verweisfehler(liste, e.Zeile, QStringLiteral("WETTKAMPF %1: ABSCHNITT %2").arg(w.Nummer).arg(w.Abschnitt));
    // Has to follow the test for repeats, or each event would find itself. The size before the
    // append is the index the event is about to get.
    runden.insert({w.Nummer, w.Art}, d.Wettkaempfe.size());
    nummern.insert(w.Nummer);
    d.Wettkaempfe.append(w);
  }
  // A wrong qualifying reference spoils one event, not the meet: that event takes no entries.
  for (Wettkampf& w : d.Wettkaempfe)
    if (w.QualiNummer > 0 && !gibt(w.QualiNummer, w.QualiArt)) {
      // Decided in a second loop because an event may name one that stands further down in the
      // file. The loop variable is a reference, so the mark lands in the result.
      w.QualiFehlt = true;
      liste.Melde(
          w.Zeile, Art::Warnung,
          Grund::Aus(
              "WETTKAMPF %1 %2 nennt als Qualifikation %3, die die Datei nicht hat; er nimmt keine Meldungen an.",
              "WETTKAMPF %1 %2 names %3 as its qualifying event, which the file lacks; it takes no entries.",
              "WETTKAMPF %1 %2 désigne %3 comme épreuve qualificative, absente du fichier ; elle ne prend pas "
              "d'inscriptions.",
              QString::number(w.Nummer), QString(w.Art), WettkampfText(w.QualiNummer, w.QualiArt)));
    }

  // Reads three neighbouring attributes, type, lower and upper bound, starting at `position`: 4
  // for WERTUNG, 3 for PFLICHTZEIT. Any type other than AK counts as years of birth. JG, 2010,
  // 2012 becomes {false, "2010", "2012"}.
  auto klasse = [](const DsvElement& e, int position) {
    return Klasse{e.Attribut(position).compare(QLatin1String("AK"), Qt::CaseInsensitive) == 0,
                  e.Attribut(position + 1).toUpper(), e.Attribut(position + 2).toUpper()};
  };
  QSet<quint32> ids;
  for (const DsvElement& e : liste.Elemente(u"WERTUNG")) {
    Wertung w{Zahl(e, 1),   Zeichen(e, 2), static_cast<quint32>(e.Attribut(3).toULongLong()),
              klasse(e, 4), Zeichen(e, 7), e.Attribut(8),
              e.Zeile};
    // Needs the round as well as the number: a WERTUNG for 5 F is not satisfied by an event 5 V.
    // The record is kept even when the reference fails.
    if (!gibt(w.Wettkampf, w.Art))
      Verweisfehler(liste, e.Zeile, QStringLiteral("WERTUNG: ") + WettkampfText(w.Wettkampf, w.Art));
    // Missing ids all read as 0 and would be taken for repeats of one another, hence the look at
    // the text first.
    if (!e.Attribut(3).isEmpty() && ids.contains(w.Id))
      liste.Melde(e.Zeile, Art::Warnung,
                  Grund::Aus("Die WertungsID %1 gibt es mehrmals; sie sollte nur einmal vergeben sein.",
                             "The WertungsID %1 occurs more than once; it should be given only once.",
                             "Le WertungsID %1 figure plusieurs fois ; il ne devrait être attribué qu'une fois.",
                             QString::number(w.Id)));
    ids.insert(w.Id);
    d.Wertungen.append(w);
  }
  for (const DsvElement& e : liste.Elemente(u"PFLICHTZEIT")) {
    Pflichtzeit p{Zahl(e, 1), Zeichen(e, 2), klasse(e, 3), e.Attribut(6), Zeichen(e, 7), e.Zeile};
    if (!gibt(p.Wettkampf, p.Art))
      Verweisfehler(liste, e.Zeile, QStringLiteral("PFLICHTZEIT: ") + WettkampfText(p.Wettkampf, p.Art));
    d.Pflichtzeiten.append(p);
  }
  for (const DsvElement& e : liste.Elemente(u"MELDEGELD")) {
    Meldegeld m{e.Attribut(1), DsvSchema::Cent(e.Attribut(2)), Zahl(e, 3), e.Zeile};
    const bool proWettkampf = m.Typ.compare(QLatin1String("Wkmeldegeld"), Qt::CaseInsensitive) == 0;
    // Asks the text and not the number, since 0 could also come from text that does not parse.
    if (proWettkampf && e.Attribut(3).isEmpty())
      liste.Melde(e.Zeile, Art::Fehler,
                  Grund::Aus("MELDEGELD: ein Wkmeldegeld braucht die Nummer seines Wettkampfs.",
                             "MELDEGELD: a Wkmeldegeld needs the number of its event.",
                             "MELDEGELD : un Wkmeldegeld a besoin du numéro de son épreuve."));
    // Applies to every type of fee that names an event. An empty attribute is passed over, so a
    // Wkmeldegeld without a number gets only the finding above.
    if (!e.Attribut(3).isEmpty() && !nummern.contains(m.Wettkampf))
      Verweisfehler(liste, e.Zeile, QStringLiteral("MELDEGELD: WETTKAMPF %1").arg(m.Wettkampf));
    d.Meldegelder.append(m);
  }
  return d;
}

// Returns the first match in file order. The pointer leads into Wettkaempfe and holds only as long
// as that list is neither changed nor destroyed.
const Wettkampfdefinition::Wettkampf* Wettkampfdefinition::Suche(int nummer, QChar art) const {
  for (const Wettkampf& w : Wettkaempfe)
    if (w.Nummer == nummer && w.Art == art) return &w;
  return nullptr;
}

// As with Suche, the first match wins and the pointer lives no longer than the unchanged list.
const Wettkampfdefinition::Abschnitt* Wettkampfdefinition::SucheAbschnitt(int nummer) const {
  for (const Abschnitt& a : Abschnitte)
    if (a.Nummer == nummer) return &a;
  return nullptr;
}

// Worked for the year 2025: AK 20 without an upper bound gives 2001 to 2005, AK 20 to 25 gives
// 1996 to 2005. JG 2010 to 2012 gives just these years, whatever `jahr` is.
std::optional<Wettkampfdefinition::Klasse::Jahre> Wettkampfdefinition::Klasse::Jahrgaenge(int jahr) const {
  const QString bis = Bis.isEmpty() ? Von : Bis;
  // Digits only, because toInt alone would also take a sign. The test for empty text is needed
  // since all_of is true for an empty range.
  auto zahl = [](const QString& t) {
    return !t.isEmpty() &&
           std::all_of(t.begin(), t.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
  };
  if (!zahl(Von) || !zahl(bis)) return std::nullopt;
  const int a = Von.toInt(), b = bis.toInt();
  // Stays without bounds when both sides are open. That is a valid answer, "every year", and
  // differs from nullopt, "no years can be told".
  Jahre j;
  if (!Altersklasse) {
    if (a != 0 && a != 9999) j.Von = a;
    if (b != 0 && b != 9999) j.Bis = b;
  } else {
    // Ages run against years of birth, so the lower age sets the latest year and the upper age the
    // earliest. The extra 4 takes in the whole five-year class: age 20 in 2025 reaches back to
    // 2001.
    if (a != 0) j.Bis = jahr - a;
    if (b != 0) j.Von = jahr - b - 4;
  }
  if (j.Von && j.Bis && *j.Von > *j.Bis) std::swap(j.Von, j.Bis);  // given the other way round
  return j;
}
