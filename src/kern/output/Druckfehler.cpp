/*
 * Builds the message for a failed print job from its title, target and step. Meldung and
 * MeldungImLauf make their text anew in the language asked for, while what() returns the English
 * text the constructor stored.
 */
#include "kern/output/Druckfehler.h"

#include "kern/common/Sprache.h"

DruckFehler::DruckFehler(QString titel, QString ziel, bool pdf, Schritt schritt)
    : m_Titel(std::move(titel)), m_Ziel(std::move(ziel)), m_Pdf(pdf), m_Schritt(schritt) {
  // what() hands out a pointer into m_Text, so the text has to live in the exception itself.
  m_Text = Meldung('E').toStdString();
}

QString DruckFehler::Meldung(char sprache) const {
  const QString& titel = m_Titel;
  // Tested first, so the step has no influence on the PDF text. For a printer, Beginnen has its
  // own text, and NeueSeite and Beenden share the last one.
  if (m_Pdf)
    return NachSprache(sprache, "„%1“ konnte nicht als PDF-Datei geschrieben werden:\n%2",
                       "\"%1\" could not be written as a PDF file:\n%2",
                       "« %1 » n'a pas pu être écrit comme fichier PDF :\n%2")
        .arg(titel, m_Ziel);
  if (m_Schritt == Schritt::Beginnen)
    return NachSprache(sprache, "Der Drucker „%2“ hat den Auftrag „%1“ nicht angenommen.",
                       "The printer \"%2\" did not accept the job \"%1\".",
                       "L'imprimante « %2 » n'a pas accepté la tâche « %1 ».")
        .arg(titel, m_Ziel);
  // Passing both strings to one arg call replaces them in a single pass, so a "%2" inside a title
  // stays as it is.
  return NachSprache(sprache, "Der Drucker „%2“ konnte den Auftrag „%1“ nicht fertig drucken.",
                     "The printer \"%2\" could not finish the job \"%1\".",
                     "L'imprimante « %2 » n'a pas pu terminer la tâche « %1 ».")
      .arg(titel, m_Ziel);
}

QString DruckFehler::MeldungImLauf(char sprache) const {
  return Meldung(sprache) +
         NachSprache(
             sprache, "\n\nDie weiteren Ausdrucke wurden nicht gemacht. Die Meldedateien werden trotzdem erstellt.",
             "\n\nThe remaining printouts were not made. The entry files are created all the same.",
             "\n\nLes autres impressions n'ont pas été faites. Les fichiers d'inscription sont créés quand même.");
}
