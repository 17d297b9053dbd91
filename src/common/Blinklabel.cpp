/*
 * Blinks a label by letting a timer flip a visibility flag that the paint handler obeys.
 */
#include "common/Blinklabel.h"

Blinklabel::Blinklabel(QWidget* parent, int intervallMs) : QLabel(parent) {
  m_Timer.setInterval(intervallMs);
  connect(&m_Timer, &QTimer::timeout, this, [this] {
    m_Sichtbar = !m_Sichtbar;
    update();
  });
}

void Blinklabel::SetzeBlinken(bool an) {
  if (an == Blinkt()) return;
  if (an) m_Timer.start();
  else m_Timer.stop();
  // Stopping in a hidden phase would otherwise leave the text invisible.
  m_Sichtbar = true;
  update();
}

void Blinklabel::paintEvent(QPaintEvent* e) {
  if (m_Sichtbar) QLabel::paintEvent(e);
}
