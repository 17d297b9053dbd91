/*
 * Keyboard access to dialog buttons: Return and Enter press the focused button, while F1 either
 * clicks a help button or opens a topic directly.
 */
#include "fenster/common/Knopftasten.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include "fenster/common/Hilfe.h"

namespace {

QShortcut* F1Taste(QWidget* fenster, Qt::ShortcutContext bereich) {
  auto* taste = new QShortcut(QKeySequence(Qt::Key_F1), fenster);
  taste->setContext(bereich);
  return taste;
}

}  // namespace

bool DrueckeFokussiertenKnopf(QWidget* dialog, const QKeyEvent* taste) {
  const bool eingabe = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
  auto* knopf = qobject_cast<QPushButton*>(dialog->focusWidget());
  if (!eingabe || !knopf) return false;
  // A disabled button is not clicked, yet the key still counts as taken, so the caller does not
  // handle it further.
  if (knopf->isEnabled()) knopf->click();
  return true;
}

void HilfeAufF1(QWidget* fenster, QAbstractButton* hilfeknopf) {
  // The button is the connection's context, so the connection ends when the button is destroyed
  // and the captured pointer is not used afterwards.
  QObject::connect(F1Taste(fenster, Qt::WidgetWithChildrenShortcut), &QShortcut::activated, hilfeknopf, [hilfeknopf] {
    if (hilfeknopf->isVisible() && hilfeknopf->isEnabled()) hilfeknopf->click();
  });
}

void HilfeAufF1(QWidget* fenster, const QString& thema) {
  // the window's own: it also reaches a window whose controls are all hidden (the shipping dialog's wait)
  QObject::connect(F1Taste(fenster, Qt::WindowShortcut), &QShortcut::activated, fenster,
                   [thema] { ZeigeHilfe(thema); });
}
