#pragma once
#include "kern/entries/Meldungsspeicher.h"

// The entry dialog's questions and messages through the program's message dialog,
// in the chosen language, times as the competition writes them (`mitStunden`); the
// delete question with the question beep first.
int StelleMeldungsfrage(Meldungsfrage frage, bool mitStunden);
// The same with `vorweg` (the text of a file error) above the question.
int StelleMeldungsfrage(Meldungsfrage frage, bool mitStunden, const QString& vorweg);

// The Rueckfrage that the save and the delete of Meldungsspeicher.h ask through.
Rueckfrage Meldungsfragen(bool mitStunden);
