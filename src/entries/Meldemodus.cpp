/*
 * Supplies the entry window with what differs between swimmers and relay teams: titles, fields,
 * loading, checking, saving, deleting and sorting. Both modes keep no record of their own but work
 * on the one held by the window, reached through d. Lade fills that record and the fields on
 * screen; Speichere and Loesche later start from the same record, so a load has to come before
 * them.
 */
#include "entries/Meldemodus.h"

#include <algorithm>

#include "common/Geschlechtsangabe.h"
#include "common/Sprache.h"
#include "data/Meldedateien.h"
#include "data/Wettkampfordner.h"
#include "data/Satzdatei.h"
#include "entries/Auswahlzeilen.h"
#include "entries/Meldungsfragen.h"
#include "entries/Personenangaben.h"
#include "entries/Wettkampfeignung.h"

namespace {

// Diverse is offered where the folder has events for it; a file that cannot be
// read offers it not, and the mode's preparation names the file.
bool BietetDivers(const Meldefenster& d) {
  // Asked while the list of sexes is being built, so a read error is swallowed here and simply
  // leaves the choice out.
  try {
    return HatDiverseWettkaempfe(LeseAlleSaetze<TWettkampf>(d.Ordner().Pfade().Wettkampf));
  } catch (const DateiFehler&) {
    return false;
  }
}

// A swimmer in EMeldung.Dat.
class Einzelmodus final : public Meldemodus {
 public:
  explicit Einzelmodus(Meldefenster& fenster) : Meldemodus(fenster) {}

  bool Einzeln() const override { return true; }
  QString Titel() const override {
    return NachSprache("Eingabe von Einzel-Meldungen", "Entering for individual events", "Annonces particulières");
  }
  // The flag true selects the list for swimmers. Lade asks for its index with the same flag, and
  // the two must agree for the stored sex to select the right line.
  QStringList Geschlechter() const override { return Geschlechtsangabe::Auswahl(true, Sprachkennung(), BietetDivers(d)); }
  QString Hilfethema() const override { return QStringLiteral("Einzelmeldungen"); }
  QList<Personenfeld> Personenfelder() const override {
    return {Personenfeld::Familienname, Personenfeld::Vorname, Personenfeld::Namenzusatz, Personenfeld::Jahrgang,
            Personenfeld::WkPass};
  }
  Personenfeld ErstesFeld() const override { return Personenfeld::Familienname; }
  void Vorbereiten() override { d.ErlaubeMeldezahl(d.Ordner().Kopf().MaxEinzelmeldungen); }

  TMeldungen& Meldungen() override { return d.Schwimmersatz().Meldungen; }

  // Position 0 stands for a new entry and loads the template; other positions read the stored
  // record. The result overwrites the window's record, and the returned number tells the caller
  // which record is now loaded.
  qint16 Lade(qint64 position) override {
    const Einzelmeldedatei datei(d.Ordner().Pfade().EMeldung);
    TEinzelmeldung& satz = d.Schwimmersatz();
    satz = position == 0 ? datei.LeseVorlage() : datei.Lese(position);
    // A negative record number is raised to 0. The type is spelled out because the field is 16
    // bits wide and the literal 0 is an int.
    satz.Satznummer = std::max<qint16>(satz.Satznummer, 0);
    // The file keeps first name and name suffix in one field, while the window shows them in two.
    const Namensteile teile = TeileVorname(satz.Vorname);
    const int geschlecht = Geschlechtsangabe(satz.Geschlecht).Index(true);
    // A sex that is not in the list gives a negative index; the window then shows the first
    // choice.
    d.ZeigeSchwimmer({satz.Familienname, teile.Vorname, teile.Zusatz, satz.Jahrgang, satz.WkPass,
                      geschlecht < 0 ? 0 : geschlecht});
    return satz.Satznummer;
  }

  // Family name, first name and year of birth are required; the suffix and WkPass may stay empty.
  bool Vollstaendig() const override {
    const Schwimmerfelder felder = d.Schwimmerangaben();
    return NameVollstaendig(felder.Familienname) && NameVollstaendig(felder.Vorname) &&
           NameVollstaendig(felder.Jahrgang);
  }

  // Combines the loaded record, the fields on screen and the events chosen for the slots into a
  // local record, which is then stored. The same setting for times with hours goes to the builder
  // and to the questions put to the user, so both treat times alike.
  Speicherergebnis Speichere(Satzanzeige anzeige, const Slotwettkaempfe& listen) override {
    const Wettkampfordner& ordner = d.Ordner();
    TEinzelmeldung satz = BaueEinzelsatz(d.Schwimmersatz(), d.Schwimmerangaben(), listen, ordner.MitStunden());
    return SpeichereEinzelmeldung(Einzelmeldedatei(ordner.Pfade().EMeldung), satz, anzeige,
                                  Meldungsfragen(ordner.MitStunden()));
  }

