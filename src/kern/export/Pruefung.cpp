/*
 * Checks the files of a competition model and turns the result into a list of findings, each an
 * error or a warning in the chosen language. PruefeWettkampf runs the Pruefer on the model and
 * appends what the other checks of the export folder find. Inside the Pruefer the event files come
 * first, because the later checks of clubs, swimmers, teams and officials lean on what was read
 * there. A file or record that cannot be read becomes a finding and the check goes on with the
 * rest. The free functions at the end count findings and render them as a summary, a text line or
 * an HTML table.
 */
#include "kern/export/Pruefung.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <optional>

#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Sprache.h"
#include "kern/common/Zeichenregel.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Zeiten.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Staffelpersonen.h"
#include "kern/output/Wettkampfmodell.h"
#include "kern/data/Wettkampfdaten.h"
#include "kern/entries/Personenangaben.h"
#include "kern/entries/Wettkampfeignung.h"
#include "kern/export/Ausschreibungspruefung.h"
#include "kern/export/Bestzeitpruefung.h"
#include "kern/export/Staffelpersonenpruefung.h"
#include "kern/export/DsvDatei.h"
#include "kern/export/Lenexpruefung.h"
#include "kern/export/Listenpruefung.h"
#include "kern/output/Listenangaben.h"
#include "kern/export/Meldungsnamen.h"
#include "kern/officials/Abschnittsliste.h"

namespace {

// Lives for one run: the Pruefe methods append to m_Befunde and leave the event data in members
// for the methods after them. A member left empty means its file could not be used, and checks
// that need it are then skipped instead of raising follow-up findings.
class Pruefer {
 public:
  // The model is held by reference and must outlive this object; PruefeWettkampf uses a temporary
  // within one expression.
  Pruefer(const Wettkampfmodell& modell, char sprache, int listen)
      : m_Modell(modell), m_Pfade(modell.Pfade()), m_Sprache(sprache), m_Listen(listen) {}

  // The order matters: PruefeVeranstaltung fills m_Kopf and PruefeWettkaempfe fills
  // m_Wettkampfzahl, m_Wettkaempfe and m_Altersklassen, which the later steps read. Run earlier,
  // those steps would find them empty and silently check less. Findings are listed in this order
  // too. Call it once per object, since m_Befunde is not cleared.
  QList<Befund> Ergebnis() {
    PruefeVeranstaltung();
    PruefeWettkaempfe();
    PruefeMeldegelder();
    PruefeVerein();
    PruefeEinzelmeldungen();
    PruefeStaffelmeldungen();
    PruefeKampfrichter();
    return m_Befunde;
  }

 private:
  // The arguments stand in the order German, English, French; the texts with places must carry the
  // same %n in each language, as the arg() calls after it are shared.
  QString T(const char* d, const char* e, const char* f) const { return NachSprache(m_Sprache, d, e, f); }

  static QString Name(const QString& pfad) { return QFileInfo(pfad).fileName(); }

  // A finding keeps the bare file name, not the path. A satz of -1 marks a finding about the file
  // as a whole, 0 and up one about that record.
  void Melde(Befund::Art art, const QString& pfad, qint64 satz, const QString& ort, const QString& text) {
    m_Befunde.append({art, Name(pfad), satz, ort, text});
  }
  void Fehler(const QString& pfad, qint64 satz, const QString& ort, const QString& text) {
    Melde(Befund::Art::Fehler, pfad, satz, ort, text);
  }
  void Warnung(const QString& pfad, qint64 satz, const QString& ort, const QString& text) {
    Melde(Befund::Art::Warnung, pfad, satz, ort, text);
  }

  // Names a record when nothing better is known, such as "WkTitel.Dat, Satz 3"; the number is the
  // position in the file counted from 0.
  QString SatzOrt(const QString& pfad, qint64 satz) const {
    return Name(pfad) + T(", Satz ", ", record ", ", enregistrement ") + QString::number(satz);
  }

  // The raw records of a file, or nothing when it is missing or not whole records.
  // `fehltErlaubt`: a club-side file that is not there yet counts as empty.
  template <class Satz>
  std::optional<QList<QByteArray>> Saetze(const Satzbestand<Satz>& datei, bool fehltErlaubt) {
    const QString& pfad = datei.Pfad();
    // Asked before Da(), so that a folder with the file's name gets its own advice and is neither
    // reported as missing nor, with fehltErlaubt, passed over as an empty file.
    if (datei.IstOrdner()) {
      Fehler(
          pfad, -1, Name(pfad),
          T("%1 ist ein Ordner, keine Datei. Bitte den Ordner umbenennen oder aus dem Wettkampfordner entfernen.",
            "%1 is a folder, not a file. Please rename the folder or remove it from the competition folder.",
            "%1 est un dossier, pas un fichier. Veuillez renommer ce dossier ou le retirer du dossier de la compétition.")
              .arg(Name(pfad)));
      return std::nullopt;
    }
    if (!datei.Da()) {
      // An empty list is not the same as std::nullopt: the caller goes on and finds no records,
      // while nullopt tells it that an error was already reported and it should stop.
      if (fehltErlaubt) return QList<QByteArray>{};
      Fehler(
          pfad, -1, Name(pfad),
          T("Die Datei %1 fehlt im Wettkampfordner. Bitte die Dateien des Ausrichters vollständig in den Ordner kopieren.",
            "The file %1 is missing from the competition folder. Please copy all of the organiser's files into the folder.",
            "Le fichier %1 manque dans le dossier de la compétition. Veuillez y copier tous les fichiers de l'organisateur.")
              .arg(Name(pfad)));
      return std::nullopt;
    }
    if (const std::optional<DateiFehler>& e = datei.Lesefehler()) {
      // A file that cannot be opened or read (no permission, a failing disk) is not damaged.
      if (e->Vorgang() != DateiFehler::Operation::Beschaedigt) {
        // Here the full native path is shown, since permissions or the drive may be the cause;
        // Abhilfe is left out because a new copy of the file would not help with that.
        Fehler(pfad, -1, Name(pfad),
               T("Die Datei %1 kann nicht gelesen werden: %2", "The file %1 cannot be read: %2",
                 "Le fichier %1 ne peut pas être lu : %2")
                   .arg(QDir::toNativeSeparators(pfad), e->Grund(m_Sprache)));
        return std::nullopt;
      }
      Fehler(
          pfad, -1, Name(pfad),
          T("Die Datei %1 ist beschädigt (%2). ", "The file %1 is damaged (%2). ", "Le fichier %1 est endommagé (%2). ")
                  .arg(Name(pfad), e->Grund(m_Sprache)) +
              Abhilfe(pfad));
      return std::nullopt;
    }
    // Only the raw bytes were read so far. Single records may still fail to decode, which
    // Entschluessele reports one at a time.
    return datei.Roh();
  }

