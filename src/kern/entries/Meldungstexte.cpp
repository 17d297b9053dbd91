/*
 * Composes the messages of the entry dialog as Hinweis values: text, buttons, default button and
 * kind. Nothing is shown here; the caller displays the result and acts on the button pressed.
 * Hinweisangaben has a fixed message for each Meldungsfrage, while Lueckenhinweis and
 * NichtOffenHinweis fill in what the user typed. NachSprache takes its texts in the order German,
 * English, French, and the placeholders must agree in all three.
 */
#include "kern/entries/Meldungstexte.h"

#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"
#include "kern/data/Jahrgangsbereich.h"

Hinweis Hinweisangaben(Meldungsfrage frage, char s, bool mitStunden) {
  switch (frage) {
    // The one question with a Cancel button: Speichere turns it into Abgebrochen, apart from No,
    // which gives up the changes. Enter saves.
    case Meldungsfrage::Speichern:
      return {
          NachSprache(s, "Datensatz wurde geändert.\n\nDatensatz speichern ?", "Data has been changed.\n\nSave data ?",
                      "Les dates ont été changées.\n\nEntreposer les dates ?"),
          {KnopfJa, KnopfNein, KnopfAbbruch},
          KnopfJa,
          Hinweisart::Frage};
    // Comes after the user has already agreed to save, so Yes is the default and No gives up the
    // save as a whole.
    case Meldungsfrage::GleicherName:
      return {
          NachSprache(s, "Es existiert ein gleicher Name;\ndas kann zu Verwechslungen führen.\n\nDatensatz speichern ?",
                      "There is an equal name;\nthat can force difficulties.\n\nSave data ?",
                      "Il existe un même nom;\nça peut donner des confusions.\n\nEntreposer les dates ?"),
          {KnopfJa, KnopfNein},
          KnopfJa,
          Hinweisart::Warnung};
    // Yes has the opposite effect to the save question: there it keeps the changes, here it throws
    // them away.
    case Meldungsfrage::Verwerfen:
      // No is the default: a reflex Enter keeps what was typed.
      return {
          NachSprache(s,
                      "Die Angaben wurden geändert, sind aber unvollständig und können nicht gespeichert werden.\n\n"
                      "Änderungen verwerfen ?",
                      "The data have been changed but are incomplete and cannot be saved.\n\nDiscard the changes ?",
                      "Les données ont été changées, mais elles sont incomplètes et ne peuvent pas être "
                      "enregistrées.\n\nAbandonner les changements ?"),
          {KnopfJa, KnopfNein},
          KnopfNein,
          Hinweisart::Warnung};
    case Meldungsfrage::Loeschen:
      // No is the default: a reflex Enter deletes nobody.
      return {NachSprache(s, "Soll dieser Name mit allen Meldungen gelöscht werden ?",
                          "Do you want to delete this name with all applications ?",
                          "Le nom doit être annulé aves toutes les annonces ?"),
              {KnopfJa, KnopfNein},
              KnopfNein,
              Hinweisart::Frage};
    case Meldungsfrage::OhneSpeichern:
      // short: it stands below the file error, which says what went wrong
      return {NachSprache(s, "Ohne Speichern weitermachen ?", "Go on without saving ?", "Continuer sans enregistrer ?"),
              {KnopfJa, KnopfNein},
              KnopfNein,
              Hinweisart::Warnung};
    // The seven and five digits named in the texts must stay equal to `pflicht` in
    // PruefeZeitziffern, which decides when a time is incomplete.
    case Meldungsfrage::ZeitUnvollstaendig:
      return {mitStunden
                  ? NachSprache(s,
                                "Die Meldezeit ist unvollständig.\n\nBitte geben Sie Stunden, Minuten, Sekunden und "
                                "Hundertstel ein, mindestens sieben Ziffern.",
                                "The entry time is incomplete.\n\nPlease enter hours, minutes, seconds and "
                                "hundredths, at least seven digits.",
                                "Le temps d'annonce est incomplet.\n\nVeuillez entrer les heures, les minutes, les "
                                "secondes et les centièmes, au moins sept chiffres.")
                  : NachSprache(s,
                                "Die Meldezeit ist unvollständig.\n\nBitte geben Sie Minuten, Sekunden und "
                                "Hundertstel ein, mindestens fünf Ziffern.",
                                "The entry time is incomplete.\n\nPlease enter minutes, seconds and hundredths, "
                                "at least five digits.",
                                "Le temps d'annonce est incomplet.\n\nVeuillez entrer les minutes, les secondes et "
                                "les centièmes, au moins cinq chiffres."),
              {KnopfOK},
              KnopfOK,
              Hinweisart::Fehler};
  }
  // Reached by a value without a case above: a new Meldungsfrage needs its own case, or the dialog
  // gets an empty message.
  return {};
}

