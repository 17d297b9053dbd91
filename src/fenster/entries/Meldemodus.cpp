/*
 * Implements the entry dialog's two modes, one for single swimmers and one for relay teams. Lade
 * fills the window's working record and shows its fields; Speichere builds a separate record from
 * the fields and the slot lists, so the working record still tells under which name the entry was
 * loaded. After a save or delete both modes bring the separate legs file into line. The relay mode
 * holds the chosen legs in memory, and they reach that file only through Speichere.
 */
#include "fenster/entries/Meldemodus.h"

#include <algorithm>

#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Sprache.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Staffelpersonen.h"
#include "kern/entries/Meldeangaben.h"
#include "kern/entries/Auswahlzeilen.h"
#include "fenster/entries/Meldungsfragen.h"
#include "kern/entries/Personenangaben.h"
#include "kern/entries/Wettkampfeignung.h"

namespace {

// Diverse is offered where the folder has events for it; a file that cannot be
// read offers it not, and the mode's preparation names the file.
bool BietetDivers(const Meldefenster& d) {
  try {
    return HatDiverseWettkaempfe(LeseAlleSaetze<TWettkampf>(d.Ordner().Pfade().Wettkampf));
  } catch (const DateiFehler&) {
    return false;
  }
}

// The legs file changed by `regel`, written only when it changed something.
template <class Regel>
void AenderBeine(const Wettkampfordner& ordner, Regel regel) {
  const QString& pfad = ordner.Pfade().Staffelpersonen;
  QList<Staffelperson> alle = Staffelpersonen::Lese(pfad);
  // `regel` edits the list in place and its return value decides about the write, so a rule must
  // return true for each change it wants kept.
  if (regel(alle)) Staffelpersonen::Schreibe(pfad, alle);
}

// The questions of the save, noting whether the save question was asked.
Rueckfrage Merkend(Rueckfrage frage, bool& gefragt) {
  // The flag is captured by reference, so the returned function must not outlive the caller's
  // variable. It is set before the answer is known, so No and Cancel count as asked too.
  return [frage, &gefragt](Meldungsfrage f) {
    if (f == Meldungsfrage::Speichern) gefragt = true;
    return frage(f);
  };
}

// A swimmer in EMeldung.Dat.
class Einzelmodus final : public Meldemodus {
 public:
  explicit Einzelmodus(Meldefenster& fenster) : Meldemodus(fenster) {}

  bool Einzeln() const override { return true; }
  QString Titel() const override {
    return NachSprache("Eingabe von Einzel-Meldungen", "Entering for individual events", "Annonces particulières");
  }
  QStringList Geschlechter() const override {
    return Geschlechtsangabe::Auswahl(true, Sprachkennung(), BietetDivers(d));
  }
  QString Hilfethema() const override { return QStringLiteral("Einzelmeldungen"); }
  QList<Personenfeld> Personenfelder() const override {
    return {Personenfeld::Familienname, Personenfeld::Vorname, Personenfeld::Namenzusatz, Personenfeld::Jahrgang,
            Personenfeld::WkPass};
  }
  Personenfeld ErstesFeld() const override { return Personenfeld::Familienname; }
  void Vorbereiten() override { d.ErlaubeMeldezahl(d.Ordner().Kopf().MaxEinzelmeldungen); }

  TMeldungen& Meldungen() override { return d.Schwimmersatz().Meldungen; }

  qint16 Lade(qint64 position) override {
    const Einzelmeldedatei datei(d.Ordner().Pfade().EMeldung);
    TEinzelmeldung& satz = d.Schwimmersatz();
    satz = position == 0 ? datei.LeseVorlage() : datei.Lese(position);
    satz.Satznummer = std::max<qint16>(satz.Satznummer, 0);
    const Namensteile teile = TeileVorname(satz.Vorname);
    const int geschlecht = Geschlechtsangabe(satz.Geschlecht).Index(true);
    d.ZeigeSchwimmer(
        {satz.Familienname, teile.Vorname, teile.Zusatz, satz.Jahrgang, satz.WkPass, geschlecht < 0 ? 0 : geschlecht});
    return satz.Satznummer;
  }

