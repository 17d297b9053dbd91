/*
 * Checks the club's folder against what the DSV entry list of format 7 or 8 can express and
 * returns warnings and errors in the chosen language. PruefeListen builds a Pruefer for a single
 * run, whose steps append to one shared list: first the events or the meet definition, then the
 * names of club, officials and swimmers, then the relay teams. Without a definition the event
 * numbers and titles are tested; with one, only the facts it leaves out are reported. A
 * DateiFehler within the steps ends the run and keeps the findings made so far.
 */
#include "kern/export/Listenpruefung.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Sprache.h"
#include "kern/club/Vereinsangaben.h"
#include "kern/common/Texthilfen.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/data/Wettkampftitel.h"
#include "kern/export/Meldungsnamen.h"
#include "kern/output/Listenangaben.h"
#include "kern/output/Staffelklassen.h"
#include "kern/output/Wettkampfmodell.h"

namespace {

// Holds references to the model, its paths and its Listengrundlage, so an instance must not
// outlive them; PruefeListen uses it as a temporary. Ergebnis is meant to be called once, because
// m_Befunde is not cleared and a second call would append the same findings again.
class Pruefer {
 public:
  Pruefer(const Wettkampfmodell& modell, char sprache)
      : m_Modell(modell), m_Pfade(modell.Pfade()), m_Grundlage(modell.Grundlage()), m_Sprache(sprache) {}

  QList<Befund> Ergebnis() {
    // One try spans all steps, so a damaged file met in the events also leaves names and teams
    // unchecked.
    try {
      if (!m_Grundlage.Definition)
        PruefeWettkaempfe();
      else
        PruefeDefinitionsangaben();
      PruefeNamen();
      PruefeStaffeln();
    } catch (const DateiFehler&) {
      // the rest of the check names the damaged file
    }
    return m_Befunde;
  }

 private:
  QString T(const char* d, const char* e, const char* f) const { return NachSprache(m_Sprache, d, e, f); }
  // Cuts the path down to the file name, so callers can pass a full path or, like
  // PruefeDefinitionsangaben, a bare name. A record number of -1 stands for the whole file.
  void Melde(Befund::Art art, const QString& pfad, qint64 satz, const QString& ort, const QString& text) {
    m_Befunde.append({art, QFileInfo(pfad).fileName(), satz, ort, text});
  }

