/*
 * Blinks a label by having a timer flip a visibility flag that the paint handler consults, so the
 * text itself is never changed. Painting also asks for the display font, which shrinks only when
 * the text is too wide.
 */
#include "fenster/common/Blinklabel.h"

#include <QPainter>

Blinklabel::Blinklabel(QWidget* parent, int intervallMs) : QLabel(parent) {
  m_Timer.setInterval(intervallMs);
  connect(&m_Timer, &QTimer::timeout, this, [this] {
    m_Sichtbar = !m_Sichtbar;
    update();
  });
}

void Blinklabel::SetzeBlinken(bool an) {
  // A repeated call with the same state must not restart the running phase.
  if (an == Blinkt()) return;
  if (an)
    m_Timer.start();
  else
    m_Timer.stop();
  // Stopping during the hidden phase would otherwise leave the text invisible.
  m_Sichtbar = true;
  update();
}

QFont Blinklabel::Anzeigeschrift() const {
  QFont f = font();
  const qreal platz = contentsRect().width() - 2 * margin();
  const qreal breite = QFontMetricsF(f).horizontalAdvance(text());
  if (breite <= platz || breite <= 0) return f;
  // pointSizeF is -1 for a pixel-sized font, which would spoil the scaling: 12 pt text 200 wide in
  // 150 gives 9 pt.
  if (f.pointSizeF() <= 0) f.setPointSizeF(QFontInfo(f).pointSizeF());  // a font set in pixels
  // a point size that leaves the width, then down in halves until it really fits
  f.setPointSizeF(qMax<qreal>(1, f.pointSizeF() * platz / breite));
  while (f.pointSizeF() > 1 && QFontMetricsF(f).horizontalAdvance(text()) > platz)
    f.setPointSizeF(f.pointSizeF() - 0.5);
  return f;
}

void Blinklabel::paintEvent(QPaintEvent* e) {
  if (!m_Sichtbar) return;
  const QFont f = Anzeigeschrift();
  if (f == font()) {
    QLabel::paintEvent(e);
    return;
  }
  QPainter maler(this);
  maler.setFont(f);
  maler.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  maler.drawText(contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin())), int(alignment()),
                 text());
}
