#pragma once
#include <QRect>
#include <QString>
#include <QWidget>

// A child widget of `eltern` with its object name and its design geometry (640 x 480,
// before scaling): how the dialogs build their controls.
template <class W>
W* Neu(QWidget* eltern, const char* name, const QRect& geometrie) {
  auto* w = new W(eltern);
  w->setObjectName(QString::fromLatin1(name));
  w->setGeometry(geometrie);
  return w;
}
