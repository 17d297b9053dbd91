/*
 * Checks a club entry list in two independent passes. The first holds every element against the
 * table in Schema(), through DsvSchema::Pruefe. The second follows the ids: the table Verweise
 * says which position of which element refers to what, and Idposition says where an element gives
 * its own id. It walks the elements in file order with a set of the ids seen so far per kind, so
 * the order of the lines matters. The positions in all three places count from 1 and have to agree
 * with each other.
 */
#include "dsv/Vereinsmeldeliste.h"

#include <QSet>

#include "dsv/DsvSchema.h"

namespace {

using namespace DsvSchema;
using Art = DsvBefund::Art;
using Grund = DsvBefund::Grundtext;

// With S alone a value may be left out, but a wrong one is an error; with PS a missing one is an
// error as well. Entries with no flag at all may be empty and give only a warning when they are
// wrong.
constexpr int S = Streng, PS = Pflicht | Streng;
const char* const Runden = "V Z F E N A";  // A and N occur in real lists

// The club entry list as the federation's tables have it, formats 7 and 8.
const QList<Element>& Schema() {
  // Built once on the first call and kept, so the reference returned stays valid. The order of the
  // attributes is the order of the values in the file: the nth entry checks Attribut(n). An entry
  // put in the middle shifts all those after it, and the positions in Verweise and Idposition must
  // then follow. Attributes with Ab8 stay at the end of their element, because Pruefe cuts the
  // table off there for format 7.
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
  return schema;
}

// Which element names ids of which kind, and which refer to them (position of the id).
struct Verweis {
  // The element that refers, written as in the file. One element may have several rows, one for
  // each reference it holds.
  const char* Element;
  int Position;
  // Must be an element for which Idposition gives a position. Otherwise no id is ever collected
  // for it, and every reference to it would be reported as pointing nowhere.
  const char* Ziel;  // the kind of id: the element that gives it
};

// The position is that of the reference inside the referring element, not that of the id in its
// target: STARTPN gives the swimmer's id at 1, PNMELDUNG defines it at 3. A new kind of reference
// needs only a row here, provided its target gives an id.
const Verweis Verweise[] = {
    {"WETTKAMPF", 3, "ABSCHNITT"},     {"KARIABSCHNITT", 1, "KARIMELDUNG"}, {"KARIABSCHNITT", 2, "ABSCHNITT"},
    {"PNMELDUNG", 7, "TRAINER"},       {"HANDICAP", 1, "PNMELDUNG"},        {"STARTPN", 1, "PNMELDUNG"},
    {"STARTPN", 2, "WETTKAMPF"},       {"STARTST", 1, "STMELDUNG"},         {"STARTST", 2, "WETTKAMPF"},
    {"STAFFELPERSON", 1, "STMELDUNG"}, {"STAFFELPERSON", 2, "WETTKAMPF"},   {"STAFFELPERSON", 3, "PNMELDUNG"},
};

// The position of the id an element gives; 0 when it gives none.
int Idposition(const QString& name) {
  // The number of the element itself comes first in these four. The other two cases have their id
  // further back, behind the name or the team number.
  if (name == QLatin1String("ABSCHNITT") || name == QLatin1String("KARIMELDUNG") || name == QLatin1String("TRAINER") ||
      name == QLatin1String("WETTKAMPF"))
    return 1;
  if (name == QLatin1String("PNMELDUNG")) return 3;
  if (name == QLatin1String("STMELDUNG")) return 2;
  return 0;
}

}  // namespace

// All results are findings of `liste`; nothing is returned, so the caller has to look there. A
// fault found by the table does not stop the second pass, and one run shows both sorts.
void PruefeVereinsmeldeliste(DsvListe& liste) {
  // A list of another kind ends here with a single error. Checked against this table, it would
  // collect a finding for nearly every element and bury the real cause.
  if (!liste.IstListart(u"Vereinsmeldeliste")) {
    liste.Melde(0, Art::Fehler,
                Grund::Aus("Die Datei ist eine \"%1\", keine Vereinsmeldeliste.",
                           "The file is a \"%1\", not a club entry list (Vereinsmeldeliste).",
                           "Le fichier est une « %1 », pas une liste d'inscriptions de club (Vereinsmeldeliste).",
                           liste.Listart()));
    return;
  }
  // Runs first because the walk below relies on it for empty values: it has already reported a
  // required reference that is missing.
  DsvSchema::Pruefe(liste, Schema());
  // Walks the file once: an id counts from its own line on, so a reference before it points nowhere.
  QHash<QString, QSet<QString>> ids;
  // For a STARTPN with the values 5 and 12, 5 must be among the PNMELDUNG ids and 12 among the
  // WETTKAMPF numbers collected from earlier lines. Ids are compared as text, just as they are
  // written.
  for (const DsvElement& e : liste.Elemente()) {
    for (const Verweis& v : Verweise) {
      // An empty position is no reference. That is allowed for some, such as the trainer of a
      // PNMELDUNG.
      if (e.Name != QLatin1String(v.Element) || e.Attribut(v.Position).isEmpty()) continue;
      // value() is used and not operator[], so asking for a kind that has not occurred yet gives
      // an empty set without adding an entry to `ids`.
      if (!ids.value(QLatin1String(v.Ziel)).contains(e.Attribut(v.Position)))
        liste.Melde(e.Zeile, Art::Fehler,
                    Grund::Aus("%1: %2 %3 ist davor nicht genannt.", "%1: %2 %3 is not given before it.",
                               "%1 : %2 %3 n'est pas donné avant.", e.Name, QString::fromLatin1(v.Ziel), e.Attribut(v.Position)));
    }
    const int position = Idposition(e.Name);
    // Elements without an id of their own, such as STARTPN or HANDICAP, are done once their
    // references are checked.
    if (position == 0) continue;
    const QString id = e.Attribut(position);
    // operator[] creates the set with the first id of a kind. The reference points into `ids`, so
    // nothing may be added to `ids` itself while `schon` is in use.
    QSet<QString>& schon = ids[e.Name];
    // A heat and its final share an event number: only the round tells them apart.
    if (e.Name != QLatin1String("WETTKAMPF") && schon.contains(id))
      liste.Melde(e.Zeile, Art::Fehler,
                  Grund::Aus("%1: die Nummer %2 ist schon vergeben.", "%1: the number %2 is given already.",
                             "%1 : le numéro %2 est déjà attribué.", e.Name, id));
    // Comes after the test for duplicates, or each id would find itself. The numbers of repeated
    // events land here too, so a reference by number is met by any round of the event.
    schon.insert(id);
  }
}
