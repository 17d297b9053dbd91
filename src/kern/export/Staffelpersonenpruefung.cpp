/*
 * Checks the legs chosen for the relay teams and turns what does not fit into findings.
 * Beinpruefer reads the legs, then the events, swimmers and teams, and goes through each team's
 * entries event by event. For every such pair PruefeWettkampf puts the stored legs into a list by
 * position, lets PruefeBeine judge that list and words the results through Text. Two checks are
 * made here instead: a swimmer in two teams of one event, which needs the map shared by all teams,
 * and legs that are emptied or still open.
 */
#include "kern/export/Staffelpersonenpruefung.h"

#include <QHash>

#include "kern/common/Sprache.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Staffelpersonen.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/entries/Schwimmerbestand.h"
#include "kern/entries/Staffeleignung.h"
#include "kern/entries/Wettkampfeignung.h"
#include "kern/export/Meldungsnamen.h"

namespace {

// Holds the state of one run. The model is kept by reference and must outlive the object.
class Beinpruefer {
 public:
  Beinpruefer(const Wettkampfmodell& modell, char sprache) : m_Modell(modell), m_Sprache(sprache) {}

  // Meant for one call per object: the findings collect in m_Befunde, so a second call would add
  // them again.
  QList<Befund> Ergebnis() {
    QList<Staffelperson> beine;
    // The legs are read in a try block of their own because a failure here is reported by this
    // check, while a failure in the other files is not.
    try {
      beine = m_Modell.Beine();
    } catch (const DateiFehler& f) {
      Melde(Befund::Art::Fehler, Name(),
            T("Die Datei %1 lässt sich nicht lesen (%2). Bitte eine Sicherung zurückspielen oder die Datei löschen und "
              "die Staffelschwimmer neu wählen.",
              "The file %1 cannot be read (%2). Please restore a backup or delete the file and choose the relay "
              "swimmers again.",
              "Le fichier %1 ne peut pas être lu (%2). Veuillez restaurer une sauvegarde ou supprimer le fichier et "
              "choisir à nouveau les nageurs des relais.")
                .arg(Name(), f.Grund(m_Sprache)));
      return m_Befunde;
    }
    // Without stored legs there is nothing to compare, so the other files are not even asked for.
    if (beine.isEmpty()) return m_Befunde;
    QList<TWettkampf> wettkaempfe;
    QList<TEinzelmeldung> schwimmer;
    QList<TStaffelmeldung> staffeln;
    try {
      wettkaempfe = m_Modell.Wettkaempfe();
      // Template copies and records numbered below 1 are dropped, so that a leg cannot be matched
      // with one of them.
      for (const TEinzelmeldung& s : m_Modell.Schwimmer())
        if (s.Satznummer >= 1 && !IstVorlagekopie(s)) schwimmer.append(s);
      staffeln = m_Modell.Staffeln();
    } catch (const DateiFehler&) {
      return m_Befunde;  // the main check names the file
    }
    const QStringList klassen = StaffelAltersklassen(wettkaempfe);
    // Lives across all teams. The event is part of the key, so a swimmer may be in different teams
    // in different events.
    QHash<QString, QString> gemeldet;  // event and swimmer -> the team that has him
    // Starts at 1, as in the other record lists: element 0 is not taken as a team.
    for (qsizetype i = 1; i < staffeln.size(); ++i) {
      const TStaffelmeldung& s = staffeln[i];
      if (s.Satznummer < 1 || IstVorlagekopie(s)) continue;
      const Mannschaft team = Mannschaft::Von(s);
      const QList<Staffelperson> eigene = Staffelpersonen::Von(beine, team);
      for (const TMeldung& m : s.Meldungen) {
        // The index comes from the entry and is used on wettkaempfe right below, so 0 and anything
        // past the end must be left out first.
        if (m.WkIndex <= 0 || m.WkIndex >= wettkaempfe.size()) continue;
        PruefeWettkampf({team, wettkaempfe[m.WkIndex], klassen}, MannschaftName(s, m_Sprache), eigene, schwimmer,
                        gemeldet);
      }
    }
    return m_Befunde;
  }