  // The record is picked by the number it was loaded with; what has since been typed into the
  // fields plays no part.
  bool Loesche() override {
    const Wettkampfordner& ordner = d.Ordner();
    return LoescheEinzelmeldung(Einzelmeldedatei(ordner.Pfade().EMeldung), d.Schwimmersatz().Satznummer,
                                Meldungsfragen(ordner.MitStunden()));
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
  QStringList Geschlechter() const override { return Geschlechtsangabe::Auswahl(false, Sprachkennung(), BietetDivers(d)); }
  QString Hilfethema() const override { return QStringLiteral("Staffelmeldungen"); }
  QList<Personenfeld> Personenfelder() const override {
    return {Personenfeld::StaffelNummer, Personenfeld::Altersklasse};
  }
  Personenfeld ErstesFeld() const override { return Personenfeld::StaffelNummer; }

  // Offers the age classes found in the events. An unreadable event file is not caught here, so
  // its DateiFehler reaches the caller. Classes over 20 characters stay in the list and only cause
  // a warning, which names them one per line.
  void Vorbereiten() override {
    const QStringList klassen = StaffelAltersklassen(LeseAlleSaetze<TWettkampf>(d.Ordner().Pfade().Wettkampf));
    d.SetzeAltersklassen(klassen);
    if (const QStringList lang = ZuLangeAltersklassen(klassen); !lang.isEmpty())
      d.Melde(NachSprache("Diese Altersklassen sind länger als 20 Zeichen; eine Mannschaft behält nur die ersten 20:\n\n",
                          "These age classes are longer than 20 characters; a team keeps only the first 20:\n\n",
                          "Ces classes d'âge ont plus de 20 caractères ; une équipe n'en garde que les 20 premiers :\n\n") +
                  lang.join(QLatin1Char('\n')),
              Hinweisart::Warnung);
  }

  TMeldungen& Meldungen() override { return d.Mannschaftssatz().Meldungen; }

  // Works like the loading of a swimmer, with position 0 for the template, but fills the window's
  // team record and passes number and class on unsplit.
  qint16 Lade(qint64 position) override {
    const Staffelmeldedatei datei(d.Ordner().Pfade().SMeldung);
    TStaffelmeldung& satz = d.Mannschaftssatz();
    satz = position == 0 ? datei.LeseVorlage() : datei.Lese(position);
    satz.Satznummer = std::max<qint16>(satz.Satznummer, 0);
    // The flag false matches the list that Geschlechter builds for teams; an index taken from the
    // swimmers' list could select a different line.
    const int geschlecht = Geschlechtsangabe(satz.Geschlecht).Index(false);
    d.ZeigeMannschaft({satz.StaffelNummer, satz.Altersklasse, geschlecht < 0 ? 0 : geschlecht});
    return satz.Satznummer;
  }

  // the list never offers an empty class
  bool Vollstaendig() const override { return !d.Mannschaftsangaben().Altersklasse.isEmpty(); }

  // Starts from the loaded team record, so a team that was opened for editing carries its record
  // number into the builder.
  Speicherergebnis Speichere(Satzanzeige anzeige, const Slotwettkaempfe& listen) override {
    const Wettkampfordner& ordner = d.Ordner();
    TStaffelmeldung satz = BaueStaffelsatz(d.Mannschaftssatz(), d.Mannschaftsangaben(), listen, ordner.MitStunden());
    return SpeichereStaffelmeldung(Staffelmeldedatei(ordner.Pfade().SMeldung), satz, anzeige,
                                   Meldungsfragen(ordner.MitStunden()));
  }

  bool Loesche() override {
    const Wettkampfordner& ordner = d.Ordner();
    return LoescheStaffelmeldung(Staffelmeldedatei(ordner.Pfade().SMeldung), d.Mannschaftssatz().Satznummer,
                                 Meldungsfragen(ordner.MitStunden()));
  }

  void Sortiere() override { SortiereStaffelmeldungen(d.Ordner().Pfade().SMeldung, d.Ordner().Pfade().SMeldungTmp); }
};

}  // namespace

// The caller owns the mode, but the mode keeps working on `fenster`, so the window must outlive
// it. A switch between swimmers and teams needs a new mode, as neither class can change its kind.
std::unique_ptr<Meldemodus> Meldemodus::Fuer(bool einzeln, Meldefenster& fenster) {
  if (einzeln) return std::make_unique<Einzelmodus>(fenster);
  return std::make_unique<Staffelmodus>(fenster);
}
