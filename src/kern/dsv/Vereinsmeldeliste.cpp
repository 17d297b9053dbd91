/*
 * Checks a club entry list in two passes that callers start separately; both write their findings
 * into the list and return nothing. PruefeVereinsmeldeliste measures the elements against the
 * table in Schema() and then follows the ids from element to element. PruefeStreng runs the class
 * Strenge, which reads the elements in file order and remembers what events and swimmers said, so
 * that later starts can be judged by it. Neither pass calls the other, and the strict one leaves
 * empty values and unknown ids largely to the first.
 */
#include "kern/dsv/Vereinsmeldeliste.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include "kern/dsv/DsvSchema.h"

namespace {

using namespace DsvSchema;
using Art = DsvBefund::Art;
using Grund = DsvBefund::Grundtext;

// S alone lets a value be absent but makes a wrong one an error; PS (1 | 2 = 3) also demands that
// it is there.
constexpr int S = Streng, PS = Pflicht | Streng;
// Wider than the strict pass, which takes V Z F E: a round A is accepted by the table and becomes
// an error in Strenge::Wettkampf.
const char* const Runden = "V Z F E N A";  // A and N occur in real lists

// The club entry list as the federation's tables have it, formats 7 and 8.
const QList<Element>& Schema() {
  // each element's name, counts and first format on its first line, as the federation's tables read
  // clang-format off
  static const QList<Element> schema{
      {"ERZEUGER", 1, 1, 7, {{"Software", Typ::ZK, PS}, {"Version", Typ::ZK, PS}, {"Kontakt", Typ::ZK, PS}}},
      {"VERANSTALTUNG", 1, 1, 7,
       {{"Veranstaltungsbezeichnung", Typ::ZK, PS},
        {"Veranstaltungsort", Typ::ZK, PS},
        {"Bahnlänge", Typ::ZK, PS, "16 20 25 33 50 FW X"},
        {"Zeitmessung", Typ::ZK, PS, "HANDZEIT AUTOMATISCH HALBAUTOMATISCH"}}},
      {"ABSCHNITT", 1, -1, 7,
       {{"Abschnittsnr", Typ::Zahl, PS},
        {"Abschnittsdatum", Typ::Datum, PS},
        {"Anfangszeit", Typ::Uhrzeit, PS},
        {"Relative Angabe", Typ::Zeichen, S, "J N"}}},
      {"WETTKAMPF", 1, -1, 7,
       {{"Wettkampfnr", Typ::Zahl, PS},
        {"Wettkampfart", Typ::Zeichen, PS, Runden},
        {"Abschnittsnr", Typ::Zahl, PS},
        {"Anzahl Starter", Typ::Zahl, S},
        {"Einzelstrecke", Typ::Zahl, PS},
        {"Technik", Typ::Zeichen, PS, "F R B S L X"},
        {"Ausübung", Typ::ZK, PS, "GL BE AR ST WE GB X KB:8 KR:8"},
        {"Geschlecht", Typ::Zeichen, PS, "M W X D:8"},
        {"Qualifikationswettkampfnr", Typ::Zahl, S},
        {"Qualifikationswettkampfart", Typ::Zeichen, S, Runden}}},
      {"VEREIN", 1, 1, 7,
       {{"Vereinsbezeichnung", Typ::ZK, PS},
        {"Vereinskennzahl", Typ::Zahl, PS},
        {"Landesschwimmverband", Typ::Zahl, PS},
        {"Nationenkürzel", Typ::ZK, PS},
        {"Lastschrift", Typ::Zeichen, S | Ab8, "J N"}}},
      {"ANSPRECHPARTNER", 1, 1, 7,
       {{"Name", Typ::ZK, PS},
        {"Straße", Typ::ZK},
        {"PLZ", Typ::ZK},
        {"Ort", Typ::ZK},
        {"Land", Typ::ZK},
        {"Telefon", Typ::ZK},
        {"Fax", Typ::ZK},
        {"E-Mail", Typ::ZK, PS}}},
      {"KARIMELDUNG", 0, -1, 7,
       {{"Nummer Kampfrichter", Typ::Zahl, PS},
        {"Name", Typ::ZK, PS},
        {"Kampfrichtergruppe", Typ::ZK, PS, "WKR AUS SCH SPR"},
        {"Geschlecht", Typ::Zeichen, S | Ab8, "M W D"}}},
      {"KARIABSCHNITT", 0, -1, 7,
       {{"Nummer Kampfrichter", Typ::Zahl, PS},
        {"Abschnittsnummer", Typ::Zahl, PS},
        {"Einsatzwunsch", Typ::ZK, S,
         "SCH STA ZRO ZR ZNO ZN RZN SR WRO WR AUS SP PKF STO ASCH SIB SAUF VER"}}},
      {"TRAINER", 0, -1, 7,
       {{"Nummer Trainer", Typ::Zahl, PS}, {"Name", Typ::ZK, PS}, {"Geschlecht", Typ::Zeichen, S | Ab8, "M W D"}}},
      {"PNMELDUNG", 0, -1, 7,
       {{"Name", Typ::ZK, PS},
        {"DSV-ID Schwimmer", Typ::Zahl, PS},
        {"Veranstaltungs-ID", Typ::Zahl, PS},
        {"Geschlecht", Typ::Zeichen, PS, "M W D"},
        {"Jahrgang", Typ::Zahl, PS},
        {"Altersklasse", Typ::Zahl, S},
        {"Nummer Trainer", Typ::Zahl, S},
        {"Nationalität 1", Typ::ZK},
        {"Nationalität 2", Typ::ZK},
        {"Nationalität 3", Typ::ZK}}},
      {"HANDICAP", 0, -1, 7,
       {{"Veranstaltungs-ID", Typ::Zahl, PS},
        {"DBS-ID", Typ::ZK},
        {"IPC-ID", Typ::ZK},
        {"Startklasse", Typ::ZK, PS},
        {"Startklasse Brust", Typ::ZK, PS},
        {"Startklasse Lagen", Typ::ZK, PS},
        {"Exceptions", Typ::ZK}}},
      {"STARTPN", 0, -1, 7,
       {{"Veranstaltungs-ID", Typ::Zahl, PS}, {"Wettkampfnr", Typ::Zahl, PS}, {"Meldezeit", Typ::Zeit, S}}},
      {"STMELDUNG", 0, -1, 7,
       {{"Nummer der Mannschaft", Typ::Zahl, PS},
        {"Veranstaltungs-ID Staffel", Typ::Zahl, PS},
        {"Wertungsklasse Typ", Typ::ZK, PS, "JG AK"},
        {"Mindest-JG/AK", Typ::JGAK, PS},
        {"Maximale JG/AK", Typ::JGAK, S},
        {"Name der Staffel", Typ::ZK}}},
      {"STARTST", 0, -1, 7,
       {{"Veranstaltungs-ID Staffel", Typ::Zahl, PS}, {"Wettkampfnr", Typ::Zahl, PS}, {"Meldezeit", Typ::Zeit, S}}},
      {"STAFFELPERSON", 0, -1, 7,
       {{"Veranstaltungs-ID Staffel", Typ::Zahl, PS},
        {"Wettkampfnr", Typ::Zahl, PS},
        {"Veranstaltungs-ID Schwimmer", Typ::Zahl, PS},
        {"Startnummer innerhalb der Staffel", Typ::Zahl, PS}}},
  };
  // clang-format on
  return schema;
}

// Which element names ids of which kind, and which refer to them (position of the id).
struct Verweis {
  // The element that holds the reference.
  const char* Element;
  // Counted from 1, as DsvElement::Attribut takes it.
  int Position;
  const char* Ziel;  // the kind of id: the element that gives it
};

// {"STARTPN", 1, "PNMELDUNG"} reads: the first value of STARTPN must be an id that an earlier
// PNMELDUNG gave. Each target named here needs a position in Idposition; with 0 there its ids
// would never be collected and every reference to it would be reported.
const Verweis Verweise[] = {
    {"WETTKAMPF", 3, "ABSCHNITT"},     {"KARIABSCHNITT", 1, "KARIMELDUNG"}, {"KARIABSCHNITT", 2, "ABSCHNITT"},
    {"PNMELDUNG", 7, "TRAINER"},       {"HANDICAP", 1, "PNMELDUNG"},        {"STARTPN", 1, "PNMELDUNG"},
    {"STARTPN", 2, "WETTKAMPF"},       {"STARTST", 1, "STMELDUNG"},         {"STARTST", 2, "WETTKAMPF"},
    {"STAFFELPERSON", 1, "STMELDUNG"}, {"STAFFELPERSON", 2, "WETTKAMPF"},   {"STAFFELPERSON", 3, "PNMELDUNG"},
};

// The position of the id an element gives; 0 when it gives none.
int Idposition(const QString& name) {
  // These positions must agree with the order of the attributes in Schema(): if an attribute is
  // inserted before an id there, the number here has to move with it.
  if (name == QLatin1String("ABSCHNITT") || name == QLatin1String("KARIMELDUNG") || name == QLatin1String("TRAINER") ||
      name == QLatin1String("WETTKAMPF"))
    return 1;
  if (name == QLatin1String("PNMELDUNG")) return 3;
  if (name == QLatin1String("STMELDUNG")) return 2;
  // 0 is free for this meaning because positions start at 1.
  return 0;
}

}  // namespace

