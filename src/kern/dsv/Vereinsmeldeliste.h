#pragma once
#include "kern/dsv/DsvListe.h"

// Checks a club entry list ("Vereinsmeldeliste", format 7 or 8) against the
// federation's table of its elements and the references between them: every
// person, team, official, event and section is named before it is referred to,
// and every id is given once. Each departure becomes a finding of `liste`; a value
// that meet software could not take is an error.
void PruefeVereinsmeldeliste(DsvListe& liste);

// The stricter rules a list must pass before this program sends it, on top of
// PruefeVereinsmeldeliste: rounds V Z F E only; three-letter nation codes; a form
// and a sex the list's format knows (KB and KR with butterfly only); STARTPN only on
// individual events and STARTST only on relay events, each swimmer and team once per
// event, a leg's swimmer once per team; a swimmer's sex fitting the event's (a D
// event takes D swimmers only); a team's class of one type with bounds in order;
// times within a day. Each departure is an error of `liste`.
void PruefeStreng(DsvListe& liste);
