/*
 * Checks a list that has been read against a table of the elements and values it may hold. Pruefe
 * goes through the elements, looks each up by name, and checks how often it occurs, how many
 * values it has and, through PruefeAttribut, the values themselves; at the end it looks for
 * required elements that are missing. The results are added to the list's own findings, and its
 * elements are not changed. PasstZuTyp decides on the form of a single value and also guards Cent.
 */
#include "kern/dsv/DsvSchema.h"

#include <QDate>
#include <QHash>

#include "kern/common/Schwimmzeit.h"

namespace DsvSchema {
namespace {

using Art = DsvBefund::Art;
using Grund = DsvBefund::Grundtext;

// Tests the places from `von` up to but not including `bis`; the caller must have checked the
// length first. Only 0 to 9 count, as Zahlwert relies on it; an empty range passes.
bool Ziffern(const QString& wert, qsizetype von, qsizetype bis) {
  for (qsizetype i = von; i < bis; ++i)
    if (wert[i] < u'0' || wert[i] > u'9') return false;
  return true;
}

// Expects a range that Ziffern has accepted and does not check for overflow; the calls here pass
// at most four digits.
int Zahlwert(const QString& wert, qsizetype von, qsizetype bis) {
  int zahl = 0;
  for (qsizetype i = von; i < bis; ++i) zahl = zahl * 10 + (wert[i].unicode() - u'0');
  return zahl;
}

// The names are not translated: the same one stands in the German, English and French message.
QString Typname(Typ typ) {
  switch (typ) {
    case Typ::ZK: return QStringLiteral("ZK");
    case Typ::Zeichen: return QStringLiteral("Zeichen");
    case Typ::Zahl: return QStringLiteral("Zahl");
    case Typ::Zeit: return QStringLiteral("Zeit (HH:MM:SS,hh)");
    case Typ::Datum: return QStringLiteral("Datum (TT.MM.JJJJ)");
    case Typ::Uhrzeit: return QStringLiteral("Uhrzeit (HH:MM)");
    case Typ::Betrag: return QStringLiteral("Betrag (0,00)");
    case Typ::JGAK: return QStringLiteral("JG/AK");
  }
  return {};
}

// The value as written in the list of allowed values, and the format that brought it; 0 when not allowed.
int Wertformat(const char* werte, const QString& wert) {
  for (const QString& w : QString::fromLatin1(werte).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // The ending ":8" marks a value that came with format 8 and is cut off before comparing: with
    // "A B:8" allowed, "a" gives 7, "b" gives 8 and "C" gives 0.
    const bool acht = w.endsWith(QLatin1String(":8"));
    if (wert.compare(acht ? w.chopped(2) : w, Qt::CaseInsensitive) == 0) return acht ? 8 : 7;
  }
  return 0;
}

// Gives at most one finding per value: missing, else wrong type, else not allowed or too new.
// Streng makes the first three errors instead of warnings; a value that is too new is only ever a
// warning.
void PruefeAttribut(DsvListe& liste, const DsvElement& e, int position, const Attribut& a) {
  const QString wert = e.Attribut(position);
  const Art art = (a.Merkmale & Streng) ? Art::Fehler : Art::Warnung;
  if (wert.isEmpty()) {
    // An optional value may be empty, and then neither its type nor the allowed values are looked
    // at.
    if (a.Merkmale & Pflicht)
      liste.Melde(
          e.Zeile, art,
          Grund::Aus("%1: Wert %2 (%3) fehlt, er ist vorgeschrieben.", "%1: value %2 (%3) is missing; it is required.",
                     "%1 : la valeur %2 (%3) manque ; elle est obligatoire.", e.Name, QString::number(position),
                     QString::fromUtf8(a.Name)));
    return;
  }
  if (!PasstZuTyp(wert, a.Art)) {
    liste.Melde(e.Zeile, art,
                Grund::Aus("%1: Wert %2 (%3) \"%4\" passt nicht zum Typ %5.",
                           "%1: value %2 (%3) \"%4\" does not fit the type %5.",
                           "%1 : la valeur %2 (%3) « %4 » ne correspond pas au type %5.", e.Name,
                           QString::number(position), QString::fromUtf8(a.Name), wert, Typname(a.Art)));
    return;
  }
  if (!a.Werte) return;
  const int ab = Wertformat(a.Werte, wert);
  if (ab == 0)
    liste.Melde(e.Zeile, art,
                Grund::Aus("%1: Wert %2 (%3) \"%4\" ist keiner der erlaubten Werte %5.",
                           "%1: value %2 (%3) \"%4\" is none of the allowed values %5.",
                           "%1 : la valeur %2 (%3) « %4 » n'est aucune des valeurs permises %5.", e.Name,
                           QString::number(position), QString::fromUtf8(a.Name), wert,
                           QString::fromLatin1(a.Werte).remove(QStringLiteral(":8"))));
  else if (ab > liste.Format())
    liste.Melde(
        e.Zeile, Art::Warnung,
        Grund::Aus(
            "%1: der Wert \"%2\" gehört zum Format 8, die Datei sagt Format 7; er wird trotzdem gelesen.",
            "%1: the value \"%2\" belongs to format 8, the file says format 7; it is read all the same.",
            "%1 : la valeur « %2 » appartient au format 8, le fichier indique le format 7 ; elle est lue quand même.",
            e.Name, wert));
}

}  // namespace

bool PasstZuTyp(const QString& wert, Typ typ) {
  switch (typ) {
    case Typ::ZK: return true;
    case Typ::Zeichen: return wert.size() == 1;
    case Typ::Zahl: {  // at most 2^32 - 1
      // The length is limited before converting, so the number fits 64 bits: 4294967295 passes,
      // 4294967296 has ten digits too and is refused by the comparison.
      if (wert.isEmpty() || wert.size() > 10 || !Ziffern(wert, 0, wert.size())) return false;
      return wert.toULongLong() <= 4294967295ULL;
    }
    case Typ::Zeit: {  // exactly the federation's form of a time
      const std::optional<Schwimmzeit> z = Schwimmzeit::AusText(wert);
      // Writing the time out again must give the same text, so a spelling that AusText understands
      // but Dsv() writes differently is refused.
      return z && z->Dsv() == wert;
    }
    case Typ::Datum:
      // The length comes first, because the places are read by fixed index. QDate then refuses
      // days the calendar lacks, such as 30.02.2026.
      return wert.size() == 10 && Ziffern(wert, 0, 2) && wert[2] == u'.' && Ziffern(wert, 3, 5) && wert[5] == u'.' &&
             Ziffern(wert, 6, 10) && QDate::isValid(Zahlwert(wert, 6, 10), Zahlwert(wert, 3, 5), Zahlwert(wert, 0, 2));
    case Typ::Uhrzeit:
      return wert.size() == 5 && Ziffern(wert, 0, 2) && Zahlwert(wert, 0, 2) <= 23 && wert[2] == u':' &&
             Ziffern(wert, 3, 5) && Zahlwert(wert, 3, 5) <= 59;
    case Typ::Betrag: {  // euros, a comma, two digits of cents
      // For "12,50" the comma must be at place 2. "1,5" gives 0 and is refused, as are shorter
      // texts, whose place would be negative. At most nine digits of euros are allowed.
      const qsizetype komma = wert.size() - 3;
      return komma >= 1 && komma <= 9 && Ziffern(wert, 0, komma) && wert[komma] == u',' &&
             Ziffern(wert, komma + 1, wert.size());
    }
    case Typ::JGAK: {  // a year or an age, an age and older, or a class letter
      if (wert.size() == 1 && QStringView(u"ABCDEJ").contains(wert[0])) return true;
      // Two or three digits before the plus: "80+" and "100+" pass, "9+" does not. Without a plus,
      // one to four digits pass, so "12" and "2014" both do.
      if (!wert.isEmpty() && wert.back() == u'+')
        return (wert.size() == 3 || wert.size() == 4) && Ziffern(wert, 0, wert.size() - 1);
      return !wert.isEmpty() && wert.size() <= 4 && Ziffern(wert, 0, wert.size());
    }
  }
  return false;
}

// "12,50" becomes 1250. An amount holds digits only and is never negative, so -1 clearly means
// that the text, perhaps empty, is no amount.
qint64 Cent(const QString& betrag) {
  if (!PasstZuTyp(betrag, Typ::Betrag)) return -1;
  QString ziffern = betrag;
  return ziffern.remove(QLatin1Char(',')).toLongLong();
}

void Pruefe(DsvListe& liste, const QList<Element>& schema) {
  QHash<QString, const Element*> nachName;
  // The hash keeps pointers into `schema`, which must stay unchanged during the check.
  for (const Element& e : schema) nachName.insert(QString::fromLatin1(e.Name), &e);
  QHash<QString, int> anzahl;
  const QList<DsvElement> elemente = liste.Elemente();
  for (const DsvElement& e : elemente) {
    const Element* art = nachName.value(e.Name);
    if (!art) {
      liste.Melde(e.Zeile, Art::Warnung,
                  Grund::Aus("Das Element %1 gehört nicht in diese Liste; es wird nicht gelesen.",
                             "The element %1 does not belong in this list; it is not read.",
                             "L'élément %1 n'appartient pas à cette liste ; il n'est pas lu.", e.Name));
      continue;
    }
    // Equality reports an excess once: with Max 1 the second occurrence gives the error and a
    // third adds none. The values of the surplus elements are checked all the same.
    if (++anzahl[e.Name] == art->Max + 1)
      liste.Melde(e.Zeile, Art::Fehler,
                  Grund::Aus("%1 darf nur einmal vorkommen.", "%1 may occur only once.",
                             "%1 ne peut figurer qu'une fois.", e.Name));
    if (art->AbFormat > liste.Format())
      liste.Melde(
          e.Zeile, Art::Warnung,
          Grund::Aus("Das Element %1 gehört zum Format 8, die Datei sagt Format 7; es wird trotzdem gelesen.",
                     "The element %1 belongs to format 8, the file says format 7; it is read all the same.",
                     "L'élément %1 appartient au format 8, le fichier indique le format 7 ; il est lu quand même.",
                     e.Name));
    // The first `bekannt` entries of the table are then checked by position, so those marked Ab8
    // must stand at its end. Of five values with the last marked, format 7 knows four, and a fifth
    // in the file counts as surplus.
    int bekannt = 0;
    for (const Attribut& a : art->Attribute)
      if (!(a.Merkmale & Ab8) || liste.Format() >= 8) ++bekannt;
    if (e.Anzahl() > bekannt)
      liste.Melde(e.Zeile, Art::Warnung,
                  Grund::Aus("%1 hat %2 Werte, das Format %3 kennt %4; der Rest wird nicht gelesen.",
                             "%1 has %2 values, format %3 knows %4; the rest is not read.",
                             "%1 a %2 valeurs, le format %3 en connaît %4 ; le reste n'est pas lu.", e.Name,
                             QString::number(e.Anzahl()), QString::number(liste.Format()), QString::number(bekannt)));
    for (int i = 0; i < bekannt; ++i) PruefeAttribut(liste, e, i + 1, art->Attribute[i]);
  }
  for (const Element& art : schema) {
    const QString name = QString::fromLatin1(art.Name);
    if (anzahl.value(name) < art.Min && art.AbFormat <= liste.Format())
      liste.Melde(
          0, Art::Fehler,
          Grund::Aus("Das Element %1 fehlt; die Liste braucht es.", "The element %1 is missing; the list needs it.",
                     "L'élément %1 manque ; la liste en a besoin.", name));
  }
}

}  // namespace DsvSchema
