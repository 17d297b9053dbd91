#pragma once
#include <QRect>
#include <QString>
#include <QWidget>

// A control of a dialog built at its design place: its name (the objectName) and
// its rectangle in the 640 x 480 design, scaled later with the whole window.
template <class W>
W* Erzeuge(QWidget* eltern, const char* name, const QRect& geometrie) {
  W* w = new W(eltern);
  w->setObjectName(QLatin1String(name));
  w->setGeometry(geometrie);
  return w;
}

template <class W>
W* Erzeuge(QWidget* eltern, const char* name, int links, int oben, int breite, int hoehe) {
  return Erzeuge<W>(eltern, name, QRect(links, oben, breite, hoehe));
}