  // One event can give up to three findings: one for its number, one for distance, stroke or relay
  // size, and one for words left unread in the title.
  void PruefeWettkaempfe() {
    // One to three digits and nothing else: "7" and "112" pass, while "12a", "1000" and an empty
    // number are errors.
    static const QRegularExpression zahl(QStringLiteral("^[0-9]{1,3}$"));
    const QString& pfad = m_Pfade.Wettkampf;
    const QList<TWettkampf>& wettkaempfe = m_Modell.Wettkaempfe();
    for (qsizetype i = 1; i < wettkaempfe.size(); ++i) {
      const TWettkampf& w = wettkaempfe[i];
      if (w.NichtMeldbar) continue;
      const QString nummer = EntferneLeerzeichen(w.WkNr);
      const QString ort = T("Wettkampf ", "event ", "épreuve ") + nummer;
      if (!zahl.match(nummer).hasMatch())
        Melde(
            Befund::Art::Fehler, pfad, i, ort,
            T("Die Wettkampfnummer „%1“ ist keine einfache Zahl; die Meldeliste im DSV-Format nennt Wettkämpfe nur mit "
              "Nummern bis 999. Bitte beim Ausrichter nachfragen oder nur DSV 5 senden.",
              "The event number \"%1\" is not a plain number; the entry list in the federation's format names events by "
              "numbers up to 999 only. Please ask the organiser, or send DSV 5 only.",
              "Le numéro d'épreuve « %1 » n'est pas un simple nombre ; la liste au format DSV ne désigne les épreuves que "
              "par des numéros jusqu'à 999. Veuillez demander à l'organisateur, ou n'envoyer que DSV 5.")
                .arg(nummer));
      // The relay size is looked at only once distance and stroke were read, so an unreadable
      // title gives one error and not two. A Starter of 1 fits a single swimmer, but in a relay
      // event it means that the title gave no count such as "4x".
      const Strecke s = StreckeAusTitel(w.BezeichnungD);
      if (s.Meter == 0 || s.Technik == QLatin1Char('X'))
        Melde(
            Befund::Art::Fehler, pfad, i, ort,
            T("Aus dem Titel „%1“ lassen sich Strecke und Lage nicht lesen, die die Meldeliste im DSV-Format braucht. "
              "Bitte beim Ausrichter nachfragen oder nur DSV 5 senden.",
              "Distance and stroke, which the entry list in the federation's format needs, cannot be read from the "
              "title \"%1\". Please ask the organiser, or send DSV 5 only.",
              "La distance et la nage, dont la liste au format DSV a besoin, ne se lisent pas dans le titre « %1 ». "
              "Veuillez demander à l'organisateur, ou n'envoyer que DSV 5.")
                .arg(EntferneLeerzeichen(w.BezeichnungD)));
      else if (Geschlechtsangabe(w.Geschlecht).Staffelereignis() && s.Starter == 1)
        Melde(
            Befund::Art::Fehler, pfad, i, ort,
            T("Der Titel „%1“ nennt nicht, wie viele eine Staffel schwimmen (z. B. „4x50 m“); die Meldeliste im DSV-Format "
              "braucht es. Bitte beim Ausrichter nachfragen oder nur DSV 5 senden.",
              "The title \"%1\" does not say how many swim in a relay (e.g. \"4x50 m\"), which the entry list in the "
              "federation's format needs. Please ask the organiser, or send DSV 5 only.",
              "Le titre « %1 » ne dit pas combien nagent dans un relais (p. ex. « 4x50 m ») ; la liste au format DSV en a "
              "besoin. Veuillez demander à l'organisateur, ou n'envoyer que DSV 5.")
                .arg(EntferneLeerzeichen(w.BezeichnungD)));
      // Stands apart from the tests above, so a title already reported as an error can get this
      // warning as well.
      if (const QString worte = UngeleseneWorte(w.BezeichnungD); !worte.isEmpty())
        Melde(
            Befund::Art::Warnung, pfad, i, ort,
            T("Im Titel „%1“ sagen die Worte „%2“ nichts über die Ausübung; die Meldeliste im DSV-Format meldet die ganze "
              "Lage (GL).",
              "In the title \"%1\" the words \"%2\" say nothing of the form; the entry list in the federation's format "
              "enters the whole stroke (GL).",
              "Dans le titre « %1 », les mots « %2 » ne disent rien de la forme ; la liste au format DSV inscrit la nage "
              "complète (GL).")
                .arg(EntferneLeerzeichen(w.BezeichnungD), worte));
    }
  }

  // A reader takes "(*" and "*)" for a comment: the list writes them as "(" and ")".
  void Kommentarzeichen(const QString& pfad, qint64 satz, const QString& ort, const QString& text, const QString& wo) {
    // Either sequence alone is enough for the warning, and a text holding both still gives only
    // one.
    const QString t = EntferneLeerzeichen(text);
    if (!t.contains(QStringLiteral("(*")) && !t.contains(QStringLiteral("*)"))) return;
    // `ort` tells whose record it is, while `wo` completes the sentence that says where to change
    // it. Both values go into one arg call, which replaces the markers in a single pass; with two
    // chained calls, a "%2" inside the user's own text would be replaced too.
    Melde(
        Befund::Art::Warnung, pfad, satz, ort,
        T("„%1“ enthält „(*“ oder „*)“, das die Meldeliste im DSV-Format als „(“ und „)“ schreibt. Bitte %2 ändern.",
          "\"%1\" holds \"(*\" or \"*)\", which the entry list in the federation's format writes as \"(\" and \")\". "
          "Please change it %2.",
          "« %1 » contient « (* » ou « *) », que la liste au format DSV écrit « ( » et « ) ». Veuillez le modifier %2.")
            .arg(t, wo));
  }