  bool Vollstaendig() const override {
    // Only family name, first name and year are required; the name suffix and WkPass may stay
    // empty.
    const Schwimmerfelder felder = d.Schwimmerangaben();
    return NameVollstaendig(felder.Familienname) && NameVollstaendig(felder.Vorname) &&
           NameVollstaendig(felder.Jahrgang);
  }

  Speicherergebnis Speichere(Satzanzeige anzeige, const Slotwettkaempfe& listen) override {
    const Wettkampfordner& ordner = d.Ordner();
    TEinzelmeldung satz = BaueEinzelsatz(d.Schwimmersatz(), d.Schwimmerangaben(), listen, ordner.MitStunden());
    // Taken from the working record, which still holds the swimmer as loaded, while `satz` already
    // carries the fields on screen. Renaming the legs needs both.
    const Beinschwimmer alt = Beinschwimmer::Von(d.Schwimmersatz());
    const Speicherergebnis e = SpeichereEinzelmeldung(Einzelmeldedatei(ordner.Pfade().EMeldung), satz, anzeige,
                                                      Meldungsfragen(ordner.MitStunden()));
    // the relay legs follow a swimmer saved under another name or year
    if (e == Speicherergebnis::Gespeichert && d.Schwimmersatz().Satznummer >= 1)
      AenderBeine(ordner, [&](QList<Staffelperson>& alle) {
        return Staffelpersonen::BenenneUm(alle, alt, Beinschwimmer::Von(satz));
      });
    return e;
  }

  bool Loesche() override {
    const Wettkampfordner& ordner = d.Ordner();
    if (!LoescheEinzelmeldung(Einzelmeldedatei(ordner.Pfade().EMeldung), d.Schwimmersatz().Satznummer,
                              Meldungsfragen(ordner.MitStunden())))
      return false;
    // The legs are touched only after the delete went through, and only for a numbered record;
    // number 0 stands for a new entry.
    if (d.Schwimmersatz().Satznummer >= 1)
      AenderBeine(ordner, [&](QList<Staffelperson>& alle) {
        return Staffelpersonen::Leere(alle, Beinschwimmer::Von(d.Schwimmersatz()));
      });
    return true;
  }

  void Sortiere() override { SortiereEinzelmeldungen(d.Ordner().Pfade().EMeldung, d.Ordner().Pfade().EMeldungTmp); }
};

// A relay team in SMeldung.Dat.
class Staffelmodus final : public Meldemodus {
 public:
  explicit Staffelmodus(Meldefenster& fenster) : Meldemodus(fenster) {}

  bool Einzeln() const override { return false; }
  QString Titel() const override {
    return NachSprache("Eingabe von Staffel-Meldungen", "Entering for relay-events", "Annonces des relais");
  }
  QStringList Geschlechter() const override {
    return Geschlechtsangabe::Auswahl(false, Sprachkennung(), BietetDivers(d));
  }
  QString Hilfethema() const override { return QStringLiteral("Staffelmeldungen"); }
  QList<Personenfeld> Personenfelder() const override {
    return {Personenfeld::StaffelNummer, Personenfeld::Altersklasse};
  }
  Personenfeld ErstesFeld() const override { return Personenfeld::StaffelNummer; }

  void Vorbereiten() override {
    const QStringList klassen = StaffelAltersklassen(LeseAlleSaetze<TWettkampf>(d.Ordner().Pfade().Wettkampf));
    d.SetzeAltersklassen(klassen);
    if (const QStringList lang = ZuLangeAltersklassen(klassen); !lang.isEmpty())
      d.Melde(
          NachSprache("Diese Altersklassen sind länger als 20 Zeichen; eine Mannschaft behält nur die ersten 20:\n\n",
                      "These age classes are longer than 20 characters; a team keeps only the first 20:\n\n",
                      "Ces classes d'âge ont plus de 20 caractères ; une équipe n'en garde que les 20 premiers :\n\n") +
              lang.join(QLatin1Char('\n')),
          Hinweisart::Warnung);
  }

  TMeldungen& Meldungen() override { return d.Mannschaftssatz().Meldungen; }

