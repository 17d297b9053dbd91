#pragma once
#include <QPixmap>

// The pictures of the main screen and the splash screen, drawn here.

// 'D' the German flag, 'E' the Union Jack, 'F' the tricolore.
QPixmap Fahne(char sprache);

enum class Knopfmotiv { Verein, Einzel, Staffel, Kari, Transfer, Info, Exit };
QPixmap Knopfbild(Knopfmotiv motiv);

// The splash screen's and the about box's picture.
QPixmap Titelbild();
