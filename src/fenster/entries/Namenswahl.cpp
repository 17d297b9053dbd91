/*
 * Keeps keyboard browsing in the combo box silent until Return or Enter, when the line reached is
 * reported through activated as if it had been picked.
 */
#include "fenster/entries/Namenswahl.h"

#include <QKeyEvent>
#include <QSignalBlocker>

Namenswahl::Namenswahl(QWidget* eltern) : QComboBox(eltern) {
  connect(this, &QComboBox::activated, this, [this] { m_Geblaettert = false; });
}

bool Namenswahl::WaehleGezeigte() {
  if (!m_Geblaettert || currentIndex() < 0) return false;
  // The constructor's handler clears m_Geblaettert during this signal, so a second Return goes to
  // QComboBox.
  emit activated(currentIndex());
  return true;
}

void Namenswahl::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (WaehleGezeigte()) {
      e->accept();
      return;
    }
    QComboBox::keyPressEvent(e);
    return;
  }
  const int vorher = currentIndex();
  {
    // the arrows, the page keys and typed letters move the line shown, nothing else
    const QSignalBlocker still(this);
    QComboBox::keyPressEvent(e);
  }
  if (currentIndex() != vorher) m_Geblaettert = true;
}
