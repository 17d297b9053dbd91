#pragma once
#include <QString>

// Opens the help of the current language at a topic key word
// ("Uebersicht", "meldender_Verein", "Zeiteingabe", ...).
void ZeigeHilfe(const QString& thema);

namespace HilfeTest {
// While active, ZeigeHilfe only records the topic.
void Aktivieren();
QString LetztesThema();
}  // namespace HilfeTest
