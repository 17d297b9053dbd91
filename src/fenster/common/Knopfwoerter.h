#pragma once
#include "kern/common/Sprache.h"

// The words of the buttons that most dialogs have, in one place.
namespace Knopfwort {
inline const Sprachtext Hilfe{"Hilfe", "Help", "Aide"};
inline const Sprachtext Abbruch{"Abbruch", "Cancel", "Annuler"};
inline const Sprachtext Ende{"Ende", "End", "Fin"};
inline const Sprachtext Schliessen{"Schließen", "Close", "Fermer"};
}  // namespace Knopfwort
