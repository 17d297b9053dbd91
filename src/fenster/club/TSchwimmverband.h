#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a three-letter FINA nation code. It has no close box and closes only
// once three letters are typed, so the caller always gets a complete code.
class TSchwimmverband : public QDialog {
  Q_OBJECT
 public:
  explicit TSchwimmverband(QWidget* parent = nullptr);

  // Scales from the design size and sets the prompt from the language.
  void Scalieren();
  // The code typed, in capitals (at most 3 letters).
  QString Kuerzel() const;

  void done(int ergebnis) override;

 private:
  QFrame* Panel1;
  QLabel* Label1;
  QLineEdit* EditFina;
  QPushButton* SchalterOK;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void FormActivate();
  bool FormClose() const;
};
