/*
 * Emits Betreten once QLineEdit has handled the gained focus itself.
 */
#include "entries/Meldungszeitfeld.h"

void Meldungszeitfeld::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  emit Betreten();
}
