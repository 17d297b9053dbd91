/*
 * Turns Return or Enter into a click on the focused push button.
 */
#include "common/Knopftasten.h"

#include <QKeyEvent>
#include <QPushButton>

bool DrueckeFokussiertenKnopf(QWidget* dialog, const QKeyEvent* taste) {
  const bool eingabe = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
  auto* knopf = qobject_cast<QPushButton*>(dialog->focusWidget());
  if (!eingabe || !knopf) return false;
  // A disabled button still uses up the key.
  if (knopf->isEnabled()) knopf->click();
  return true;
}