void PruefeVereinsmeldeliste(DsvListe& liste) {
  if (!liste.IstListart(u"Vereinsmeldeliste")) {
    // Ends the check at once, so a list of another kind gets this one finding instead of one for
    // each element the table does not expect.
    liste.Melde(0, Art::Fehler,
                Grund::Aus("Die Datei ist eine \"%1\", keine Vereinsmeldeliste.",
                           "The file is a \"%1\", not a club entry list (Vereinsmeldeliste).",
                           "Le fichier est une « %1 », pas une liste d'inscriptions de club (Vereinsmeldeliste).",
                           liste.Listart()));
    return;
  }
  // Reports missing required values, which is why the walk below can pass over empty references.
  DsvSchema::Pruefe(liste, Schema());
  // Walks the file once: an id counts from its own line on, so a reference before it points nowhere.
  QHash<QString, QSet<QString>> ids;
  for (const DsvElement& e : liste.Elemente()) {
    for (const Verweis& v : Verweise) {
      // An empty reference is no reference: a PNMELDUNG without a trainer number gets no finding
      // here.
      if (e.Name != QLatin1String(v.Element) || e.Attribut(v.Position).isEmpty()) continue;
      // Ids are compared as written, not as numbers. For a kind that has not occurred yet value()
      // gives an empty set, so the reference is reported.
      if (!ids.value(QLatin1String(v.Ziel)).contains(e.Attribut(v.Position)))
        liste.Melde(e.Zeile, Art::Fehler,
                    Grund::Aus("%1: %2 %3 ist davor nicht genannt.", "%1: %2 %3 is not given before it.",
                               "%1 : %2 %3 n'est pas donné avant.", e.Name, QString::fromLatin1(v.Ziel),
                               e.Attribut(v.Position)));
    }
    // The element's own id is entered after its references were checked, and counts for the
    // elements that follow.
    const int position = Idposition(e.Name);
    if (position == 0) continue;
    const QString id = e.Attribut(position);
    // Creates the set when the first element of this kind arrives. It has to be a reference, or
    // the insert at the end of the loop would fill a copy.
    QSet<QString>& schon = ids[e.Name];
    // A heat and its final share an event number: only the round tells them apart.
    if (e.Name != QLatin1String("WETTKAMPF") && schon.contains(id))
      liste.Melde(e.Zeile, Art::Fehler,
                  Grund::Aus("%1: die Nummer %2 ist schon vergeben.", "%1: the number %2 is given already.",
                             "%1 : le numéro %2 est déjà attribué.", e.Name, id));
    schon.insert(id);
  }
}