 private:
  QString T(const char* d, const char* e, const char* f) const { return NachSprache(m_Sprache, d, e, f); }
  QString Name() const { return QString::fromLatin1(Wettkampfordner::Datei::Staffelpersonen); }
  // The record stays -1 because the finding is placed by the team's name in `ort`, not by a line
  // of the file.
  void Melde(Befund::Art art, const QString& ort, const QString& text) {
    m_Befunde.append({art, Name(), -1, ort, text});
  }
  // Carries its own preposition, as it is set into the middle of the German sentences and at the
  // end of the English and French ones.
  QString Dialog() const {
    return T("im Dialog Staffelmeldungen", "in the relay-entries dialog",
             "dans le dialogue des inscriptions de relais");
  }

  // One team in one event. Inside the class this name hides the free function PruefeWettkampf of
  // Pruefung.h.
  void PruefeWettkampf(const Staffelrahmen& r, const QString& ort, const QList<Staffelperson>& eigene,
                       const QList<TEinzelmeldung>& schwimmer, QHash<QString, QString>& gemeldet) {
    const QString nr = r.Wettkampf.WkNr.trimmed();
    const int groesse = Teamgroesse(r.Wettkampf);
    // One place per leg from the start; legs nobody was chosen for stay default-made, so
    // PruefeBeine sees the gaps at their positions.
    QList<Beinschwimmer> beine(groesse);
    int besetzt = 0;
    for (const Staffelperson& b : eigene) {
      // `eigene` holds the team's legs of all events. A position beyond the team size is passed
      // over, as it would index past the end of `beine`.
      if (b.WkNr != nr || b.Position > groesse) continue;
      if (b.Schwimmer.Leer()) {
        Melde(Befund::Art::Warnung, ort,
              T("Wettkampf %1: der Schwimmer der Position %2 wurde gelöscht. Bitte %3 einen anderen wählen.",
                "Event %1: the swimmer of leg %2 was deleted. Please choose another %3.",
                "Épreuve %1 : le nageur du relais %2 a été supprimé. Veuillez en choisir un autre %3.")
                  .arg(nr)
                  .arg(b.Position)
                  .arg(Dialog()));
        // The emptied leg is not counted. With one of four legs emptied and three filled, the team
        // gets this warning and the one for 3 of 4; with all of them emptied, only this one for
        // each leg.
        continue;
      }
      // Positions count from 1: leg 4 goes to beine[3].
      beine[b.Position - 1] = b.Schwimmer;
      ++besetzt;
      // The line breaks keep the parts apart, so that different splits of the same letters into
      // family and first name do not give the same key.
      const QString schluessel = nr + QLatin1Char('\n') + b.Schwimmer.Familienname + QLatin1Char('\n') +
                                 b.Schwimmer.Vorname + QLatin1Char('\n') + b.Schwimmer.Jahrgang;
      // The same `ort` means a second leg in the same team, which PruefeBeine reports as Doppelt.
      // On a clash the first team stays in the map: with a swimmer in teams 1, 2 and 3, both 2 and
      // 3 are reported against 1, and team 1 gets no finding.
      if (gemeldet.contains(schluessel) && gemeldet.value(schluessel) != ort)
        Melde(Befund::Art::Fehler, ort,
              T("Wettkampf %1: %2 schwimmt auch in %3. Bitte %4 einen anderen wählen.",
                "Event %1: %2 also swims in %3. Please choose another %4.",
                "Épreuve %1 : %2 nage aussi dans %3. Veuillez en choisir un autre %4.")
                  .arg(nr, Name(b.Schwimmer), gemeldet.value(schluessel), Dialog()));
      else
        gemeldet.insert(schluessel, ort);
    }
    for (const Beinbefund& f : PruefeBeine(r, beine, schwimmer)) Melde(Befund::Art::Fehler, ort, Text(f, r, nr));
    // A team with no leg filled is left alone, since naming the swimmers has not begun; 3 of 4
    // gives the warning, 4 of 4 none.
    if (besetzt > 0 && besetzt < groesse)
      Melde(Befund::Art::Warnung, ort,
            T("Wettkampf %1: nur %2 von %3 Schwimmern eingetragen. Bitte %4 ergänzen.",
              "Event %1: only %2 of %3 swimmers entered. Please complete them %4.",
              "Épreuve %1 : seulement %2 nageurs sur %3 inscrits. Veuillez les compléter %4.")
                .arg(nr)
                .arg(besetzt)
                .arg(groesse)
                .arg(Dialog()));
  }

