/*
 * Builds a button from a frame and a picture label and leads mouse and keyboard to one signal,
 * Losgelassen. A left press inside the active area sets m_Gedrueckt; the release clears it and
 * emits if the pointer is still inside. A key press runs lowering, raising and signal in one go.
 */
#include "fenster/app/TBildknopf.h"

#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "fenster/common/Skalierung.h"

TBildknopf::TBildknopf(QWidget* eltern, const char* panelName, const char* bildName, const QPixmap& bild,
                       const QRect& design, bool druckbild, bool nurBild)
    : QFrame(eltern), m_Druckbild(druckbild), m_NurBild(nurBild) {
  setObjectName(QLatin1String(panelName));
  setGeometry(design);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);
  setLineWidth(2);
  SetzeVertieft(false);
  // The label ignores mouse presses, so Qt hands them on to this frame, in the frame's
  // coordinates.
  Bild = new QLabel(this);
  Bild->setObjectName(QLatin1String(bildName));
  Bild->setGeometry(6, 7, 61, 35);
  Bild->setScaledContents(true);
  Bild->setPixmap(bild);
  setFocusPolicy(Qt::StrongFocus);
  // An explicit hide outlasts the showing of the parent: the button appears when its own show is
  // called.
  hide();
}

void TBildknopf::SetzeVertieft(bool vertieft) {
  setFrameStyle(QFrame::Panel | (vertieft ? QFrame::Sunken : QFrame::Raised));
}

void TBildknopf::SetzeTipp(const QString& text) { Bild->setToolTip(text); }

void TBildknopf::ScaliereBild() { Bild->setGeometry(Skaliere(Bild->geometry())); }

bool TBildknopf::Trifft(const QPoint& punkt) const {
  return m_NurBild ? Bild->geometry().contains(punkt) : rect().contains(punkt);
}

// Moves the picture relative to its present place, so each call with true needs one with false
// after it.
void TBildknopf::ZeigeGedrueckt(bool gedrueckt) {
  if (!m_Druckbild) return;
  SetzeVertieft(gedrueckt);
  Bild->move(Bild->pos() + (gedrueckt ? QPoint(2, 2) : QPoint(-2, -2)));
  // Draws the state at once; otherwise the two calls in keyPressEvent would merge into one
  // unchanged picture.
  QApplication::processEvents();
}

void TBildknopf::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !Trifft(e->position().toPoint())) return;
  m_Gedrueckt = true;
  ZeigeGedrueckt(true);
}

void TBildknopf::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !m_Gedrueckt) return;
  m_Gedrueckt = false;
  ZeigeGedrueckt(false);
  if (Trifft(e->position().toPoint())) emit Losgelassen();
}

void TBildknopf::keyPressEvent(QKeyEvent* e) {
  const int k = e->key();
  // Held keys and a key struck during a mouse press go to the base class, so they add no second
  // signal.
  if ((k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Space) || e->isAutoRepeat() || m_Gedrueckt) {
    QFrame::keyPressEvent(e);
    return;
  }
  ZeigeGedrueckt(true);
  ZeigeGedrueckt(false);
  emit Losgelassen();
}

void TBildknopf::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  if (!hasFocus()) return;
  // drawn on the panel itself, around the picture
  QPainter p(this);
  p.setPen(QPen(Qt::black, 2, Qt::DashLine));
  p.drawRect(rect().adjusted(3, 3, -4, -4));
}

void TBildknopf::focusInEvent(QFocusEvent* e) {
  QFrame::focusInEvent(e);
  update();
}

void TBildknopf::focusOutEvent(QFocusEvent* e) {
  QFrame::focusOutEvent(e);
  update();
}