namespace {

// Holds the rules that go beyond a single value. What it knows grows with the walk: events and
// swimmers are stored as they come, and a start is judged by what stands before it. An object
// serves one run, since a second would find every start already entered.
class Strenge {
 public:
  explicit Strenge(DsvListe& liste) : m_Liste(liste) {}

  // Goes through the list once, in file order, because Start relies on what Wettkampf and
  // Schwimmer have stored by then. Elements not named here have no stricter rule.
  void Pruefe() {
    for (const DsvElement& e : m_Liste.Elemente()) {
      if (e.Name == QLatin1String("WETTKAMPF"))
        Wettkampf(e);
      else if (e.Name == QLatin1String("VEREIN"))
        Nation(e, 4);
      else if (e.Name == QLatin1String("ANSPRECHPARTNER"))
        Nation(e, 5);
      else if (e.Name == QLatin1String("PNMELDUNG"))
        Schwimmer(e);
      else if (e.Name == QLatin1String("STMELDUNG"))
        Klasse(e);
      else if (e.Name == QLatin1String("STARTPN"))
        Start(e, false);
      else if (e.Name == QLatin1String("STARTST"))
        Start(e, true);
      else if (e.Name == QLatin1String("STAFFELPERSON"))
        Einmal(e, {1, 2, 3}, m_Personen);
    }
  }

