/*
 * Turns the elements of a result list into one Einzelergebnis per swim by joining three kinds of
 * line. The list kind and VERANSTALTUNG are checked first, and without either nothing is read.
 * ABSCHNITT lines then fill a table from section number to date and WETTKAMPF lines one from event
 * and round to distance and stroke; both must be complete before the PNERGEBNIS loop looks its
 * values up in them. A line that cannot be used is skipped, with a warning where it is faulty and
 * silently where it is no individual time.
 */
#include "kern/dsv/Ergebnisliste.h"

#include <QSet>
#include <utility>

#include "kern/dsv/DsvSchema.h"

#include "kern/common/Schwimmzeit.h"

namespace {

using Grund = DsvBefund::Grundtext;

// PNERGEBNIS, counted from 1 after the colon.
enum Feld {
  // Positions 3, 4 and 11 have no name here because nothing below reads them.
  WkNr = 1,
  WkArt = 2,
  Nichtwertung = 5,
  Name = 6,
  DsvIdFeld = 7,
  VeranstaltungsId = 8,
  GeschlechtFeld = 9,
  JahrgangFeld = 10,
  VereinFeld = 12,
  Vereinskennzahl = 13,
  Endzeit = 14
};

// What a result takes over from its event. The section stays a number until the result is built,
// so the date is looked up only then.
struct Lauf {
  Strecke Art;
  int Abschnitt = 0;
};

// Heat and final may share a number, so the round is part of the key. Going through toInt makes
// "07" with "v" and "7" with "V" the same key, "7 V"; a number that cannot be read counts as 0.
QString Laufschluessel(const QString& nummer, const QString& art) {
  return QString::number(nummer.toInt()) + QLatin1Char(' ') + art.toUpper();
}

// A one-character field holds one character, or none: a character outside the basic
// plane is two UTF-16 units, and its first alone would be a different value on every read.
bool EinZeichen(const QString& feld) { return feld.isEmpty() || !feld.at(0).isSurrogate(); }

// Only reports; the skipping itself is the `continue` after each call.
void MeldeZeichen(DsvListe& liste, const DsvElement& e, const QString& feld) {
  liste.Melde(
      e.Zeile, DsvBefund::Art::Warnung,
      Grund::Aus("Das Feld aus einem Zeichen hält \"%1\", das es nicht fassen kann; die Zeile wird übergangen.",
                 "The one-character field holds \"%1\", which it cannot take; the line is skipped.",
                 "Le champ d'un caractère contient « %1 », qu'il ne peut pas prendre ; la ligne est ignorée.", feld));
}

}  // namespace

