#pragma once

class QKeyEvent;
class QWidget;

// For dialogs without a default button (Return in a field must not save, delete or
// close): Return or Enter presses the button that has the focus, and only that one.
// True when the key was taken.
bool DrueckeFokussiertenKnopf(QWidget* dialog, const QKeyEvent* taste);