Hinweis Lueckenhinweis(const QString& ziffern, int stelle, char s) {
  // Trailing blanks go first, or the replacement below would show them as gaps too: "12 45  "
  // becomes "12 45" and then "12_45", with `stelle` 3.
  QString gezeigt = ziffern;
  while (gezeigt.endsWith(QLatin1Char(' '))) gezeigt.chop(1);
  gezeigt.replace(QLatin1Char(' '), QLatin1Char('_'));
  return {
      NachSprache(s,
                  "Die Meldezeit hat eine Lücke an der %1. Stelle:  %2\n\nBitte füllen Sie die Lücke mit einer Ziffer "
                  "oder löschen Sie sie.",
                  "The entry time has a gap at place %1:  %2\n\nPlease fill the gap with a digit or delete it.",
                  "Le temps d'annonce a un vide à la position %1 :  %2\n\nVeuillez remplir le vide par un chiffre "
                  "ou le supprimer.")
          .arg(stelle)
          .arg(gezeigt),
      {KnopfOK},
      KnopfOK,
      Hinweisart::Fehler};
}

// Explains a refusal in up to three paragraphs: which event is meant, the reason that Sperre
// gives, and that the slot is left as it was. A number without an event gets a message of its own.
Hinweis NichtOffenHinweis(const QString& getippt, const QList<TWettkampf>& wettkaempfe, const Meldender& m, char s) {
  const int index = SucheWkNrNum(wettkaempfe, getippt);
  // 0 counts as not found as well, so from here on `index` is a position from 1 up.
  if (index <= 0)
    return {NachSprache(s, "Einen Wettkampf %1 gibt es nicht.", "There is no event %1.", "Il n'y a pas d'épreuve %1.")
                .arg(getippt),
            {KnopfOK},
            KnopfOK,
            Hinweisart::Fehler};
  const TWettkampf& w = wettkaempfe[index];
  QString grund;
  switch (Sperre(w, m)) {
    case Sperrgrund::KeineMeldungen:
      grund =
          NachSprache(s, "Er nimmt keine Meldungen an.", "It takes no entries.", "Elle ne prend pas d'inscriptions.");
      break;
    case Sperrgrund::AndereArt:
      // The mode of the entry tells the kind of the event: it was refused as the other kind, so in
      // individual mode it must be a relay.
      grund = m.Einzelmodus ? NachSprache(s, "Er ist ein Staffelwettkampf.", "It is a relay event.",
                                          "C'est une épreuve de relais.")
                            : NachSprache(s, "Er ist ein Einzelwettkampf.", "It is an individual event.",
                                          "C'est une épreuve individuelle.");
      break;
    case Sperrgrund::Geschlecht:
      // Names the sex the event is for, not that of the person, so that the user sees what would
      // be admitted.
      grund = NachSprache(s, "Er ist für „%1“ ausgeschrieben.", "It is for \"%1\".", "Elle est pour « %1 ».")
                  .arg(Geschlechtsangabe(w.Geschlecht).Wort(s));
      break;
    case Sperrgrund::Jahrgang:
      // The two-argument arg replaces both markers in one pass, so a "%2" inside the first text
      // would not be taken for a marker.
      grund = NachSprache(s, "Er ist für „%1“ ausgeschrieben, nicht für den Jahrgang %2.",
                          "It is for \"%1\", not for the year of birth %2.",
                          "Elle est pour « %1 », pas pour l'année de naissance %2.")
                  .arg(Jahrgangsbereich::Von(w).Text(s), EntferneLeerzeichen(m.Jahrgang));
      break;
    case Sperrgrund::Altersklasse:
      grund = NachSprache(s, "Die Altersklasse „%1“ ist in ihm nicht ausgeschrieben.",
                          "The age class \"%1\" is not part of it.", "La catégorie « %1 » n'en fait pas partie.")
                  .arg(EntferneLeerzeichen(m.Altersklasse));
      break;
    // An open event has no reason to name; `grund` stays empty and its paragraph is left out
    // below.
    case Sperrgrund::Offen: break;
  }
  // Any letter but 'D' and 'F' takes the English title, in step with NachSprache.
  const QString titel = EntferneLeerzeichen(s == 'D' ? w.BezeichnungD : s == 'F' ? w.BezeichnungF : w.BezeichnungE);
  // For event 4 the English text begins "Event 4 (100 m Freestyle) is not open to this entry.",
  // with the reason and the closing sentence each after a blank line.
  return {
      NachSprache(s, "Wettkampf %1 (%2) ist für diese Meldung nicht offen.", "Event %1 (%2) is not open to this entry.",
                  "L'épreuve %1 (%2) n'est pas ouverte à cette inscription.")
              .arg(EntferneLeerzeichen(w.WkNr), titel) +
          (grund.isEmpty() ? QString() : QStringLiteral("\n\n") + grund) + QStringLiteral("\n\n") +
          NachSprache(s, "Die Zeile behält ihren Wettkampf.", "The slot keeps its event.",
                      "La ligne garde son épreuve."),
      {KnopfOK},
      KnopfOK,
      Hinweisart::Fehler};
}
