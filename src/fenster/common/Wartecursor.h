#pragma once
#include <QGuiApplication>

// The wait cursor over every window of the program while it lives, or until Ende():
// whatever way a step leaves, the cursor comes back. End it before a message is shown.
class Wartecursor {
 public:
  Wartecursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Wartecursor() { Ende(); }
  Wartecursor(const Wartecursor&) = delete;
  Wartecursor& operator=(const Wartecursor&) = delete;

  void Ende() {
    if (m_Aktiv) QGuiApplication::restoreOverrideCursor();
    m_Aktiv = false;
  }

 private:
  bool m_Aktiv = true;
};
