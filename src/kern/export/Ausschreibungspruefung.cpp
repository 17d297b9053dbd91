/*
 * Compares the swimmers' entries with the meet definition kept beside the competition and turns
 * each mismatch into a warning, never an error. The entry point chooses the source, a readable DSV
 * copy before a readable Lenex one, and gives it to a Pruefer made for that single run. The
 * Pruefer looks at the entry deadline first, then walks the swimmers' slots, finds the
 * definition's event for each and tests classes and qualifying times, gathering its findings in
 * one list. A DateiFehler on the way ends the check with an empty list.
 */
#include "kern/export/Ausschreibungspruefung.h"

#include <QFileInfo>

#include <algorithm>

#include "kern/common/Schwimmzeit.h"
#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Zeiten.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Organisatordateien.h"
#include "kern/data/Satzdatei.h"
#include "kern/output/Wettkampfmodell.h"
#include "kern/dsv/Wettkampfdefinition.h"
#include "kern/export/Meldungsnamen.h"

namespace {

using Definition = Wettkampfdefinition;

// Whether a class range of WERTUNG or PFLICHTZEIT holds a swimmer of `jahrgang` in the meet's `jahr`.
// A letter class or a relay's sum of ages cannot be told from the year: it holds everyone.
bool Umfasst(const Definition::Klasse& k, int jahrgang, int jahr) {
  // No years at all means the class cannot be judged and passes. Otherwise both bounds are
  // inclusive and either may be missing: with Von 2010 and Bis 2011 the years 2010 and 2011 pass
  // and 2012 does not; without Bis, 2012 passes too.
  const std::optional<Definition::Klasse::Jahre> j = k.Jahrgaenge(jahr);
  return !j || ((!j->Von || jahrgang >= *j->Von) && (!j->Bis || jahrgang <= *j->Bis));
}

// A sex left open, X or D in the definition takes in every swimmer; any other letter must equal
// the swimmer's own, so a D swimmer does not fit a class for M or W.
bool GeschlechtPasst(QChar vorgabe, char geschlecht) {
  return vorgabe.isNull() || vorgabe == QLatin1Char('X') || vorgabe == QLatin1Char('D') ||
         vorgabe == QLatin1Char(geschlecht);
}

// Serves one run: m_Befunde is not emptied between calls, so a second Ergebnis on the same object
// would return the first findings again.
class Pruefer {
 public:
  Pruefer(const Wettkampfmodell& modell, char sprache)
      : m_Modell(modell), m_Pfade(modell.Pfade()), m_Sprache(sprache) {}

  // `maxMeldungen`: the individual entries an athlete may have, 0 for no limit.
  QList<Befund> Ergebnis(const Wettkampfmodell::Ausschreibung& a, const QDateTime& jetzt, int maxMeldungen = 0) {
    const QString& kopie = a.Pfad;
    const Definition& d = a.Definition;
    // A definition read with errors is compared with nothing, as missing classes or times could
    // give wrong warnings; this one warning then stands alone.
    if (!a.Fehlerfrei) {
      Warnung(
          kopie, -1,
          T("Die Ausschreibung %1 lässt sich nicht mehr lesen; Pflichtzeiten, Wertungen und Meldeschluss werden nicht geprüft.",
            "The meet definition %1 can no longer be read; qualifying times, classes and the entry deadline are not checked.",
            "La définition %1 ne peut plus être lue ; temps limites, classements et date limite ne sont pas contrôlés.")
              .arg(QFileInfo(kopie).fileName()));
      return m_Befunde;
    }
    PruefeMeldeschluss(kopie, d, jetzt);
    PruefeSchwimmer(d, maxMeldungen);
    return m_Befunde;
  }

 private:
  QString T(const char* de, const char* en, const char* fr) const { return NachSprache(m_Sprache, de, en, fr); }
  // `satz` is the record's index in the file, or -1 where the finding belongs to no record.
  // Without an `ort` the file's name stands in for it.
  void Warnung(const QString& pfad, qint64 satz, const QString& text, const QString& ort = {}) {
    const QString name = QFileInfo(pfad).fileName();
    m_Befunde.append({Befund::Art::Warnung, name, satz, ort.isEmpty() ? name : ort, text});
  }

