#pragma once
#include <QRect>
#include <QString>

class QWidget;

// A control of a dialog at its design rectangle, named by its role (objectName).
template <class W>
W* Neu(QWidget* eltern, const char* name, const QRect& rect) {
  auto* w = new W(eltern);
  w->setObjectName(QString::fromLatin1(name));
  w->setGeometry(rect);
  return w;
}
