#pragma once
#include <QString>
#include <QWidget>

// A control of a dialog built at its design place: its name (the objectName) and
// its rectangle in the 640 x 480 design, scaled later with the whole window.
template <class W>
W* Erzeuge(QWidget* eltern, const char* name, int links, int oben, int breite, int hoehe) {
  W* w = new W(eltern);
  w->setObjectName(QLatin1String(name));
  w->setGeometry(links, oben, breite, hoehe);
  return w;
}
