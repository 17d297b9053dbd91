#pragma once

class QKeyEvent;
class QWidget;

// For dialogs without a default button (Return in a field must not save, delete or
// close): Return or Enter presses the button that has the focus, and only that one.
// True when the key was taken.
bool DrueckeFokussiertenKnopf(QWidget* dialog, const QKeyEvent* taste);

class QAbstractButton;
class QString;

// F1 anywhere in `fenster` presses its help button, so the keyboard reaches the
// same topic as the mouse.
void HilfeAufF1(QWidget* fenster, QAbstractButton* hilfeknopf);
// The same for a window without a help button: F1 anywhere in it, even while it shows
// no control, opens its help topic `thema`.
void HilfeAufF1(QWidget* fenster, const QString& thema);
