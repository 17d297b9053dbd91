#pragma once
#include <QRect>

class QWidget;

namespace Programm {
extern int SkalierZaehler;  // set once at start from the screen size
extern int SkalierNenner;
}  // namespace Programm

// Windows are designed for 640 x 480 and scaled once by SkalierZaehler / SkalierNenner.

// The factor for a screen of w x h pixels: (w, 640) or (h, 480), whichever is smaller.
void BerechneSkalierung(int breite, int hoehe, int& zaehler, int& nenner);
// trunc(wert * SkalierZaehler / SkalierNenner)
int Skaliere(int wert);
QRect Skaliere(const QRect& design);

// Scales a window built at its design geometry: removes the caption bar's system
// menu and close box, scales every child's position and size and every font set on
// a child, then the window's own rectangle and font size, each truncated. A window
// of fixed size keeps a fixed (scaled) size. Run once per window.
void SkaliereFormular(QWidget* fenster);