  void PruefeMeldeschluss(const QString& kopie, const Definition& d, const QDateTime& jetzt) {
    // A missing or unreadable date or time leaves the deadline unchecked. The deadline itself
    // still counts as in time: with 18:00, a run at 18:00:00 gives no warning and one at 18:00:01
    // does.
    const QTime uhrzeit = QTime::fromString(d.MeldeschlussUhrzeit, QStringLiteral("HH:mm"));
    if (!d.MeldeschlussDatum.isValid() || !uhrzeit.isValid() || jetzt <= QDateTime(d.MeldeschlussDatum, uhrzeit))
      return;
    Warnung(
        kopie, -1,
        T("Der Meldeschluss war am %1 um %2 Uhr. Bitte fragen Sie den Ausrichter, ob er die Meldung noch annimmt.",
          "The entry deadline was %1 at %2. Please ask the organiser whether the entries are still taken.",
          "La date limite d'inscription était le %1 à %2. Veuillez demander à l'organisateur s'il accepte encore les inscriptions.")
            .arg(d.MeldeschlussDatum.toString(QStringLiteral("dd.MM.yyyy")), d.MeldeschlussUhrzeit));
  }

  // The definition's event of a record: same number and section, the heat where there are several rounds.
  static const Definition::Wettkampf* Zugehoerig(const Definition& d, const TWettkampf& w) {
    // The first match is kept until one of kind V replaces it, so V wins over a final of the same
    // number and section in either order. Numbers are compared as text: "   5" matches 5, "05"
    // does not. Null when nothing matches.
    const Definition::Wettkampf* gefunden = nullptr;
    for (const auto& e : d.Wettkaempfe)
      if (QString::number(e.Nummer) == EntferneLeerzeichen(w.WkNr) && e.Abschnitt == w.Abschnitt &&
          (!gefunden || e.Art == QLatin1Char('V')))
        gefunden = &e;
    return gefunden;
  }