  // Goes through an otherwise empty swimmer record, so that the name is shaped by the same
  // Anzeigename as elsewhere. The year of birth is not passed on.
  static QString Name(const Beinschwimmer& b) {
    TEinzelmeldung s;
    s.Familienname = b.Familienname;
    s.Vorname = b.Vorname;
    return Anzeigename(AngabenAusSatz(s));
  }

  // The first three kinds concern one leg and name swimmer and position; the last two concern the
  // team as a whole and give its limit or age class instead.
  QString Text(const Beinbefund& f, const Staffelrahmen& r, const QString& nr) const {
    switch (f.Fehler) {
      case Beinfehler::Geloescht:
        return T("Wettkampf %1: %2 (Position %3) gibt es unter den Einzelmeldungen nicht. Bitte %4 einen anderen wählen.",
                 "Event %1: %2 (leg %3) is not among the swimmers. Please choose another %4.",
                 "Épreuve %1 : %2 (relais %3) ne figure pas parmi les nageurs. Veuillez en choisir un autre %4.")
            .arg(nr, Name(f.Schwimmer))
            .arg(f.Position)
            .arg(Dialog());
      case Beinfehler::Unpassend:
        return T("Wettkampf %1: %2 (Position %3) passt nach Geschlecht oder Jahrgang nicht zur Mannschaft. Bitte %4 "
                 "einen anderen wählen.",
                 "Event %1: %2 (leg %3) does not fit the team by sex or year of birth. Please choose another %4.",
                 "Épreuve %1 : %2 (relais %3) ne correspond pas à l'équipe par le sexe ou l'année. Veuillez en choisir "
                 "un autre %4.")
            .arg(nr, Name(f.Schwimmer))
            .arg(f.Position)
            .arg(Dialog());
      case Beinfehler::Doppelt:
        return T("Wettkampf %1: %2 schwimmt zweimal in der Mannschaft (wieder auf Position %3). Bitte %4 einen anderen "
                 "wählen.",
                 "Event %1: %2 swims twice in the team (again on leg %3). Please choose another %4.",
                 "Épreuve %1 : %2 nage deux fois dans l'équipe (de nouveau au relais %3). Veuillez en choisir un autre %4.")
            .arg(nr, Name(f.Schwimmer))
            .arg(f.Position)
            .arg(Dialog());
      case Beinfehler::ZuVieleEinesGeschlechts:
        return T("Wettkampf %1: die gemischte Mannschaft hat mehr als %2 Schwimmer eines Geschlechts. Bitte %3 ändern.",
                 "Event %1: the mixed team has more than %2 swimmers of one sex. Please change it %3.",
                 "Épreuve %1 : l'équipe mixte a plus de %2 nageurs d'un même sexe. Veuillez la modifier %3.")
            .arg(nr)
            .arg(r.HoechstensJeGeschlecht())
            .arg(Dialog());
      case Beinfehler::Alterssumme:
        return T("Wettkampf %1: die Summe der Alter passt nicht zur Altersklasse %2. Bitte %3 ändern.",
                 "Event %1: the sum of the ages does not fit the age class %2. Please change it %3.",
                 "Épreuve %1 : la somme des âges ne correspond pas à la catégorie %2. Veuillez la modifier %3.")
            .arg(nr, r.Team.Altersklasse, Dialog());
      // Has no sentence and leaves the switch for the empty text. Without a default branch the
      // compiler can warn when a new Beinfehler is not handled.
      case Beinfehler::Keiner: break;
    }
    return {};
  }

  const Wettkampfmodell& m_Modell;
  char m_Sprache;
  QList<Befund> m_Befunde;
};

}  // namespace

QList<Befund> PruefeStaffelpersonen(const Wettkampfmodell& modell, char sprache) {
  return Beinpruefer(modell, sprache).Ergebnis();
}