 private:
  // This pass has no warnings: whatever it finds is an error at the element's line.
  void Fehler(const DsvElement& e, const Grund& grund) { m_Liste.Melde(e.Zeile, Art::Fehler, grund); }

  // Compares whole values and regards case, unlike the table's check: with "V Z F E" a "V" passes
  // and a "v" is an error. An empty value passes, since whether it is required is decided by the
  // table.
  void Wert(const DsvElement& e, int position, const char* werte, const char* name) {
    const QString w = e.Attribut(position);
    if (w.isEmpty() || QString::fromLatin1(werte).split(QLatin1Char(' ')).contains(w)) return;
    Fehler(e, Grund::Aus("%1: %2 \"%3\" ist nicht einer von %4.", "%1: %2 \"%3\" is not one of %4.",
                         "%1 : %2 « %3 » n'est pas l'un de %4.", e.Name, QString::fromUtf8(name), w,
                         QString::fromLatin1(werte)));
  }

  // "GER" passes, "Ger" and "DE" do not. Empty passes, because some of the fields checked here are
  // optional.
  void Nation(const DsvElement& e, int position) {
    static const QRegularExpression code(QStringLiteral("^[A-Z]{3}$"));
    const QString w = e.Attribut(position);
    if (w.isEmpty() || code.match(w).hasMatch()) return;
    Fehler(e, Grund::Aus("%1: \"%2\" ist kein Nationenkürzel aus drei Großbuchstaben.",
                         "%1: \"%2\" is no nation code of three capital letters.",
                         "%1 : « %2 » n'est pas un code de nation de trois majuscules.", e.Name, w));
  }

  void Wettkampf(const DsvElement& e) {
    Wert(e, 2, "V Z F E", "Wettkampfart");
    Wert(e, 10, "V Z F E", "Qualifikationswettkampfart");
    // KB, KR and the sex D came with format 8, so the same value can be right in one list and an
    // error in a format 7 list.
    const bool acht = m_Liste.Format() >= 8;
    Wert(e, 7, acht ? "GL BE AR ST WE GB X KB KR" : "GL BE AR ST WE GB X", "Ausübung");
    Wert(e, 8, acht ? "M W X D" : "M W X", "Geschlecht");
    const QString form = e.Attribut(7);
    // Looks at form and stroke together: KB with S is accepted, KB with B is reported.
    if ((form == QLatin1String("KB") || form == QLatin1String("KR")) && e.Attribut(6) != QLatin1String("S"))
      Fehler(e, Grund::Aus("%1: die Ausübung %2 gibt es nur bei Schmetterling (S).",
                           "%1: the form %2 exists with butterfly (S) only.",
                           "%1 : la forme %2 n'existe qu'en papillon (S).", e.Name, form));
    const QString starter = e.Attribut(4);
    // An empty count means an individual event, 4 means a relay. The key is the number without the
    // round because a start names only the number; where heat and final share it, the later line
    // replaces the entry.
    m_Staffel.insert(e.Attribut(1), !starter.isEmpty() && starter.toInt() > 1);
    m_Geschlecht.insert(e.Attribut(1), e.Attribut(8));
  }