  // Where a damaged file is mended: the organiser's files come anew from the organiser.
  QString Abhilfe(const QString& pfad) const {
    // Relies on callers passing the paths held in m_Pfade. What is not one of these four files,
    // such as the entries or the officials, is kept by the club, so a backup is the remedy.
    if (pfad == m_Pfade.Veranstaltung || pfad == m_Pfade.Wettkampf || pfad == m_Pfade.Meldegeld ||
        pfad == m_Pfade.Verein)
      return T("Bitte die Datei beim Ausrichter neu anfordern.", "Please ask the organiser for the file again.",
               "Veuillez redemander le fichier à l'organisateur.");
    return T("Bitte eine Sicherung der Datei zurückspielen.", "Please restore a backup of the file.",
             "Veuillez restaurer une sauvegarde du fichier.");
  }

  // Record `i` of a file whose bytes could be read: as the model decoded it, or the
  // damaged one and those after it on their own.
  template <class Satz>
  std::optional<Satz> Entschluessele(const Satzbestand<Satz>& datei, qint64 i) {
    const QString& pfad = datei.Pfad();
    // With ten raw records of which record 4 is damaged, the model has decoded 0 to 3; record 4
    // throws below and 5 to 9 are decoded here one by one. The index must lie within Roh(), so
    // callers loop over the list that Saetze returned.
    if (i < datei.Entschluesselte().size()) return datei.Entschluesselte().at(i);
    try {
      return Satzdatei::Entschluesseln<Satz>(pfad, datei.Roh().at(i));
    } catch (const DateiFehler& e) {
      Fehler(pfad, i, SatzOrt(pfad, i),
             T("Satz %1 der Datei %2 ist beschädigt (%3). ", "Record %1 of the file %2 is damaged (%3). ",
               "L'enregistrement %1 du fichier %2 est endommagé (%3). ")
                     .arg(i)
                     .arg(Name(pfad), e.Grund(m_Sprache)) +
                 Abhilfe(pfad));
      // The finding is already made, so callers just skip the record and need not report it again.
      return std::nullopt;
    }
  }

  // Only record 0 is used. If it cannot be had, m_Kopf stays empty and the limit on entries per
  // swimmer is not checked.
  void PruefeVeranstaltung() {
    const auto saetze = Saetze(m_Modell.Veranstaltungsdatei, false);
    if (!saetze) return;
    if (saetze->isEmpty()) return Leer(m_Pfade.Veranstaltung);
    if (auto kopf = Entschluessele(m_Modell.Veranstaltungsdatei, 0)) m_Kopf = *kopf;
  }

  // For files that must hold at least one record; it returns nothing, so callers can end with
  // "return Leer(...)".
  void Leer(const QString& pfad) {
    Fehler(pfad, -1, Name(pfad),
           T("Die Datei %1 ist leer. ", "The file %1 is empty. ", "Le fichier %1 est vide. ").arg(Name(pfad)) +
               Abhilfe(pfad));
  }

