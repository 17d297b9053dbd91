#pragma once
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

// Watches for the next modal dialog of type Dialog and runs `schritt` on it once.
// Polls, because the main screen lets pending events run before it opens one.
// A step whose check fails leaves no dialog open behind it.
template <class Dialog>
class Dialogwaechter {
 public:
  explicit Dialogwaechter(std::function<void(Dialog&)> schritt) : m_Schritt(std::move(schritt)) {
    QObject::connect(&m_Uhr, &QTimer::timeout, [this] {
      if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
        m_Uhr.stop();
        gesehen = true;
        m_Schritt(*d);
        // a check that failed inside the step returned before the step closed its
        // dialog: closed here, the test ends with its failure instead of waiting for ever
        if (QTest::currentTestFailed() && d->isVisible()) d->reject();
      }
    });
    m_Uhr.start(10);
  }
  bool gesehen = false;

 private:
  std::function<void(Dialog&)> m_Schritt;
  QTimer m_Uhr;
};
