/*
 * Fits the 640 x 480 design to a screen by one factor, kept as a fraction in Programm and applied
 * with truncation.
 */
#include "common/Skalierung.h"

#include <QWidget>

#include "common/Programmzustand.h"

// For 1920 x 1080, 691200 < 921600 picks 1080 / 480, so a design length of 100 becomes 225.
void BerechneSkalierung(int breite, int hoehe, int& zaehler, int& nenner) {
  // h / 480 >= w / 640, compared without rounding
  if (qint64(hoehe) * 640 >= qint64(breite) * 480) {
    zaehler = breite;
    nenner = 640;
  } else {
    zaehler = hoehe;
    nenner = 480;
  }
}

int Skaliere(int wert) {
  return static_cast<int>(qint64(wert) * Programm::SkalierZaehler / Programm::SkalierNenner);
}

QRect Skaliere(const QRect& d) { return {Skaliere(d.x()), Skaliere(d.y()), Skaliere(d.width()), Skaliere(d.height())}; }

void SkaliereFormular(QWidget* fenster) {
  for (QWidget* kind : fenster->findChildren<QWidget*>()) {
    // findChildren descends through all levels and also returns child windows, which keep their
    // own geometry.
    if (kind->isWindow()) continue;
    kind->setGeometry(Skaliere(kind->geometry()));
    // Only fonts set on the child itself are scaled here; inherited ones follow the window's font
    // below.
    if (kind->testAttribute(Qt::WA_SetFont)) {
      QFont f = kind->font();
      if (f.pointSize() > 0) f.setPointSize(Skaliere(f.pointSize()));
      else if (f.pixelSize() > 0) f.setPixelSize(Skaliere(f.pixelSize()));
      kind->setFont(f);
    }
  }
  fenster->setGeometry(Skaliere(fenster->geometry()));
  QFont f = fenster->font();
  if (f.pointSize() > 0) f.setPointSize(Skaliere(f.pointSize()));
  fenster->setFont(f);
}