  // Reports every damaged event and every bad date, then publishes the events for the later checks
  // only if all of them could be decoded.
  void PruefeWettkaempfe() {
    const QString& pfad = m_Pfade.Wettkampf;
    const auto saetze = Saetze(m_Modell.Wettkampfdatei, false);
    if (!saetze) return;
    // Record 0 is no event, so a file with one record is as good as empty. m_Wettkampfzahl then
    // stays 0, which turns off the range and fee checks that compare with it.
    if (saetze->size() < 2)
      return Fehler(pfad, -1, Name(pfad),
                    T("Die Datei %1 enthält keinen Wettkampf. ", "The file %1 holds no event. ",
                      "Le fichier %1 ne contient aucune épreuve. ")
                            .arg(Name(pfad)) +
                        Abhilfe(pfad));
    // The blank entry stands for record 0, so that an event's index in the list equals its record
    // number and a slot's WkIndex can be used directly.
    QList<TWettkampf> wettkaempfe{TWettkampf{}};
    bool ganz = true;
    for (qsizetype i = 1; i < saetze->size(); ++i) {
      const auto w = Entschluessele(m_Modell.Wettkampfdatei, i);
      if (!w) {
        // One unreadable event is enough to withhold the whole list, but the loop goes on so that
        // the user sees the other damaged events in the same run.
        ganz = false;
        wettkaempfe.append(TWettkampf{});
        continue;
      }
      // The date must exist in the calendar as well as match the pattern: "31.02.2024" is refused.
      // The event stays in the list all the same, so a bad date does not stop the checks of the
      // entries.
      if (!QDate::fromString(w->Datum, QStringLiteral("dd.MM.yyyy")).isValid())
        Fehler(pfad, i, WettkampfOrt(*w),
               T("Wettkampf %1 hat kein gültiges Datum („%2“). ", "Event %1 has no valid date (\"%2\"). ",
                 "L'épreuve %1 n'a pas de date valable (« %2 »). ")
                       .arg(EntferneLeerzeichen(w->WkNr), w->Datum) +
                   Abhilfe(pfad));
      wettkaempfe.append(*w);
    }
    // Set even when an event was damaged: the number of records is still known, so slots pointing
    // past the end and missing fees are found although m_Wettkaempfe stays empty.
    m_Wettkampfzahl = saetze->size();
    if (ganz) {
      m_Wettkaempfe = wettkaempfe;
      m_Altersklassen = StaffelAltersklassen(wettkaempfe);
    }
  }

  QString WettkampfOrt(const TWettkampf& w) const {
    return T("Wettkampf ", "event ", "épreuve ") + EntferneLeerzeichen(w.WkNr);
  }

  // Fees and events are matched by record number, with record 0 counted in both files. For 12
  // events the count is 13; a fee file of 11 records is reported as 10 fees for 12 events. More
  // records than needed are accepted.
  void PruefeMeldegelder() {
    const QString& pfad = m_Pfade.Meldegeld;
    const auto saetze = Saetze(m_Modell.Meldegelddatei, false);
    if (!saetze || m_Wettkampfzahl == 0 || saetze->size() >= m_Wettkampfzahl) return;
    Fehler(pfad, -1, Name(pfad),
           T("Die Datei %1 enthält %2 Gebühren, es gibt aber %3 Wettkämpfe. ",
             "The file %1 holds %2 fees, but there are %3 events. ",
             "Le fichier %1 contient %2 droits, mais il y a %3 épreuves. ")
                   .arg(Name(pfad))
                   .arg(qMax<qsizetype>(saetze->size() - 1, 0))
                   .arg(m_Wettkampfzahl - 1) +
               Abhilfe(pfad));
  }

  // Record 0 belongs to the organiser and record 1 to the entering club, so each gets its own
  // check. Later records are only decoded, which still reports a damaged one.
  void PruefeVerein() {
    const QString& pfad = m_Pfade.Verein;
    const auto saetze = Saetze(m_Modell.Vereinsdatei, false);
    if (!saetze) return;
    if (saetze->isEmpty()) return Leer(pfad);
    for (qsizetype i = 0; i < saetze->size(); ++i) {
      const auto v = Entschluessele(m_Modell.Vereinsdatei, i);
      if (v && i == 0) PruefeVeranstalteradresse(pfad, EntferneLeerzeichen(v->eMail));
      // The fields are passed as stored, not through EntferneLeerzeichen, because a space at an
      // end is one of the things PruefeZeichen looks for.
      if (v && i == 1)
        for (const QString& text : {v->Vereinsname, v->Ansprechpartner, v->Strasse, v->PLZ, v->Ort, v->Land, v->Telefon,
                                    v->Fax, v->eMail, v->VereinsID})
          PruefeZeichen(pfad, i, EntferneLeerzeichen(v->Vereinsname), text,
                        T("im Vereinsdialog", "in the club dialog", "dans le dialogue du club"));
    }
    // A file with the organiser's record alone is the state before the club was entered, hence the
    // pointer to the dialog instead of Abhilfe.
    if (saetze->size() < 2)
      Fehler(pfad, -1, Name(pfad),
             T("Es sind noch keine Vereinsdaten gespeichert. Bitte im Dialog „meldender Verein“ eingeben.",
               "No data of the entering club are stored yet. Please enter them in the entering-club dialog.",
               "Les données du club ne sont pas encore enregistrées. Veuillez les saisir dans le dialogue du club."));
  }

  // Record 0 is where both mails go: one plain address, since the mail takes only
  // the first of several and drops what stands around it without a word.
  void PruefeVeranstalteradresse(const QString& pfad, const QString& adresse) {
    // An empty address raises no finding here; only one that is present but not plain does.
    if (adresse.isEmpty() || IstEinfacheAdresse(adresse)) return;
    Fehler(pfad, 0, SatzOrt(pfad, 0),
           T("Die Meldeadresse des Ausrichters „%1“ ist nicht genau eine E-Mail-Adresse (name@beispiel.de, ohne <>, "
             "Komma oder Leerzeichen). Bitte die Datei beim Ausrichter neu anfordern.",
             "The organiser's entry address \"%1\" is not exactly one e-mail address (name@example.org, without <>, "
             "commas or blanks). Please ask the organiser for the file again.",
             "L'adresse d'inscription de l'organisateur « %1 » n'est pas exactement une adresse e-mail "
             "(nom@exemple.fr, sans <>, virgule ni espace). Veuillez redemander le fichier à l'organisateur.")
               .arg(adresse));
  }

