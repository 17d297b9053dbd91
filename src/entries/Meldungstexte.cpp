/*
 * Composes the dialog's messages as data: text in the given language, buttons, default button and
 * kind, ready for the code that shows them. The buttons fix which answers can come back, and the
 * saving code branches on those answers, so a changed set of buttons needs a look there too.
 * Lueckenhinweis stands apart because its text carries the digits typed.
 */
#include "entries/Meldungstexte.h"

#include "common/Sprache.h"

Hinweis Hinweisangaben(Meldungsfrage frage, char s, bool mitStunden) {
  switch (frage) {
    // The one question with Cancel, since three ways lead on: save, drop the change, or go back to
    // the record.
    case Meldungsfrage::Speichern:
      return {NachSprache(s, "Datensatz wurde geändert.\n\nDatensatz speichern ?", "Data has been changed.\n\nSave data ?",
                          "Les dates ont été changées.\n\nEntreposer les dates ?"),
              {KnopfJa, KnopfNein, KnopfAbbruch}, KnopfJa, Hinweisart::Frage};
    // Yes is the default as in the plain save question, which the user has already answered with
    // Yes when this one comes up.
    case Meldungsfrage::GleicherName:
      return {NachSprache(s, "Es existiert ein gleicher Name;\ndas kann zu Verwechslungen führen.\n\nDatensatz speichern ?",
                          "There is an equal name;\nthat can force difficulties.\n\nSave data ?",
                          "Il existe un même nom;\nça peut donner des confusions.\n\nEntreposer les dates ?"),
              {KnopfJa, KnopfNein}, KnopfJa, Hinweisart::Warnung};
    case Meldungsfrage::Verwerfen:
      // No is the default: a reflex Enter keeps what was typed.
      return {NachSprache(s,
                          "Die Angaben wurden geändert, sind aber unvollständig und können nicht gespeichert werden.\n\n"
                          "Änderungen verwerfen ?",
                          "The data have been changed but are incomplete and cannot be saved.\n\nDiscard the changes ?",
                          "Les données ont été changées, mais elles sont incomplètes et ne peuvent pas être "
                          "enregistrées.\n\nAbandonner les changements ?"),
              {KnopfJa, KnopfNein}, KnopfNein, Hinweisart::Warnung};
    case Meldungsfrage::Loeschen:
      // No is the default: a reflex Enter deletes nobody.
      return {NachSprache(s, "Soll dieser Name mit allen Meldungen gelöscht werden ?",
                          "Do you want to delete this name with all applications ?",
                          "Le nom doit être annulé aves toutes les annonces ?"),
              {KnopfJa, KnopfNein}, KnopfNein, Hinweisart::Frage};
    case Meldungsfrage::OhneSpeichern:
      // short: it stands below the file error, which says what went wrong
      return {NachSprache(s, "Ohne Speichern weitermachen ?", "Go on without saving ?", "Continuer sans enregistrer ?"),
              {KnopfJa, KnopfNein}, KnopfNein, Hinweisart::Warnung};
    // The minimum counts one digit for the leading part and two for each part after it: 1 + 2 + 2
    // + 2 = 7 with hours, 1 + 2 + 2 = 5 without.
    case Meldungsfrage::ZeitUnvollstaendig:
      return {mitStunden ? NachSprache(s,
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
              {KnopfOK}, KnopfOK, Hinweisart::Fehler};
  }
  // Each enumerator returns above, so this serves only a value cast in from outside the enum.
  return {};
}

// Blanks at the end are digits not typed yet and are cut off; those left lie before or between
// digits and become visible as underscores. "12 45  " is shown as "12_45", with `stelle` printed
// just as the caller counted it.
Hinweis Lueckenhinweis(const QString& ziffern, int stelle, char s) {
  QString gezeigt = ziffern;
  while (gezeigt.endsWith(QLatin1Char(' '))) gezeigt.chop(1);
  gezeigt.replace(QLatin1Char(' '), QLatin1Char('_'));
  return {NachSprache(s, "Die Meldezeit hat eine Lücke an der %1. Stelle:  %2\n\nBitte füllen Sie die Lücke mit einer Ziffer "
                         "oder löschen Sie sie.",
                      "The entry time has a gap at place %1:  %2\n\nPlease fill the gap with a digit or delete it.",
                      "Le temps d'annonce a un vide à la position %1 :  %2\n\nVeuillez remplir le vide par un chiffre "
                      "ou le supprimer.")
              .arg(stelle)
              .arg(gezeigt),
          {KnopfOK}, KnopfOK, Hinweisart::Fehler};
}