  // A definition that gives a fact not in the standard's form leaves it to be asked before the list is made.
  void PruefeDefinitionsangaben() {
    // The sections come from the events, and Fehlend then tells which facts are lacking for them.
    // When nothing is lacking there is no finding.
    const Fehlangaben f = m_Grundlage.Fehlend(m_Grundlage.Abschnitte(m_Modell.Wettkaempfe()));
    if (f.Keine()) return;
    // All gaps are gathered into one warning. With no pool length and no start time for section 2,
    // the English text lists "the pool length, the start time of section 2".
    QStringList was;
    if (f.Bahnlaenge) was << T("die Bahnlänge", "the pool length", "la longueur du bassin");
    if (f.Zeitmessung) was << T("die Zeitmessung", "the timing", "le chronométrage");
    for (int n : f.Abschnitte)
      was << T("die Anfangszeit von Abschnitt %1", "the start time of section %1", "l'heure de début de la partie %1")
                 .arg(n);
    // The value is compared as a whole and not as a bit mask: anything other than exactly Dsv8
    // names the format 7 copy.
    const QString kopie =
        QString::fromLatin1(m_Modell.EigeneListen() == Listen::Dsv8 ? Wettkampfordner::Datei::AusschreibungDsv8
                                                                    : Wettkampfordner::Datei::AusschreibungDsv7);
    Melde(
        Befund::Art::Warnung, kopie, -1, kopie,
        T("Die Ausschreibung gibt nicht in der Form des Standards an: %1. Die Meldeliste im DSV-Format fragt vor dem "
          "Erstellen nach dem Fehlenden.",
          "The meet definition does not give in the standard's form: %1. The entry list in the federation's format asks "
          "for what is missing before it is made.",
          "La définition ne donne pas dans la forme du standard : %1. La liste au format DSV demande ce qui manque avant "
          "d'être créée.")
            .arg(was.join(QStringLiteral(", "))));
  }

  // Only the presence of a comma is tested: "Muster, Eva" passes and "Eva Muster" gets the
  // warning. A blank name is passed over here; for the contact, PruefeNamen reports it as an
  // error.
  void OhneKomma(const QString& pfad, qint64 satz, const QString& name, const QString& wo) {
    const QString n = EntferneLeerzeichen(name);
    if (n.isEmpty() || n.contains(QLatin1Char(','))) return;
    Melde(Befund::Art::Warnung, pfad, satz, n,
          T("Der Name „%1“ hat kein Komma; die Meldeliste im DSV-Format erwartet „Nachname, Vorname“. Bitte %2 ändern.",
            "The name \"%1\" has no comma; the entry list in the federation's format expects \"Nachname, Vorname\" "
            "(surname, first name). Please change it %2.",
            "Le nom « %1 » n'a pas de virgule ; la liste au format DSV attend « Nachname, Vorname » (nom, prénom). "
            "Veuillez le modifier %2.")
              .arg(n, wo));
  }