  // Checks the three nationalities and stores the sex under the swimmer's id, where Start finds
  // it.
  void Schwimmer(const DsvElement& e) {
    for (int position : {8, 9, 10}) Nation(e, position);
    m_Schwimmer.insert(e.Attribut(3), e.Attribut(4));
  }

  // The type decides what a bound may look like: for JG a four-digit year or 0, otherwise an age
  // of two or three digits with an optional +, a single letter of ABCDEJ, or 0.
  void Klasse(const DsvElement& e) {
    static const QRegularExpression jahr(QStringLiteral("^([0-9]{4}|0)$"));
    static const QRegularExpression alter(QStringLiteral("^([0-9]{2,3}\\+?|[ABCDEJ]|0)$"));
    // A missing upper bound takes the value of the lower, so a class given as 2010 alone is
    // checked as 2010 to 2010.
    const QString typ = e.Attribut(3), von = e.Attribut(4), bis = e.Attribut(5).isEmpty() ? von : e.Attribut(5);
    const QRegularExpression& form = typ == QLatin1String("JG") ? jahr : alter;
    // Has to return: neither pattern matches an empty text, so past this point both bounds have a
    // first character for front() to read.
    if (!form.match(von).hasMatch() || !form.match(bis).hasMatch())
      return Fehler(e, Grund::Aus("%1: die Grenzen %2 und %3 passen nicht zur Wertungsklasse %4.",
                                  "%1: the bounds %2 and %3 do not fit the class type %4.",
                                  "%1 : les limites %2 et %3 ne conviennent pas au type de catégorie %4.", e.Name, von,
                                  bis, typ));
    // A letter at either end has no place in a numeric order, and a lower bound such as 20+ is no
    // plain number, so these are not compared.
    const bool zahlen = von.front().isDigit() && bis.front().isDigit() && !von.endsWith(QLatin1Char('+'));
    // 0 at either end switches the comparison off. 2012 to 2010 is an error, 2010 to 2012 and 2010
    // to 2010 are not.
    if (zahlen && von != QLatin1String("0") && bis != QLatin1String("0") && von.toInt() > bis.toInt())
      Fehler(e, Grund::Aus("%1: die untere Grenze %2 liegt über der oberen %3.",
                           "%1: the lower bound %2 lies above the upper %3.",
                           "%1 : la limite inférieure %2 dépasse la supérieure %3.", e.Name, von, bis));
  }

