/*
 * Flattens a result file into one list of individual swims and keeps the findings made while
 * reading it. Lies picks the reader by LenexDatei::Erkennt: Lenex goes through LenexErgebnisse,
 * anything else through DsvListe and LeseErgebnisse. Swims read before an error stay in the list,
 * so a caller has to ask HatFehler before using them.
 */
#include "kern/lenex/Ergebnisdatei.h"

#include <optional>

#include "kern/dsv/DsvListe.h"
#include "kern/lenex/Lenexzuordnung.h"

QList<Einzelergebnis> LenexErgebnisse(const LenexDatei& datei) {
  QList<Einzelergebnis> ergebnisse;
  for (const LenexVeranstaltung& m : datei.Veranstaltungen())
    for (const LenexVerein& c : m.Vereine)
      for (const LenexAthlet& a : c.Athleten)
        for (const LenexErgebnis& r : a.Ergebnisse) {
          const LenexAbschnitt* abschnitt = nullptr;
          // An unknown eventid leaves both e and abschnitt null. Then lauf is empty too, so the
          // `continue` below guards every later use of the two pointers.
          const LenexWettkampf* e = m.Wettkampf(r.EventId, &abschnitt);
          const std::optional<Strecke> lauf = e && e->Art.Staffelanzahl == 1 ? DsvStrecke(e->Art) : std::nullopt;
          if (!r.IstZeit() || !lauf) continue;
          Einzelergebnis x;
          x.Familienname = a.Nachname.trimmed();
          x.Vorname = a.Vorname.trimmed();
          bool zahl = false;
          // Letters, an empty license or a number too large for uint clear `zahl`, and the id
          // becomes 0.
          const uint id = a.Lizenz.trimmed().toUInt(&zahl);
          x.DsvId = zahl ? id : 0;
          x.Jahrgang = a.Geburtsdatum.isValid() ? a.Geburtsdatum.year() : 0;
          // An unknown sex stays a null QChar instead of being counted as male.
          x.Geschlecht = a.Geschlecht == QLatin1String("F") ? QLatin1Char('W')
                         : a.Geschlecht.isEmpty()           ? QChar()
                                                            : QLatin1Char('M');
          x.Verein = c.Name;
          x.Vereinsnummer = c.Code.trimmed().toInt();
          x.Lauf = *lauf;
          x.Bahn = DsvBahn(m.BahnVon(*abschnitt));
          x.Datum = abschnitt->Datum;
          x.Veranstaltung = m.Name;
          x.Ort = m.Ort;
          x.Wettkampf = e->Nummer;
          x.Art = DsvRunde(e->Runde).value_or(QLatin1Char('E'));
          x.Hundertstel = r.Hundertstel;
          ergebnisse.append(x);
        }
  return ergebnisse;
}

Ergebnisdatei Ergebnisdatei::Lies(const QString& pfad) {
  Ergebnisdatei datei;
  if (LenexDatei::Erkennt(pfad)) {
    const LenexDatei lenex = LenexDatei::LeseDatei(pfad);
    datei.m_Befunde = lenex.Befunde();
    // With an error already found, the absence of a meet has its cause told, so this finding would
    // be a second one for the same fault.
    if (!lenex.HatFehler() && lenex.Veranstaltungen().isEmpty())
      DsvBefund::Fuege(datei.m_Befunde, 0, DsvBefund::Art::Fehler,
                       DsvBefund::Grundtext::Aus("Die Lenex-Datei enthält keine Veranstaltung (MEET).",
                                                 "The Lenex file holds no meet (MEET).",
                                                 "Le fichier Lenex ne contient aucune compétition (MEET)."));
    datei.m_Ergebnisse = LenexErgebnisse(lenex);
    return datei;
  }
  DsvListe liste = DsvListe::LeseDatei(pfad);
  datei.m_Ergebnisse = LeseErgebnisse(liste);
  datei.m_Befunde = liste.Befunde();
  return datei;
}