  qint16 Lade(qint64 position) override {
    const Staffelmeldedatei datei(d.Ordner().Pfade().SMeldung);
    TStaffelmeldung& satz = d.Mannschaftssatz();
    satz = position == 0 ? datei.LeseVorlage() : datei.Lese(position);
    satz.Satznummer = std::max<qint16>(satz.Satznummer, 0);
    // Only a numbered team has legs to read. For a new record the list is emptied, otherwise the
    // legs of the team loaded before would stay in the working list.
    m_Beine = satz.Satznummer >= 1 ? Staffelpersonen::Von(Staffelpersonen::Lese(d.Ordner().Pfade().Staffelpersonen),
                                                          Mannschaft::Von(satz))
                                   : QList<Staffelperson>{};
    const int geschlecht = Geschlechtsangabe(satz.Geschlecht).Index(false);
    d.ZeigeMannschaft({satz.StaffelNummer, satz.Altersklasse, geschlecht < 0 ? 0 : geschlecht});
    return satz.Satznummer;
  }

  // the list never offers an empty class
  bool Vollstaendig() const override { return !d.Mannschaftsangaben().Altersklasse.isEmpty(); }

  // Saves in two steps: first the record, then the team's legs, which are looked at only when the
  // first step returns Gespeichert. A change of legs alone is found in the second step and gets
  // its own question there.
  Speicherergebnis Speichere(Satzanzeige anzeige, const Slotwettkaempfe& listen) override {
    const Wettkampfordner& ordner = d.Ordner();
    TStaffelmeldung satz = BaueStaffelsatz(d.Mannschaftssatz(), d.Mannschaftsangaben(), listen, ordner.MitStunden());
    bool gefragt = false;
    const Rueckfrage frage = Meldungsfragen(ordner.MitStunden());
    Speicherergebnis e =
        SpeichereStaffelmeldung(Staffelmeldedatei(ordner.Pfade().SMeldung), satz, anzeige, Merkend(frage, gefragt));
    if (e != Speicherergebnis::Gespeichert) return e;
    const QString& pfad = ordner.Pfade().Staffelpersonen;
    QList<Staffelperson> alle = Staffelpersonen::Lese(pfad);
    // The working record still names the team as loaded, so after a change of number, class or sex
    // the old legs are looked up under `alt`.
    const Mannschaft alt = Mannschaft::Von(d.Mannschaftssatz());
    const QList<Staffelperson> neue = BeineFuer(satz);
    // The replacement is tried on a copy. The file and m_Beine change only after it has reported a
    // difference and the save question has been answered.
    QList<Staffelperson> danach = alle;
    // A new team has no earlier key, so the key of the record just saved serves as the old one.
    if (!Staffelpersonen::ErsetzeMannschaft(danach, d.Mannschaftssatz().Satznummer >= 1 ? alt : Mannschaft::Von(satz),
                                            neue))
      return e;
    // only the legs changed: the record's save asked nothing yet
    if (!gefragt) switch (frage(Meldungsfrage::Speichern)) {
        case ErgebnisJa: break;
        // No and Cancel both leave the legs file and m_Beine as they were, so the chosen legs are
        // still there for another save.
        case ErgebnisNein: return Speicherergebnis::NichtGespeichert;
        default: return Speicherergebnis::Abgebrochen;
      }
    Staffelpersonen::Schreibe(pfad, danach);
    // From here the working legs match the saved ones: legs of events the team no longer enters,
    // or beyond the team size, are dropped.
    m_Beine = neue;
    return e;
  }

  bool Loesche() override {
    const Wettkampfordner& ordner = d.Ordner();
    if (!LoescheStaffelmeldung(Staffelmeldedatei(ordner.Pfade().SMeldung), d.Mannschaftssatz().Satznummer,
                               Meldungsfragen(ordner.MitStunden())))
      return false;
    if (d.Mannschaftssatz().Satznummer >= 1)
      AenderBeine(ordner, [&](QList<Staffelperson>& alle) {
        return Staffelpersonen::EntferneMannschaft(alle, Mannschaft::Von(d.Mannschaftssatz()));
      });
    return true;
  }

