/*
 * Keeps the wording of the declaration in three languages and hands it out in one of them, as a
 * list in the order of the table.
 */
#include "kern/export/Versicherungen.h"

#include "kern/common/Sprache.h"

namespace {

// The row number is the number of the label, so rows must not change places: a moved text would
// stand at another check box. The leading blanks belong to the texts, as rows 3 to 5 carry on the
// sentence begun in row 2. An eighth row needs the array size raised.
const Sprachtext Texte[7] = {
    {"Ich bin zur Erstellung und Abgabe der Meldungen ausdrücklich ermächtigt.",
     "I'm expressly authorised for the production and delivery of the entries.",
     "Je suis autorisé explicitement à l'élaboration et taxe des annonces."},
    {"Versicherungen gemäß deutscher Wettkampf-Bestimmungen :", "Declaration according to german competition-rules :",
     "Déclaration conforme aux règles des competitions allemandes :"},
    {"Alle gemeldeten Aktiven und Mannschaften", "All entered competitors and teams",
     "Les participants et équipes inscrits"},
    {" können ihre Sportgesundheit durch ein gültiges ( < 1 Jahr ) ärztliches Attest nachweisen,",
     " are able to prove their sports health status with a valid ( < 1 year ) doctors certificate,",
     " doivent prouver leur état de santé sportive par un certificat médical valable ( < 1 an ),"},
    {" besitzen Startrecht für den meldenden Verein bzw. die meldende Startgemeinschaft,",
     " are allowed to represent their entering club or club-associaton,",
     " ont le droit de départ pour l'association / la collectivité de départ qui fait l'inscription,"},
    {" haben die Lizenzbestimmungen ihres Verbandes erfüllt.",
     " do have the license requirements of their association.",
     " ont rempli les règlements de licence de leur fédération."},
    {" Dies gilt auch für alle Mannschaftsteilnehmer, die noch nicht namentlich benannt wurden.",
     " This is also valid for all team's participants who were in particular not yet named.",
     " C'est valable aussi pour tous les participants d'équipe qui étaient nommés pas encore notamment."},
};

}  // namespace

// Builds a new list on each call, with seven texts for any language; element 3 is the one about
// the medical certificate.
QStringList Versicherungstexte(char sprache) {
  QStringList l;
  for (const Sprachtext& t : Texte) l << t.In(sprache);
  return l;
}
