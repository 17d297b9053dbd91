#include "fenster/entries/Meldungszeitfeld.h"
#include <QFocusEvent>
#include <QMouseEvent>

QString Meldungszeitfeld::Ziffern() const {
  QString ziffern = displayText();
  // the mask's last character is the one that marks its empty places
  if (!inputMask().isEmpty()) ziffern.replace(inputMask().back(), QLatin1Char(' '));
  return ziffern;
}

void Meldungszeitfeld::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  m_KlickBringtFokus = e->reason() == Qt::MouseFocusReason;
  emit Betreten();
}

void Meldungszeitfeld::focusOutEvent(QFocusEvent* e) {
  m_KlickBringtFokus = false;
  QLineEdit::focusOutEvent(e);
}

void Meldungszeitfeld::mousePressEvent(QMouseEvent* e) {
  // the click into the field would place the cursor and undo the selection,
  // so typed digits would overwrite only part of the old time
  if (m_KlickBringtFokus) {
    m_KlickBringtFokus = false;
    e->accept();
    return;
  }
  QLineEdit::mousePressEvent(e);
}
