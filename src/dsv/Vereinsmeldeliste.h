#pragma once
#include "dsv/DsvListe.h"

// Checks a club entry list ("Vereinsmeldeliste", format 7 or 8) against the
// federation's table of its elements and the references between them: every
// person, team, official, event and section is named before it is referred to,
// and every id is given once. Each departure becomes a finding of `liste`; a value
// that meet software could not take is an error.
void PruefeVereinsmeldeliste(DsvListe& liste);