QList<Einzelergebnis> LeseErgebnisse(DsvListe& liste) {
  if (!liste.IstListart(u"Wettkampfergebnisliste")) {
    liste.Melde(0, DsvBefund::Art::Fehler,
                Grund::Aus("Die Datei ist keine Wettkampfergebnisliste, sondern: %1.",
                           "The file is no result list (Wettkampfergebnisliste) but: %1.",
                           "Le fichier n'est pas une liste de résultats (Wettkampfergebnisliste) mais : %1.",
                           liste.Listart().isEmpty() ? QStringLiteral("?") : liste.Listart()));
    return {};
  }
  // The result loop dereferences this pointer for every result, so a list without the element has
  // to end here.
  const DsvElement* veranstaltung = liste.Erstes(u"VERANSTALTUNG");
  if (!veranstaltung) {
    liste.Melde(0, DsvBefund::Art::Fehler,
                Grund::Aus("Die Ergebnisliste nennt keine VERANSTALTUNG (Name, Ort, Bahnlänge).",
                           "The result list names no VERANSTALTUNG (name, place, pool length).",
                           "La liste de résultats ne nomme aucune VERANSTALTUNG (nom, lieu, longueur du bassin)."));
    return {};
  }
  QHash<int, QDate> abschnitte;
  for (const DsvElement& e : liste.Elemente(u"ABSCHNITT")) {
    if (!DsvSchema::PasstZuTyp(e.Attribut(2), DsvSchema::Typ::Datum))
      liste.Melde(
          e.Zeile, DsvBefund::Art::Warnung,
          Grund::Aus(
              "ABSCHNITT %1: das Datum \"%2\" hat nicht die Form TT.MM.JJJJ; seine Ergebnisse werden ohne "
              "Datum übernommen.",
              "ABSCHNITT %1: the date \"%2\" is not in the form TT.MM.JJJJ; its results are taken without a date.",
              "ABSCHNITT %1 : la date « %2 » n'a pas la forme TT.MM.JJJJ ; ses résultats sont repris sans date.",
              e.Attribut(1), e.Attribut(2)));
    // Runs after a warning too: a text fromString cannot read is stored as an invalid date. A
    // repeated section number replaces the earlier entry.
    abschnitte.insert(e.Attribut(1).toInt(), QDate::fromString(e.Attribut(2), QStringLiteral("dd.MM.yyyy")));
  }
  QHash<QString, Lauf> laeufe;  // "nummer art"
  for (const DsvElement& e : liste.Elemente(u"WETTKAMPF")) {
    // An event skipped here is missing from the table, so its results are later reported as
    // unreadable unless their time is 0.
    if (!EinZeichen(e.Attribut(2)) || !EinZeichen(e.Attribut(6))) {
      MeldeZeichen(liste, e, EinZeichen(e.Attribut(2)) ? e.Attribut(6) : e.Attribut(2));
      continue;
    }
    Lauf l;
    // A missing or unreadable count reads as 0 and is raised to 1, an individual event; a 4 stays
    // 4 and marks a relay.
    l.Art.Starter = qMax(1, e.Attribut(4).toInt());
    l.Art.Meter = e.Attribut(5).toInt();
    l.Art.Technik = e.Attribut(6).isEmpty() ? QLatin1Char('X') : e.Attribut(6).at(0).toUpper();
    l.Art.Ausuebung = e.Attribut(7).toUpper();
    l.Abschnitt = e.Attribut(3).toInt();
    laeufe.insert(Laufschluessel(e.Attribut(1), e.Attribut(2)), l);
  }

  QList<Einzelergebnis> ergebnisse;
  QSet<QString> gesehen;  // one swim under several classes
  for (const DsvElement& e : liste.Elemente(u"PNERGEBNIS")) {
    // Any text in this field is a reason of non-scoring, whatever it says, and drops the line
    // without a finding.
    if (!e.Attribut(Nichtwertung).isEmpty()) continue;
    const std::optional<Schwimmzeit> endzeit = Schwimmzeit::AusText(e.Attribut(Endzeit));
    // Keeps two cases apart: -1 is a text that is no time and earns a warning, 0 is a time that
    // was read but holds none and is passed over silently.
    const qint64 zeit = endzeit ? endzeit->Hundertstel() : -1;
    const QString schluessel = Laufschluessel(e.Attribut(WkNr), e.Attribut(WkArt));
    const auto lauf = laeufe.constFind(schluessel);
    const QString name = e.Attribut(Name);
    const qsizetype komma = name.indexOf(QLatin1Char(','));
    if (zeit < 0 || lauf == laeufe.constEnd() || komma < 0) {
      if (zeit != 0)
        liste.Melde(
            e.Zeile, DsvBefund::Art::Warnung,
            Grund::Aus("Dieses Ergebnis lässt sich nicht lesen (Name, Wettkampf oder Zeit) und wird übergangen.",
                       "This result cannot be read (name, event or time) and is skipped.",
                       "Ce résultat ne peut pas être lu (nom, épreuve ou temps) et est ignoré."));
      continue;
    }
    // From here on `lauf` points to a known event and the time is above 0.
    if (zeit == 0 || lauf->Art.Starter > 1) continue;
    if (!EinZeichen(e.Attribut(GeschlechtFeld)) || !EinZeichen(e.Attribut(WkArt))) {
      MeldeZeichen(liste, e, EinZeichen(e.Attribut(WkArt)) ? e.Attribut(GeschlechtFeld) : e.Attribut(WkArt));
      continue;
    }
    // The class is left out of the key, so a swim listed under two classes gives the same text
    // twice, such as "3 V 57 Nachname, Vorname". It is entered only after the checks above, so a
    // skipped line does not hide a readable one that follows.
    const QString schwimm = schluessel + QLatin1Char(' ') + e.Attribut(VeranstaltungsId) + QLatin1Char(' ') + name;
    if (gesehen.contains(schwimm)) continue;
    gesehen.insert(schwimm);
    for (const auto& [feld, wort] : {std::pair{DsvIdFeld, "DSV-ID"}, std::pair{Vereinskennzahl, "Vereinskennzahl"}})
      if (!e.Attribut(feld).isEmpty() && !DsvSchema::PasstZuTyp(e.Attribut(feld), DsvSchema::Typ::Zahl))
        liste.Melde(e.Zeile, DsvBefund::Art::Warnung,
                    Grund::Aus("PNERGEBNIS \"%1\": %2 \"%3\" ist keine Zahl; das Ergebnis wird ohne sie übernommen.",
                               "PNERGEBNIS \"%1\": %2 \"%3\" is not a number; the result is taken without it.",
                               "PNERGEBNIS « %1 » : %2 « %3 » n'est pas un nombre ; le résultat est repris sans lui.",
                               name, QString::fromLatin1(wort), e.Attribut(feld)));
    Einzelergebnis r;
    // Trimming removes the blank after the comma; any further comma stays in the first name.
    r.Familienname = name.left(komma).trimmed();
    r.Vorname = name.mid(komma + 1).trimmed();
    // After the warning above a text that is no number becomes 0 here, which stands for unknown.
    r.DsvId = e.Attribut(DsvIdFeld).toUInt();
    r.Jahrgang = e.Attribut(JahrgangFeld).toInt();
    r.Geschlecht = e.Attribut(GeschlechtFeld).isEmpty() ? QChar() : e.Attribut(GeschlechtFeld).at(0).toUpper();
    r.Verein = e.Attribut(VereinFeld);
    r.Vereinsnummer = e.Attribut(Vereinskennzahl).toInt();
    r.Lauf = lauf->Art;
    r.Bahn = veranstaltung->Attribut(3).toUpper();
    // A section the list does not give yields a null date, without a finding.
    r.Datum = abschnitte.value(lauf->Abschnitt);
    r.Veranstaltung = veranstaltung->Attribut(1);
    r.Ort = veranstaltung->Attribut(2);
    r.Wettkampf = e.Attribut(WkNr).toInt();
    r.Art = e.Attribut(WkArt).isEmpty() ? QChar() : e.Attribut(WkArt).at(0).toUpper();
    r.Hundertstel = zeit;
    ergebnisse.append(r);
  }
  return ergebnisse;
}
