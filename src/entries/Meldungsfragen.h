#pragma once
#include "entries/Meldungsspeicher.h"

// The entry dialog's questions and messages through the program's message dialog,
// in the chosen language; the delete question with the question beep first.
int StelleMeldungsfrage(Meldungsfrage frage);
// The same with `vorweg` (the text of a file error) above the question.
int StelleMeldungsfrage(Meldungsfrage frage, const QString& vorweg);

// The Rueckfrage that the save and the delete of Meldungsspeicher.h ask through.
Rueckfrage Meldungsfragen();
