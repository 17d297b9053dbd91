#include "common/Fensterlage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QMargins Rahmen(const QWidget* w) {
  const QRect aussen = w->frameGeometry(), innen = w->geometry();
  return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
          aussen.bottom() - innen.bottom()};
}

}  // namespace

void ZentriereUeberEltern(QWidget* fenster) {
  const QWidget* eltern = fenster->parentWidget() ? fenster->parentWidget()->window() : nullptr;
  if (eltern && !eltern->isVisible()) eltern = nullptr;
  const QScreen* schirm = eltern ? eltern->screen() : QGuiApplication::primaryScreen();
  if (!schirm) return;
  const QRect frei = schirm->availableGeometry();
  // before its first showing a window has no frame yet: reckon with one like its parent's
  QMargins rand = Rahmen(fenster);
  if (rand.isNull() && eltern) rand = Rahmen(eltern);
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