  // Looks for the characters that make a list or a display form of an address, not for full mail
  // syntax: a domain without a dot passes.
  static bool IstEinfacheAdresse(const QString& adresse) {
    const qsizetype at = adresse.indexOf(QLatin1Char('@'));
    // The first test covers both a missing "@" (-1) and one at the start (0); the others refuse an
    // "@" at the end and a second one.
    if (at <= 0 || at == adresse.size() - 1 || adresse.indexOf(QLatin1Char('@'), at + 1) >= 0) return false;
    for (const QChar c : adresse)
      if (c.isSpace() || c.category() == QChar::Other_Control || QStringLiteral("<>,;:\"()[]\\").contains(c))
        return false;
    return true;
  }

  // A text that reaches the entry file by the rule of the input fields: a control
  // character or ";" would be written as something else there, a space at an end
  // makes another name of it.
  void PruefeZeichen(const QString& pfad, qint64 satz, const QString& ort, const QString& text, const QString& wo) {
    const Zeichenbefund b = PruefeText(text);
    if (b.Art == Zeichenfehler::Keiner) return;
    const QChar c = text[b.Stelle];
    // Control characters and unusual spaces cannot be seen in the message, so they are given by
    // code point with at least four hex digits: a tab becomes "U+0009", a no-break space "U+00a0".
    const QString zeichen = c == QLatin1Char(';') ? QStringLiteral("„;“")
                                                  : QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    // All three strings go into one arg() call, which fills the places in a single pass. With
    // chained calls a "%2" typed into a name would be taken for a place.
    if (b.Art == Zeichenfehler::Randabstand)
      Fehler(pfad, satz, ort,
             T("„%1“ beginnt oder endet mit einem unsichtbaren Leerzeichen (%2). Bitte %3 ändern.",
               "\"%1\" begins or ends with an invisible space (%2). Please change it %3.",
               "« %1 » commence ou finit par une espace invisible (%2). Veuillez le modifier %3.")
                 .arg(text, zeichen, wo));
    else
      Fehler(
          pfad, satz, ort,
          T("„%1“ enthält das Zeichen %2, das die Meldedatei nicht aufnehmen kann. Bitte %3 ändern.",
            "\"%1\" contains the character %2, which the entry file cannot hold. Please change it %3.",
            "« %1 » contient le caractère %2, que le fichier d'inscription ne peut pas contenir. Veuillez le modifier %3.")
              .arg(text, zeichen, wo));
  }

  // The event a slot names, when the events could be read whole.
  const TWettkampf* Wettkampf(qint16 index) const { return m_Wettkaempfe.isEmpty() ? nullptr : &m_Wettkaempfe[index]; }

  // Both forms that NullSatzzeit can give count as no time, whichever of them the record holds.
  bool IstNullzeit(const QString& satzzeit) const {
    return satzzeit == NullSatzzeit(false) || satzzeit == NullSatzzeit(true);
  }

  // What the entry file writes with a warning, the club entry list of format 7 or 8
  // cannot hold: an error when such a list is to be made.
  Befund::Art ListeNimmtNicht() const {
    // One of the two bits is enough. The callers are the findings for an event that takes no
    // entries and for an event entered twice.
    return (m_Listen & (Listen::Dsv7 | Listen::Dsv8)) ? Befund::Art::Fehler : Befund::Art::Warnung;
  }
  QString ListeNimmtNichtText() const {
    // Empty when no such list is to be made, so callers can append it without asking; the leading
    // blank joins it to their sentence.
    if (!(m_Listen & (Listen::Dsv7 | Listen::Dsv8))) return {};
    return T(" Die Meldeliste im DSV-Format kann sie nicht aufnehmen.",
             " The entry list in the federation's format cannot hold it.",
             " La liste au format DSV ne peut pas la contenir.");
  }

