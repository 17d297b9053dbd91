#pragma once
#include <QWidget>

class QLabel;
class QTextEdit;

// The splash screen of the start-up: borderless, on top, takes no input.
class TTitelbildschirm : public QWidget {
  Q_OBJECT

 public:
  explicit TTitelbildschirm(QWidget* eltern = nullptr);

 private:
  QLabel* Bild;
  QTextEdit* Memo1;
  QLabel* LabelVersion;
};
