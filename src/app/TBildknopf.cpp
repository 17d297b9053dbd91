/*
 * Makes a button out of a framed panel with a picture on it. A left press that hits the sensitive
 * area is remembered in m_Gedrueckt, and the release emits Losgelassen only if it hits that area
 * again. With m_Druckbild set, the panel looks sunken in between.
 */
#include "app/TBildknopf.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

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
  Bild = new QLabel(this);
  Bild->setObjectName(QLatin1String(bildName));
  Bild->setGeometry(6, 7, 61, 35);
  Bild->setScaledContents(true);
  Bild->setPixmap(bild);
  // Starts hidden; whoever makes it has to show it.
  hide();
}

void TBildknopf::SetzeVertieft(bool vertieft) { setFrameStyle(QFrame::Panel | (vertieft ? QFrame::Sunken : QFrame::Raised)); }

bool TBildknopf::Trifft(const QPoint& punkt) const {
  return m_NurBild ? Bild->geometry().contains(punkt) : rect().contains(punkt);
}

void TBildknopf::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !Trifft(e->position().toPoint())) return;
  m_Gedrueckt = true;
  if (m_Druckbild) {
    SetzeVertieft(true);
    Bild->move(Bild->pos() + QPoint(2, 2));
    QApplication::processEvents();
  }
}

void TBildknopf::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !m_Gedrueckt) return;
  m_Gedrueckt = false;
  if (m_Druckbild) {
    SetzeVertieft(false);
    // The picture goes back by the same 2 pixels before Trifft is asked below, so a picture-only
    // button is tested at its resting place.
    Bild->move(Bild->pos() - QPoint(2, 2));
    QApplication::processEvents();
  }
  if (Trifft(e->position().toPoint())) emit Losgelassen();
}
