#pragma once
#include <QRect>

class QWidget;

// Windows are designed for 640 x 480 and scaled once by SkalierZaehler / SkalierNenner.

// The factor for a screen of w x h pixels: (w, 640) or (h, 480), whichever is smaller.
void BerechneSkalierung(int breite, int hoehe, int& zaehler, int& nenner);
// trunc(wert * SkalierZaehler / SkalierNenner)
int Skaliere(int wert);
QRect Skaliere(const QRect& design);

// Scales a window built at its design geometry: every child's position and size,
// the window's own rectangle and its font size, each truncated. Run once per window.
void SkaliereFormular(QWidget* fenster);