  void PruefeSchwimmer(const Definition& d, int maxMeldungen) {
    const QList<TWettkampf>& wettkaempfe = m_Modell.Wettkaempfe();
    const bool mitStunden = m_Modell.Kopf().ZeitMitStunden;
    const QList<TEinzelmeldung>& schwimmer = m_Modell.Schwimmer();
    // Record 0 is not a swimmer, so counting starts at 1 and `i` is the record number the warnings
    // carry.
    for (qsizetype i = 1; i < schwimmer.size(); ++i) {
      const TEinzelmeldung& s = schwimmer[i];
      if (IstVorlagekopie(s)) continue;
      // An empty or non-numeric year becomes 0, which skips the class and time checks below but
      // not the count of entries.
      const int jahrgang = s.Jahrgang.toInt();
      // Counts the slots that name an existing event, by the same bounds as the loop below, so
      // empty and out-of-range slots do not use up the maximum.
      const auto gemeldet = std::count_if(s.Meldungen.begin(), s.Meldungen.end(), [&](const TMeldung& slot) {
        return slot.WkIndex > 0 && slot.WkIndex < wettkaempfe.size();
      });
      if (maxMeldungen > 0 && gemeldet > maxMeldungen)
        Warnung(m_Pfade.EMeldung, i,
                T("%1 Meldungen; die Ausschreibung lässt höchstens %2 je Schwimmer zu.",
                  "%1 entries; the invitation allows at most %2 per swimmer.",
                  "%1 inscriptions ; l'invitation en permet au plus %2 par nageur.")
                    .arg(gemeldet)
                    .arg(maxMeldungen),
                SchwimmerName(s));
      for (const TMeldung& slot : s.Meldungen) {
        if (slot.WkIndex <= 0 || slot.WkIndex >= wettkaempfe.size()) continue;  // the main check tells these
        const TWettkampf& w = wettkaempfe[slot.WkIndex];
        const Definition::Wettkampf* e = Zugehoerig(d, w);
        // A record the definition does not know gives no warning, as there is nothing to compare
        // it with.
        if (!e || jahrgang <= 0) continue;
        // Class ranges are resolved in the year of this event's own section, not of the meet as a
        // whole; 0 when the definition lacks the section.
        const int jahr = d.SucheAbschnitt(e->Abschnitt) ? d.SucheAbschnitt(e->Abschnitt)->Datum.year() : 0;
        const QString ort = SchwimmerName(s);
        const QString wettkampf = T("Wettkampf %1 (%2)", "Event %1 (%2)", "Épreuve %1 (%2)")
                                      .arg(EntferneLeerzeichen(w.WkNr), m_Sprache == 'D'   ? w.BezeichnungD
                                                                        : m_Sprache == 'F' ? w.BezeichnungF
                                                                                           : w.BezeichnungE);
        // Two flags are needed because an event without any class must not warn. With classes for
        // 2008 and 2010, a swimmer of 2010 misses the first, fits the second, and `drin` stays
        // true.
        bool wertungen = false, drin = false;
        for (const auto& wertung : d.Wertungen) {
          if (wertung.Wettkampf != e->Nummer || wertung.Art != e->Art) continue;
          wertungen = true;
          drin =
              drin || (GeschlechtPasst(wertung.Geschlecht, s.Geschlecht) && Umfasst(wertung.Bereich, jahrgang, jahr));
        }
        if (wertungen && !drin)
          Warnung(m_Pfade.EMeldung, i,
                  T("%1: der Schwimmer gehört laut Ausschreibung in keine Wertung dieses Wettkampfs.",
                    "%1: by the meet definition the swimmer is in none of this event's classes.",
                    "%1 : selon la définition, le nageur n'entre dans aucun classement de cette épreuve.")
                      .arg(wettkampf),
                  ort);
        // A slot without a readable time, or with a zero one, has nothing to measure against a
        // qualifying time; its class has been checked by now.
        const std::optional<Schwimmzeit> zeit = Schwimmzeit::AusSatz(slot.Meldezeit, mitStunden);
        if (!zeit || zeit->IstNull()) continue;
        for (const auto& p : d.Pflichtzeiten) {
          if (p.Wettkampf != e->Nummer || p.Art != e->Art || !GeschlechtPasst(p.Geschlecht, s.Geschlecht) ||
              !Umfasst(p.Bereich, jahrgang, jahr))
            continue;
          // An unreadable qualifying time is passed over and the search goes on with the next.
          const std::optional<Schwimmzeit> pflicht = Schwimmzeit::AusText(p.Zeit);
          // An equal time meets the standard: against 1:05,00 an entry of 1:05,00 passes and
          // 1:05,01 warns.
          if (pflicht && *zeit > *pflicht) {
            Warnung(m_Pfade.EMeldung, i,
                    T("%1: die Meldezeit %2 ist langsamer als die Pflichtzeit %3.",
                      "%1: the entry time %2 is slower than the qualifying time %3.",
                      "%1 : le temps d'engagement %2 est plus lent que le temps limite %3.")
                        .arg(wettkampf, EntferneLeerzeichen(ZeitAusSatz(slot.Meldezeit, mitStunden)), p.Zeit),
                    ort);
            // One warning for a slot is enough, even if further qualifying times fit the swimmer.
            break;
          }
        }
      }
    }
  }

  // Model and paths are referenced, not copied, so the model must outlive the Pruefer.
  const Wettkampfmodell& m_Modell;
  const Dateipfade& m_Pfade;
  char m_Sprache;
  QList<Befund> m_Befunde;
};

}  // namespace

QList<Befund> PruefeAusschreibung(const Wettkampfmodell& modell, char sprache, const QDateTime& jetzt) {
  const std::optional<Wettkampfmodell::Ausschreibung>& kopie = modell.Kopie();
  const std::optional<Wettkampfmodell::LenexAusschreibung>& lenex = modell.LenexKopie();
  try {
    // An unreadable DSV copy does not end the check: the Lenex one gets its turn. The maximum of
    // entries is passed on that second path alone; here it stays 0, no limit.
    if (kopie && kopie->Lesbar) return Pruefer(modell, sprache).Ergebnis(*kopie, jetzt);
    if (lenex && lenex->Lesbar)
      return Pruefer(modell, sprache).Ergebnis(*lenex, jetzt, lenex->Veranstaltung.MaxMeldungenAthlet);
    return {};
  } catch (const DateiFehler&) {
    return {};  // the main check names the damaged or missing file
  }
}
