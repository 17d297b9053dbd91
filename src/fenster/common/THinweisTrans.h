#pragma once
#include <QDialog>

#include "fenster/common/Hinweis.h"

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// The program's one message dialog, shown through ZeigeHinweis. Created once at
// start; Instanz() makes it on first use where no start-up has created it.
class THinweisTrans : public QDialog {
  Q_OBJECT

 public:
  explicit THinweisTrans(QWidget* eltern = nullptr);
  ~THinweisTrans() override;
  static THinweisTrans* Instanz();

  void Scalieren();
  // Lays out one message (text, buttons, default, kind, captions) without showing
  // it; Zeige() runs it modally. Tests inspect the prepared dialog.
  void Vorbereiten(const Hinweis& hinweis);
  int Zeige(const Hinweis& hinweis);

  // Button kind on Schalter1..3 (1-based), 0 when hidden.
  int Knopfart(int position) const { return m_Art[position - 1]; }

 private:
  QFrame* Panel1;
  QLabel *Hand, *Auskunft, *Fragezeichen, *Ausrufezeichen;
  QTextEdit* Textfeld;
  QFrame* Gruppe3;
  QPushButton *Schalter1, *Schalter2, *Schalter3;

 public slots:
  void reject() override;  // Escape answers No or Cancel, when offered

 protected:
  void showEvent(QShowEvent* e) override;
  // The blank of a name being typed on never answers: only Return, Escape, the arrows and the mouse do.
  bool eventFilter(QObject* objekt, QEvent* e) override;

 private:
  void FuelleText(const QString& text);
  void SchalterClick(int position);
  QPushButton* Schalter(int position) const;
  int m_Art[3] = {0, 0, 0};
};
