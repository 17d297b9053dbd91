/*
 * Fits windows laid out for 640 x 480 to the screen by one integer fraction held in two globals.
 * BerechneSkalierung picks the fraction, Skaliere applies it, and SkaliereFormular runs it over a
 * window and its children; at the initial 1 / 1 sizes stay as designed.
 */
#include "fenster/common/Skalierung.h"

#include <QWidget>

namespace Programm {
int SkalierZaehler = 1;
int SkalierNenner = 1;
}  // namespace Programm

namespace {

QFont SkalierteSchrift(QFont f) {
  if (f.pointSize() > 0)
    f.setPointSize(Skaliere(f.pointSize()));
  else if (f.pixelSize() > 0)
    f.setPixelSize(Skaliere(f.pixelSize()));
  return f;
}

}  // namespace

void BerechneSkalierung(int breite, int hoehe, int& zaehler, int& nenner) {
  // h / 480 >= w / 640, compared without rounding
  if (qint64(hoehe) * 640 >= qint64(breite) * 480) {
    zaehler = breite;
    nenner = 640;
  } else {
    // 1920 x 1080 lands here: 1080 * 640 = 691200 is below 1920 * 480 = 921600, giving 1080 / 480.
    zaehler = hoehe;
    nenner = 480;
  }
}

int Skaliere(int wert) { return static_cast<int>(qint64(wert) * Programm::SkalierZaehler / Programm::SkalierNenner); }

QRect Skaliere(const QRect& d) { return {Skaliere(d.x()), Skaliere(d.y()), Skaliere(d.width()), Skaliere(d.height())}; }

void SkaliereFormular(QWidget* fenster) {
  if (fenster->isWindow())
    fenster->setWindowFlags((fenster->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                            ~(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
  for (QWidget* kind : fenster->findChildren<QWidget*>()) {
    if (kind->isWindow()) continue;
    kind->setGeometry(Skaliere(kind->geometry()));
    if (kind->testAttribute(Qt::WA_SetFont)) kind->setFont(SkalierteSchrift(kind->font()));
  }
  // Read before the limits are lifted; left in place, they would clamp setGeometry to the design
  // size.
  const bool fest = fenster->minimumSize() == fenster->maximumSize();
  fenster->setMinimumSize(0, 0);
  fenster->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  fenster->setGeometry(Skaliere(fenster->geometry()));
  if (fest) fenster->setFixedSize(fenster->size());
  fenster->setFont(SkalierteSchrift(fenster->font()));
}