  // Serves STARTPN and STARTST, which have the same three values: id, event number and entry time.
  // `staffel` says which of the two it is.
  void Start(const DsvElement& e, bool staffel) {
    const QString nummer = e.Attribut(2);
    // An event number not met so far is passed over here; PruefeVereinsmeldeliste reports it as a
    // reference.
    if (m_Staffel.contains(nummer) && m_Staffel.value(nummer) != staffel)
      Fehler(e, staffel ? Grund::Aus("%1: Wettkampf %2 ist kein Staffelwettkampf.", "%1: event %2 is no relay event.",
                                     "%1 : l'épreuve %2 n'est pas un relais.", e.Name, nummer)
                        : Grund::Aus("%1: Wettkampf %2 ist ein Staffelwettkampf.", "%1: event %2 is a relay event.",
                                     "%1 : l'épreuve %2 est un relais.", e.Name, nummer));
    // Swimmers and teams have separate sets, because a swimmer 5 and a team 5 may both start in
    // event 12 and would give the same key "5;12".
    Einmal(e, {1, 2}, staffel ? m_Staffelstarts : m_Starts);
    // Looks at the hours only, two digits from 00 to 23 and a colon: "23:59:59,99" passes,
    // "24:00:00,00" does not. The rest of the form is left to the type check of the table.
    static const QRegularExpression tag(QStringLiteral("^([01][0-9]|2[0-3]):"));
    if (!e.Attribut(3).isEmpty() && !tag.match(e.Attribut(3)).hasMatch())
      Fehler(e, Grund::Aus("%1: die Meldezeit %2 hat mehr als 23 Stunden.",
                           "%1: the entry time %2 has more than 23 hours.",
                           "%1 : le temps d'engagement %2 dépasse 23 heures.", e.Name, e.Attribut(3)));
    // A relay start names a team, which has no sex of its own in m_Schwimmer, so the comparison
    // below is for swimmers only.
    if (staffel) return;
    // Both are empty when the id or the number is unknown.
    const QString person = m_Schwimmer.value(e.Attribut(1)), ereignis = m_Geschlecht.value(nummer);
    // A D swimmer fits M and W events as well: for event M only W is turned away, for event W only
    // M. A D event takes D alone, and X or an empty value takes everybody.
    const bool passt = ereignis == QLatin1String("D")   ? person == QLatin1String("D")
                       : ereignis == QLatin1String("M") ? person != QLatin1String("W")
                       : ereignis == QLatin1String("W") ? person != QLatin1String("M")
                                                        : true;
    // Without a known sex there is nothing to compare, so a D event gives no finding for such a
    // swimmer either.
    if (!passt && !person.isEmpty())
      Fehler(e, Grund::Aus("%1: Wettkampf %2 (Geschlecht %3) nimmt Schwimmer des Geschlechts %4 nicht an.",
                           "%1: event %2 (sex %3) takes no swimmers of sex %4.",
                           "%1 : l'épreuve %2 (sexe %3) n'accepte pas de nageurs du sexe %4.", e.Name, nummer, ereignis,
                           person));
  }

  // The values at `positionen` as a key that may occur once.
  void Einmal(const DsvElement& e, const QList<int>& positionen, QSet<QString>& schon) {
    // The separator keeps different ids apart: 1 and 23 give "1;23", 12 and 3 give "12;3", while
    // both would be "123" without it.
    QStringList schluessel;
    for (int p : positionen) schluessel << e.Attribut(p);
    const QString s = schluessel.join(QLatin1Char(';'));
    // The first occurrence is entered and ends the method; only a repetition reaches the error.
    // The set belongs to the caller, so each kind of element is counted on its own.
    if (!schon.contains(s)) return schon.insert(s), void();
    Fehler(e, Grund::Aus("%1: %2 steht zweimal in der Liste.", "%1: %2 is in the list twice.",
                         "%1 : %2 figure deux fois dans la liste.", e.Name, s));
  }

  // A reference to the caller's list, which must outlive this object.
  DsvListe& m_Liste;
  // This map and the next are filled by Wettkampf and read by Start.
  QHash<QString, bool> m_Staffel;        // event number -> relay
  QHash<QString, QString> m_Geschlecht;  // event number -> its sex
  QHash<QString, QString> m_Schwimmer;   // swimmer id -> sex
  // Keys built by Einmal. m_Personen holds team, event and swimmer but not the leg, so a swimmer
  // entered for two legs of one relay is a repetition, while the same team in another event is
  // not.
  QSet<QString> m_Starts, m_Staffelstarts, m_Personen;
};

}  // namespace

// Builds a new object for each call, so checking the same list again does not take its own starts
// for repetitions. The kind of list is not checked here.
void PruefeStreng(DsvListe& liste) { Strenge(liste).Pruefe(); }