  // The slots of one swimmer or team; `passt` says whether an event fits it.
  // Returns the number of used slots.
  template <class Passt>
  int PruefeMeldungen(const QString& pfad, qint64 i, const QString& ort, const TMeldungen& meldungen, Passt passt,
                      const QString& dialog, bool schwimmtStaffel = false) {
    QSet<qint16> gesehen;
    int belegt = 0;
    for (const TMeldung& m : meldungen) {
      // Index 0 marks a free slot, which works because record 0 is never an event.
      if (m.WkIndex == 0) continue;
      // Counted before any check, so a slot with a bad reference still counts towards the
      // swimmer's limit and prevents the finding that nothing was entered.
      ++belegt;
      // With 13 records the valid indices are 1 to 12, so 13 and -1 are reported. The test must
      // come before Wettkampf(), which would read outside the list. A count of 0 means the events
      // are unknown, and then no reference can be called wrong.
      if (m_Wettkampfzahl > 0 && (m.WkIndex < 0 || m.WkIndex >= m_Wettkampfzahl)) {
        Fehler(
            pfad, i, ort,
            T("Eine Meldung verweist auf einen Wettkampf (Satz %1), den es in WkTitel.Dat nicht gibt. Bitte %2 öffnen: "
              "die Meldung wird dort entfernt.",
              "An entry refers to an event (record %1) that WkTitel.Dat does not hold. Please open %2: the entry is "
              "removed there.",
              "Une inscription renvoie à une épreuve (enregistrement %1) absente de WkTitel.Dat. Veuillez ouvrir %2 : "
              "l'inscription y sera supprimée.")
                .arg(m.WkIndex)
                .arg(dialog));
        continue;
      }
      const TWettkampf* w = Wettkampf(m.WkIndex);
      // Without the complete event list only the range could be tested; fit, entry time and
      // duplicates are left out for this slot.
      if (!w) continue;
      const QString nr = EntferneLeerzeichen(w->WkNr);
      // An event closed to entries is not also tested for fit, so the slot gets one reason to be
      // deleted and not two. The entry time and the duplicate test below still run.
      if (w->NichtMeldbar)
        Melde(ListeNimmtNicht(), pfad, i, ort,
              T("Wettkampf %1 nimmt keine Meldungen an. Bitte die Meldung %2 löschen.",
                "Event %1 takes no entries. Please delete the entry %2.",
                "L'épreuve %1 n'accepte pas d'inscriptions. Veuillez supprimer l'inscription %2.")
                      .arg(nr, dialog) +
                  ListeNimmtNichtText());
      else if (!passt(*w))
        Fehler(pfad, i, ort,
               T("Wettkampf %1 passt nicht mehr zu Geschlecht und Jahrgang oder Altersklasse. Bitte %2 prüfen.",
                 "Event %1 no longer fits the sex and year or age class. Please check it %2.",
                 "L'épreuve %1 ne correspond plus au sexe et à l'année ou à la catégorie d'âge. Veuillez vérifier %2.")
                   .arg(nr, dialog));
      if (IstNullzeit(m.Meldezeit))
        Warnung(pfad, i, ort,
                T("Die Meldung für Wettkampf %1 hat keine Meldezeit. Bitte %2 eintragen.",
                  "The entry for event %1 has no entry time. Please enter it %2.",
                  "L'inscription à l'épreuve %1 n'a pas de temps d'engagement. Veuillez le saisir %2.")
                    .arg(nr, dialog));
      // The first slot of an event is only remembered; each further one is reported. An event
      // entered three times gives two findings.
      if (gesehen.contains(m.WkIndex))
        Melde(ListeNimmtNicht(), pfad, i, ort,
              T("Wettkampf %1 ist zweimal gemeldet. Bitte eine der Meldungen %2 löschen.",
                "Event %1 is entered twice. Please delete one of the entries %2.",
                "L'épreuve %1 est inscrite deux fois. Veuillez supprimer une des inscriptions %2.")
                      .arg(nr, dialog) +
                  ListeNimmtNichtText());
      gesehen.insert(m.WkIndex);
    }
    // A swimmer who only swims in a relay rightly has no entries of his own. Teams are checked
    // with the default false, so an empty team is always pointed out.
    if (belegt == 0 && !schwimmtStaffel)
      Warnung(pfad, i, ort,
              T("Keine Meldung eingetragen. Bitte %1 Wettkämpfe wählen oder den Eintrag löschen.",
                "No entry made. Please choose events %1 or delete it.",
                "Aucune inscription. Veuillez choisir des épreuves %1 ou supprimer la fiche.")
                  .arg(dialog));
    return belegt;
  }

  // The records of an entry file that the documents take (all but template copies);
  // one whose Satznummer is not its position is an error and skipped, since the
  // entry dialog would take its place for free.
  template <class Satz, class Pruefe>
  void PruefeMeldedatei(const Satzbestand<Satz>& datei, Pruefe pruefe) {
    // Both entry files go through here, so the swimmer and team checks see only records that
    // decoded, are no template copies and carry their own position as number.
    const QString& pfad = datei.Pfad();
    const auto saetze = Saetze(datei, true);
    if (!saetze) return;
    // Starts at 1 because record 0 is not an entry; a missing file came back as an empty list and
    // leaves nothing to do.
    for (qsizetype i = 1; i < saetze->size(); ++i) {
      const auto s = Entschluessele(datei, i);
      if (!s || IstVorlagekopie(*s)) continue;
      if (s->Satznummer != i) {
        Fehler(pfad, i, SatzOrt(pfad, i),
               T("Satz %1 der Datei %2 trägt die Nummer %3: die Datei ist beschädigt. ",
                 "Record %1 of the file %2 carries the number %3: the file is damaged. ",
                 "L'enregistrement %1 du fichier %2 porte le numéro %3 : le fichier est endommagé. ")
                       .arg(i)
                       .arg(Name(pfad))
                       .arg(s->Satznummer) +
                   Abhilfe(pfad));
        continue;
      }
      pruefe(*s, i);
    }
  }

  // Runs for each swimmer: first the characters of the text fields, then the person, the slots and
  // last the limit on entries. One swimmer can collect several findings, all under the same name.
  void PruefeEinzelmeldungen() {
    const QString dialog = T("im Dialog Einzelmeldungen", "in the individual-entries dialog",
                             "dans le dialogue des inscriptions individuelles");
    PruefeMeldedatei(m_Modell.Einzeldatei, [&](const TEinzelmeldung& s, qint64 i) {
      const QString ort = SchwimmerName(s);
      for (const QString& text : {s.Familienname, s.Vorname, s.WkPass, s.Jahrgang})
        PruefeZeichen(m_Pfade.EMeldung, i, ort, text, dialog);
      const bool person = PruefeSchwimmer(s, i, ort, dialog);
      // A swimmer the dialog refuses has no events to fit: his own finding says it once.
      const int belegt = PruefeMeldungen(
          m_Pfade.EMeldung, i, ort, s.Meldungen,
          [&](const TWettkampf& w) { return !person || IstMeldbar(w, AlsMeldender(s)); }, dialog, SchwimmtStaffel(s));
      // Without a readable head record, or with a limit of 0, no maximum applies. With a limit of
      // 4, four used slots pass and five give a warning.
      const int erlaubt = m_Kopf ? m_Kopf->MaxEinzelmeldungen : 0;
      if (erlaubt > 0 && belegt > erlaubt)
        Warnung(m_Pfade.EMeldung, i, ort,
                T("%1 Meldungen, der Wettkampf erlaubt aber nur %2. Bitte %3 Meldungen löschen.",
                  "%1 entries, but the competition allows only %2. Please delete entries %3.",
                  "%1 inscriptions, mais la compétition n'en permet que %2. Veuillez en supprimer %3.")
                    .arg(belegt)
                    .arg(erlaubt)
                    .arg(dialog));
    });
  }