  void PruefeNamen() {
    const QList<TVerein>& vereine = m_Modell.Vereinsdatei.Alle();
    // The club is the record at index 1. A list that ends before it skips the club checks, and the
    // officials and swimmers are still checked.
    if (vereine.size() > 1) {
      const TVerein& v = vereine[1];
      const QString wo = T("im Vereinsdialog", "in the club dialog", "dans le dialogue du club");
      OhneKomma(m_Pfade.Verein, 1, v.Ansprechpartner, wo);
      // The place shown is the club's name for each of these fields; the quoted text in the
      // message tells which one is meant.
      for (const QString& text :
           {v.Vereinsname, v.Ansprechpartner, v.Strasse, v.PLZ, v.Ort, v.Land, v.Telefon, v.Fax, v.eMail})
        Kommentarzeichen(m_Pfade.Verein, 1, EntferneLeerzeichen(v.Vereinsname), text, wo);
      // The list cannot be written without them: meet software needs someone to answer.
      for (const QString& feld : {v.Ansprechpartner, v.eMail}) {
        // The placeholder counts as missing just like a blank field, so it cannot pass for a real
        // name or address.
        const QString wert = EntferneLeerzeichen(feld);
        if (!wert.isEmpty() && wert != QLatin1String(Vereinsangaben::Platzhalter)) continue;
        Melde(Befund::Art::Fehler, m_Pfade.Verein, 1, EntferneLeerzeichen(v.Vereinsname),
              T("Die Meldeliste im DSV-Format braucht den Namen und die E-Mail-Adresse des Ansprechpartners. Bitte %1 "
                "eintragen.",
                "The entry list in the federation's format needs the contact's name and e-mail address. Please enter "
                "them %1.",
                "La liste au format DSV a besoin du nom et de l'adresse e-mail du contact. Veuillez les saisir %1.")
                  .arg(wo));
        // The message already asks for both name and e-mail, so one error is enough; without the
        // break a club lacking both would get it twice.
        break;
      }
    }
    const QList<TKampfrichter>& kampfrichter = m_Modell.Kampfrichter();
    const QString kari = T("im Dialog Kampfrichter", "in the officials dialog", "dans le dialogue des officiels");
    // Officials go through both tests, so one name can bring a warning for the missing comma and
    // another for the comment signs.
    for (qsizetype k = 1; k < kampfrichter.size(); ++k) {
      OhneKomma(m_Pfade.Kari, k, kampfrichter[k].Name, kari);
      Kommentarzeichen(m_Pfade.Kari, k, EntferneLeerzeichen(kampfrichter[k].Name), kampfrichter[k].Name, kari);
    }
    const QList<TEinzelmeldung>& schwimmer = m_Modell.Schwimmer();
    const QString einzel = T("im Dialog Einzelmeldungen", "in the individual-entries dialog",
                             "dans le dialogue des inscriptions individuelles");
    // Swimmers are tested for comment signs only, not for the comma, and template copies are left
    // out.
    for (qsizetype i = 1; i < schwimmer.size(); ++i)
      if (!IstVorlagekopie(schwimmer[i]))
        Kommentarzeichen(m_Pfade.EMeldung, i, SchwimmerName(schwimmer[i]), SchwimmerVollname(schwimmer[i]), einzel);
  }

  // Of a team's own texts, only the class is tested for comment signs.
  void PruefeStaffeln() {
    const QList<TWettkampf>& wettkaempfe = m_Modell.Wettkaempfe();
    const QList<TStaffelmeldung>& staffeln = m_Modell.Staffeln();
    for (qsizetype i = 1; i < staffeln.size(); ++i) {
      const TStaffelmeldung& st = staffeln[i];
      if (IstVorlagekopie(st)) continue;
      Kommentarzeichen(m_Pfade.SMeldung, i, MannschaftName(st, m_Sprache), st.Altersklasse,
                       T("im Dialog Staffelmeldungen", "in the relay-entries dialog",
                         "dans le dialogue des inscriptions de relais"));
      // The class text is read together with the team's events and the known classes, and only
      // Erkannt matters here. A class that is not recognised gives a warning and no error, since
      // the list can still enter the team as open.
      if (KlasseDerStaffel(st.Altersklasse, m_Grundlage.Definition, Wettkampfnummern(st, wettkaempfe),
                           m_Grundlage.Angaben.Klassen)
              .Erkannt)
        continue;
      Melde(
          Befund::Art::Warnung, m_Pfade.SMeldung, i, MannschaftName(st, m_Sprache),
          T("Aus der Altersklasse „%1“ lassen sich keine Jahrgänge lesen; die Meldeliste im DSV-Format meldet die "
            "Mannschaft ohne Grenzen (offen).",
            "No years of birth can be read from the class \"%1\"; the entry list in the federation's format enters the "
            "team without bounds (open).",
            "Aucune année de naissance ne se lit dans la catégorie « %1 » ; la liste au format DSV inscrit l'équipe sans "
            "limites (ouverte).")
              .arg(EntferneLeerzeichen(st.Altersklasse)));
    }
  }

  const Wettkampfmodell& m_Modell;
  const Dateipfade& m_Pfade;
  const Listengrundlage& m_Grundlage;
  char m_Sprache;
  // Findings stay in the order in which the steps appended them.
  QList<Befund> m_Befunde;
};

}  // namespace

QList<Befund> PruefeListen(const Wettkampfmodell& modell, char sprache, int listen) {
  // One of the two bits is enough. When neither is set, no Pruefer is built and the model is not
  // read.
  if (!(listen & (Listen::Dsv7 | Listen::Dsv8))) return {};
  return Pruefer(modell, sprache).Ergebnis();
}
