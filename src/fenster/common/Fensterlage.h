#pragma once

class QWidget;

// Places a dialog centred over its parent's window, or over the screen while it has
// no visible parent, and keeps it inside the screen's free area. Called as it is shown.
void ZentriereUeberEltern(QWidget* fenster);

// How much taller the window could be, frame included, on the screen ZentriereUeberEltern
// places it on; 0 when it fills that height already.
int FreieHoehe(const QWidget* fenster);