  // The entry file has no letter for diverse.
  void KeinDivers(const QString& pfad, qint64 i, const QString& ort, char geschlecht) {
    if (geschlecht != 'D' || !(m_Listen & Listen::Dsv5)) return;
    Fehler(
        pfad, i, ort,
        T("Die Meldedatei (Format 5) kennt das Geschlecht divers (D) nicht. Bitte nur die Meldeliste im DSV-Format senden.",
          "The entry file (format 5) knows no sex diverse (D). Please send the entry list in the federation's format only.",
          "Le fichier d'inscription (format 5) ne connaît pas le sexe divers (D). Veuillez n'envoyer que la liste au format "
          "DSV."));
  }

  // On a relay team's leg: not without entries (the legs' own check names a file it cannot read).
  bool SchwimmtStaffel(const TEinzelmeldung& s) const {
    // Beine() may throw when its file cannot be read. The answer is then false, so a swimmer
    // without entries is warned about even if he might be in a relay.
    try {
      const QList<Staffelperson>& beine = m_Modell.Beine();
      // Compares through Beinschwimmer::Von, so a swimmer is found by the identity the legs store
      // and not by his record number.
      return std::any_of(beine.cbegin(), beine.cend(),
                         [&](const Staffelperson& b) { return b.Schwimmer == Beinschwimmer::Von(s); });
    } catch (const DateiFehler&) {
      return false;
    }
  }

  // The person fields as the entry dialog takes them; false when it would refuse one.
  bool PruefeSchwimmer(const TEinzelmeldung& s, qint64 i, const QString& ort, const QString& dialog) {
    // Splits at the last "#" like NamenDes, so only the real first name is judged: "von#Hans" is
    // checked as "Hans", and "von#" leaves an empty name.
    const qsizetype raute = s.Vorname.lastIndexOf(QLatin1Char('#'));
    if (!NameVollstaendig(s.Familienname) || !NameVollstaendig(s.Vorname.mid(raute + 1))) {
      Fehler(m_Pfade.EMeldung, i, ort,
             T("Familienname oder Vorname fehlt oder enthält ein „?“. Bitte %1 ergänzen.",
               "The surname or first name is missing or holds a \"?\". Please complete it %1.",
               "Le nom ou le prénom manque ou contient un « ? ». Veuillez le compléter %1.")
                 .arg(dialog));
      return false;
    }
    if (Geschlechtsangabe(s.Geschlecht).Index(true) < 0) {
      Fehler(m_Pfade.EMeldung, i, ort,
             T("Das Geschlecht „%1“ ist weder männlich (M) noch weiblich (W). Bitte %2 wählen.",
               "The sex \"%1\" is neither male (M) nor female (W). Please choose it %2.",
               "Le sexe « %1 » n'est ni masculin (M) ni féminin (W). Veuillez le choisir %2.")
                 .arg(QChar::fromLatin1(s.Geschlecht))
                 .arg(dialog));
      return false;
    }
    KeinDivers(m_Pfade.EMeldung, i, ort, s.Geschlecht);
    // The upper bound follows the system clock, and the same value goes into the message, so test
    // and text cannot disagree.
    const int diesesJahr = QDate::currentDate().year();
    if (!JahrgangGueltig(s.Jahrgang, diesesJahr)) {
      Fehler(m_Pfade.EMeldung, i, ort,
             T("Der Jahrgang „%1“ liegt nicht zwischen 1900 und %2. Bitte %3 berichtigen.",
               "The year of birth \"%1\" is not between 1900 and %2. Please correct it %3.",
               "L'année de naissance « %1 » n'est pas entre 1900 et %2. Veuillez la corriger %3.")
                 .arg(s.Jahrgang)
                 .arg(diesesJahr)
                 .arg(dialog));
      return false;
    }
    return true;
  }

