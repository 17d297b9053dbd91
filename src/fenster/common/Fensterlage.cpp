#include "fenster/common/Fensterlage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

QMargins Rahmen(const QWidget* w) {
  const QRect aussen = w->frameGeometry(), innen = w->geometry();
  return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
          aussen.bottom() - innen.bottom()};
}

const QWidget* SichtbaresEltern(const QWidget* fenster) {
  const QWidget* eltern = fenster->parentWidget() ? fenster->parentWidget()->window() : nullptr;
  return eltern && eltern->isVisible() ? eltern : nullptr;
}

const QScreen* Schirm(const QWidget* eltern) { return eltern ? eltern->screen() : QGuiApplication::primaryScreen(); }

// Before its first showing a window has no frame yet: reckon with one like its parent's.
QMargins RahmenVon(const QWidget* fenster, const QWidget* eltern) {
  QMargins rand = Rahmen(fenster);
  if (rand.isNull() && eltern) rand = Rahmen(eltern);
  return rand;
}

}  // namespace

int FreieHoehe(const QWidget* fenster) {
  const QWidget* eltern = SichtbaresEltern(fenster);
  const QScreen* schirm = Schirm(eltern);
  if (!schirm) return 0;
  QMargins rand = RahmenVon(fenster, eltern);
  if (rand.isNull()) rand.setTop(fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight));
  return qMax(0, schirm->availableGeometry().height() - rand.top() - rand.bottom() - fenster->height());
}

void ZentriereUeberEltern(QWidget* fenster) {
  const QWidget* eltern = SichtbaresEltern(fenster);
  const QScreen* schirm = Schirm(eltern);
  if (!schirm) return;
  const QRect frei = schirm->availableGeometry();
  const QMargins rand = RahmenVon(fenster, eltern);
  QRect r = fenster->geometry().marginsAdded(rand);
  r.moveCenter((eltern ? eltern->frameGeometry() : frei).center());
  // the caption bar stays on the screen
  r.moveRight(qMin(r.right(), frei.right()));
  r.moveBottom(qMin(r.bottom(), frei.bottom()));
  r.moveLeft(qMax(r.left(), frei.left()));
  r.moveTop(qMax(r.top(), frei.top()));
  // placed by its inside: how a window manager reads a position before it has framed the window
  fenster->setGeometry(r.marginsRemoved(rand));
}
