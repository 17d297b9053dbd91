#pragma once
#include <QApplication>

// The program's application object. An error that escapes an event handler (the
// file layer's DateiFehler, or any other std::exception) ends that handler only:
// the user is told in plain words, and the program goes on with the next event.
class TAnwendung : public QApplication {
  Q_OBJECT

 public:
  TAnwendung(int& argc, char** argv);
  bool notify(QObject* empfaenger, QEvent* ereignis) override;
};