  // Like the individual entries, but a team is known by number, age class and sex, so these are
  // checked and the combination must not occur twice.
  void PruefeStaffelmeldungen() {
    const QString dialog =
        T("im Dialog Staffelmeldungen", "in the relay-entries dialog", "dans le dialogue des inscriptions de relais");
    QHash<QString, qint64> mannschaften;
    PruefeMeldedatei(m_Modell.Staffeldatei, [&](const TStaffelmeldung& s, qint64 i) {
      const QString ort = MannschaftName(s, m_Sprache);
      PruefeZeichen(m_Pfade.SMeldung, i, ort, s.Altersklasse, dialog);
      // the club entry list of format 7 or 8 takes any number the relay dialog gives
      if ((m_Listen & Listen::Dsv5) && (s.StaffelNummer < 1 || s.StaffelNummer > DsvHoechsteStaffelnummer))
        Fehler(m_Pfade.SMeldung, i, ort,
               T("Die Meldedatei (Format 5) nimmt nur die Mannschaftsnummern 1 bis %1 auf, nicht %2. Bitte der "
                 "Mannschaft %3 eine Nummer von 1 bis %1 geben.",
                 "The entry file (format 5) holds only the team numbers 1 to %1, not %2. Please give the team a "
                 "number from 1 to %1 %3.",
                 "Le fichier d'inscription (format 5) ne contient que les numéros d'équipe 1 à %1, pas %2. Veuillez "
                 "donner à l'équipe un numéro de 1 à %1 %3.")
                   .arg(DsvHoechsteStaffelnummer)
                   .arg(s.StaffelNummer)
                   .arg(dialog));
      // Kept for the lambda below: a team without a valid sex would fit no event, so the fit test
      // is switched off and the sex is reported once instead of once per slot.
      const bool geschlecht = Geschlechtsangabe(s.Geschlecht).Index(false) >= 0;
      KeinDivers(m_Pfade.SMeldung, i, ort, s.Geschlecht);
      if (!geschlecht)
        Fehler(m_Pfade.SMeldung, i, ort,
               T("Das Geschlecht „%1“ ist weder männlich (M), weiblich (W) noch mixed (X). Bitte %2 wählen.",
                 "The sex \"%1\" is neither male (M), female (W) nor mixed (X). Please choose it %2.",
                 "Le sexe « %1 » n'est ni masculin (M), ni féminin (W), ni mixte (X). Veuillez le choisir %2.")
                   .arg(QChar::fromLatin1(s.Geschlecht))
                   .arg(dialog));
      PruefeMeldungen(
          m_Pfade.SMeldung, i, ort, s.Meldungen,
          [&](const TWettkampf& w) { return !geschlecht || IstMeldbar(w, Mannschaft(s)); }, dialog);
      // The line breaks keep the parts apart: without them team 1 of class "2A" and team 12 of
      // class "A" would give the same key.
      const QString schluessel = QString::number(s.StaffelNummer) + QLatin1Char('\n') +
                                 EntferneLeerzeichen(s.Altersklasse) + QLatin1Char('\n') +
                                 QChar::fromLatin1(s.Geschlecht);
      // The first record stays in the table, so a third copy also refers to the first one. It is a
      // warning and not an error.
      if (mannschaften.contains(schluessel))
        Warnung(
            m_Pfade.SMeldung, i, ort,
            T("Diese Mannschaft gibt es zweimal (auch Satz %1). Bitte einer der beiden %2 eine andere Nummer geben.",
              "This team is there twice (also record %1). Please give one of them another number %2.",
              "Cette équipe existe deux fois (aussi l'enregistrement %1). Veuillez donner un autre numéro à l'une "
              "d'elles %2.")
                .arg(mannschaften.value(schluessel))
                .arg(dialog));
      else
        mannschaften.insert(schluessel, i);
    });
  }

  // The team as the relay dialog shows it: its stored age class as the list item it selects.
  Meldender Mannschaft(const TStaffelmeldung& s) const {
    const int index = AltersklassenIndex(m_Altersklassen, s.Altersklasse);
    return AlsMeldender(s, index >= 0 ? m_Altersklassen[index] : s.Altersklasse);
  }

  void PruefeKampfrichter() {
    const QString& pfad = m_Pfade.Kari;
    const auto saetze = Saetze(m_Modell.Kampfrichterdatei, true);
    if (!saetze) return;
    // -1 means the sections are unknown because the events could not be read; the test for a
    // missing section is then left out for all officials.
    qsizetype abschnitte = -1;
    if (!m_Wettkaempfe.isEmpty()) abschnitte = AbschnitteDerWettkaempfe(m_Wettkaempfe).size();
    const QString dialog = T("im Dialog Kampfrichter", "in the officials dialog", "dans le dialogue des officiels");
    for (qsizetype i = 1; i < saetze->size(); ++i) {
      const auto k = Entschluessele(m_Modell.Kampfrichterdatei, i);
      if (!k) continue;
      const QString name = EntferneLeerzeichen(k->Name);
      // An official without a name still needs a place the user can find, so the record number
      // stands in for it.
      const QString ort = name.isEmpty() ? SatzOrt(pfad, i) : name;
      PruefeZeichen(pfad, i, ort, k->Name, dialog);
      // The entry file would name nobody, and the organiser could not call on him.
      if (name.isEmpty())
        Fehler(pfad, i, ort,
               T("Der Kampfrichter in Satz %1 hat keinen Namen. Bitte %2 seinen Namen eingeben oder ihn löschen.",
                 "The official in record %1 has no name. Please enter the name %2 or delete the official.",
                 "L'officiel de l'enregistrement %1 n'a pas de nom. Veuillez saisir son nom %2 ou le supprimer.")
                   .arg(i)
                   .arg(dialog));
      if (k->Gruppe < 1 || k->Gruppe > 3)
        Warnung(pfad, i, ort,
                T("Der Kampfrichter hat keine Gruppe. Bitte %1 eine Gruppe wählen.",
                  "The official has no group. Please choose a group %1.",
                  "L'officiel n'a pas de groupe. Veuillez choisir un groupe %1.")
                    .arg(dialog));
      // Section numbers begin at 1, so Einsaetze[0] is not looked at. With 4 sections the flags 1
      // to 4 count; a flag left at 5 does not, and an official with only that one is warned about.
      // The second bound keeps the index inside the array.
      bool einsatz = false;
      for (qsizetype a = 1; a <= abschnitte && a < qsizetype(k->Einsaetze.size()); ++a)
        einsatz = einsatz || k->Einsaetze[a];
      if (abschnitte >= 0 && !einsatz)
        Warnung(pfad, i, ort,
                T("Der Kampfrichter hat keinen Abschnitt. Bitte %1 die Abschnitte wählen.",
                  "The official has no section. Please choose the sections %1.",
                  "L'officiel n'a pas de section. Veuillez choisir les sections %1.")
                    .arg(dialog));
    }
  }

