#include "common/Fensterlage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void ZentriereUeberEltern(QWidget* fenster) {
  const QWidget* eltern = fenster->parentWidget() ? fenster->parentWidget()->window() : nullptr;
  if (eltern && !eltern->isVisible()) eltern = nullptr;
  const QScreen* schirm = eltern ? eltern->screen() : QGuiApplication::primaryScreen();
  if (!schirm) return;
  const QRect frei = schirm->availableGeometry();
  QRect r = fenster->frameGeometry();
  r.moveCenter((eltern ? eltern->frameGeometry() : frei).center());
  // the caption bar stays on the screen
  r.moveRight(qMin(r.right(), frei.right()));
  r.moveBottom(qMin(r.bottom(), frei.bottom()));
  r.moveLeft(qMax(r.left(), frei.left()));
  r.moveTop(qMax(r.top(), frei.top()));
  fenster->move(r.topLeft());
}