  // Offers the legs of the events in the slots and takes the choice into m_Beine, without writing
  // a file. When no slot holds a usable event or the window returns false, m_Beine stays
  // untouched.
  bool WaehleBeine(const Slotwettkaempfe& listen) override {
    const QList<TWettkampf> wettkaempfe = LeseAlleSaetze<TWettkampf>(d.Ordner().Pfade().Wettkampf);
    const QStringList klassen = StaffelAltersklassen(wettkaempfe);
    const Staffelfelder felder = d.Mannschaftsangaben();
    // Starts from the loaded team and lays the current fields over it, so the choice is made for
    // the team as now entered. An empty class or a sex byte of 0 keeps the loaded value.
    Mannschaft team = Mannschaft::Von(d.Mannschaftssatz());
    team.StaffelNummer = felder.StaffelNummer;
    if (!felder.Altersklasse.isEmpty()) team.Altersklasse = felder.Altersklasse.trimmed();
    if (const char g = Geschlechtsangabe::AusIndex(felder.Geschlecht, false).Byte()) team.Geschlecht = g;
    QList<Beinwahl> wahl;
    for (const int index : listen) {
      // Slot values index the event list directly, and 0 or less is passed over. With a list of 30
      // elements, 1 to 29 are accepted and 30 is skipped.
      if (index <= 0 || index >= wettkaempfe.size()) continue;
      const TWettkampf& w = wettkaempfe[index];
      Beinwahl b{Wettkampfzeile(w, Programm::Sprache), {team, w, klassen}, {}};
      // Each position gets an entry, an empty one where no swimmer is set, so element p - 1 stands
      // for position p.
      for (int p = 1; p <= Teamgroesse(w); ++p) b.Beine.append(Bein(w.WkNr.trimmed(), p));
      wahl.append(b);
    }
    if (wahl.isEmpty()) return false;
    const Einzelmeldedatei schwimmerdatei(d.Ordner().Pfade().EMeldung);
    QList<TEinzelmeldung> schwimmer;
    for (const TEinzelmeldung& s : LeseAlleSaetzeFallsDa<TEinzelmeldung>(schwimmerdatei.Pfad()))
      if (s.Satznummer >= 1 && !IstVorlagekopie(s)) schwimmer.append(s);
    if (!d.WaehleBeine(wahl, schwimmer)) return false;
    for (const Beinwahl& b : wahl) {
      const QString nr = b.Rahmen.Wettkampf.WkNr.trimmed();
      // Removing the event's old legs first lets a cleared position disappear. With four places
      // and the second left empty, positions 1, 3 and 4 are added again; events not offered here
      // keep their legs.
      m_Beine.removeIf([&](const Staffelperson& s) { return s.WkNr == nr; });
      for (qsizetype p = 0; p < b.Beine.size(); ++p)
        if (!b.Beine[p].Leer()) m_Beine.append({team, nr, static_cast<int>(p) + 1, b.Beine[p]});
    }
    return true;
  }

  void Sortiere() override { SortiereStaffelmeldungen(d.Ordner().Pfade().SMeldung, d.Ordner().Pfade().SMeldungTmp); }

 private:
  Beinschwimmer Bein(const QString& wkNr, int position) const {
    for (const Staffelperson& s : m_Beine)
      if (s.WkNr == wkNr && s.Position == position) return s.Schwimmer;
    return {};
  }

  // The working legs as the saved team `satz` keeps them: in its events, within the team size.
  QList<Staffelperson> BeineFuer(const TStaffelmeldung& satz) const {
    const QList<TWettkampf> wettkaempfe = LeseAlleSaetze<TWettkampf>(d.Ordner().Pfade().Wettkampf);
    QList<Staffelperson> beine;
    for (const TMeldung& m : satz.Meldungen) {
      if (m.WkIndex <= 0 || m.WkIndex >= wettkaempfe.size()) continue;
      const TWettkampf& w = wettkaempfe[m.WkIndex];
      // The loop copies each leg, so giving it the saved team's key leaves m_Beine alone. With a
      // team size of 4, a leg at position 5 is left out.
      for (Staffelperson s : m_Beine)
        if (s.WkNr == w.WkNr.trimmed() && s.Position <= Teamgroesse(w)) {
          s.Team = Mannschaft::Von(satz);
          beine.append(s);
        }
    }
    return Staffelpersonen::Von(beine, Mannschaft::Von(satz));
  }

  QList<Staffelperson> m_Beine;  // the team's legs on screen, as chosen
};

}  // namespace

// The mode keeps a reference to `fenster`, so the window must outlive it.
std::unique_ptr<Meldemodus> Meldemodus::Fuer(bool einzeln, Meldefenster& fenster) {
  if (einzeln) return std::make_unique<Einzelmodus>(fenster);
  return std::make_unique<Staffelmodus>(fenster);
}