  // Not owned and never changed here.
  const Wettkampfmodell& m_Modell;
  const Dateipfade& m_Pfade;
  // 'D', 'E' or 'F', as NachSprache takes it.
  char m_Sprache;
  int m_Listen;  // the federation's lists to be made (Listen bits)
  // Grows in the order of the checks, which is the order the user sees.
  QList<Befund> m_Befunde;
  // Record 0 of the event file read by PruefeVeranstaltung; empty when it could not be decoded.
  std::optional<TVeranstaltung> m_Kopf;
  qsizetype m_Wettkampfzahl = 0;    // records of WkTitel.Dat, record 0 included; 0 when unreadable
  QList<TWettkampf> m_Wettkaempfe;  // empty unless every event could be read
  QStringList m_Altersklassen;      // of the relay events, as the relay dialog lists them
};

}  // namespace

// A listen of 0 stands for the lists chosen in the model. It is replaced before the first check,
// so that the checks taking it judge the same set; otherwise the bit tests in the Pruefer would
// find no list at all. The findings of the Pruefer come first in the result.
QList<Befund> PruefeWettkampf(const Wettkampfmodell& modell, char sprache, int listen) {
  if (listen == 0) listen = modell.GewaehlteListen();
  return Pruefer(modell, sprache, listen).Ergebnis() + PruefeAusschreibung(modell, sprache) +
         PruefeListen(modell, sprache, listen) + PruefeLenex(modell, sprache, listen) +
         PruefeBestzeiten(modell, sprache) + PruefeStaffelpersonen(modell, sprache);
}

// Counts errors only; the summary takes the rest as warnings.
qsizetype AnzahlFehler(const QList<Befund>& befunde) {
  return std::count_if(befunde.begin(), befunde.end(), [](const Befund& b) { return b.art == Befund::Art::Fehler; });
}

// Gives for example "Check: 1 error, 2 warnings". Singular forms are used for exactly 1, so 0
// takes the plural in each language; the German "Fehler" is the same in both.
QString Pruefzusammenfassung(const QList<Befund>& befunde, char sprache) {
  const qsizetype fehler = AnzahlFehler(befunde);
  const qsizetype warnungen = befunde.size() - fehler;
  const bool einF = fehler == 1, einW = warnungen == 1;
  return NachSprache(sprache, "Prüfung: %1 Fehler, %2 %3", einF ? "Check: %1 error, %2 %3" : "Check: %1 errors, %2 %3",
                     einF ? "Contrôle : %1 erreur, %2 %3" : "Contrôle : %1 erreurs, %2 %3")
      .arg(fehler)
      .arg(warnungen)
      .arg(NachSprache(sprache, einW ? "Hinweis" : "Hinweise", einW ? "warning" : "warnings",
                       einW ? "avertissement" : "avertissements"));
}

// Uses the same words as Pruefzusammenfassung, so the lines match the summary: a warning is called
// "Hinweis" in German.
static QString Artwort(Befund::Art art, char sprache) {
  return art == Befund::Art::Fehler ? NachSprache(sprache, "Fehler", "Error", "Erreur")
                                    : NachSprache(sprache, "Hinweis", "Warning", "Avertissement");
}

// Plain text in the form "Warning: Muster, Erika (1995): No entry made. ..."; nothing is escaped,
// so it must not be put into HTML as it is.
QString Befundzeile(const Befund& b, char sprache) {
  return Artwort(b.art, sprache) + QStringLiteral(": ") + b.Ort + QStringLiteral(": ") + b.Text;
}

// The rows keep the order of the list. Title, place and text are escaped because they carry names
// from the files and signs such as the "<>" in the message on the organiser's address, which would
// otherwise be read as tags.
QString BefundeAlsHtml(const QList<Befund>& befunde, const QString& titel, char sprache) {
  QString html = QStringLiteral("<html><body><h2>%1</h2><p>%2</p><table cellspacing=\"0\" cellpadding=\"3\">")
                     .arg(titel.toHtmlEscaped(), Pruefzusammenfassung(befunde, sprache).toHtmlEscaped());
  for (const Befund& b : befunde) {
    const bool fehler = b.art == Befund::Art::Fehler;
    // The four values are filled in by one arg() call, so a "%1" inside a name or message is left
    // as it is.
    html += QStringLiteral(
                "<tr><td valign=\"top\"><b><font color=\"%1\">%2</font></b></td><td valign=\"top\">%3</td>"
                "<td valign=\"top\">%4</td></tr>")
                .arg(fehler ? QStringLiteral("#c00000") : QStringLiteral("#806000"), Artwort(b.art, sprache),
                     b.Ort.toHtmlEscaped(), b.Text.toHtmlEscaped());
  }
  return html + QStringLiteral("</table></body></html>");
}
