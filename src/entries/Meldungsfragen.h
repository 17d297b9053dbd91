#pragma once
#include "entries/Meldungsspeicher.h"

// The entry dialog's questions and messages through the program's message dialog,
// in the chosen language; the delete question with the question beep first.
int StelleMeldungsfrage(Meldungsfrage frage);

// The Rueckfrage that the save and the delete of Meldungsspeicher.h ask through.
Rueckfrage Meldungsfragen();
