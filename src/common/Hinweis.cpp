#include "common/Hinweis.h"

#include <QMessageBox>

// Placeholder until the message dialog is built: answers through the test seam,
// otherwise with a plain message box.
int ZeigeHinweis(const QString& text, int anzahl, int vorgabe, int knopf1, int knopf2, int knopf3, char art) {
  HinweisTest::Meldung m{text, anzahl, vorgabe, {knopf1, knopf2, knopf3}, art};
  if (HinweisTest::Aktiv()) return HinweisTest::Beantworte(m);
  QMessageBox::information(nullptr, QStringLiteral("QEL-Transfer"), text);
  return HinweisTest::ErgebnisVon(knopf1);
}
