#pragma once
#include <QDialog>

class QPrinter;
class QPushButton;
class QTextBrowser;

// A report to read before sending (the check's findings, the entries by event):
// shown as a page, printable and savable as PDF. Created for one use.
class TBerichtDialog : public QDialog {
  Q_OBJECT
 public:
  TBerichtDialog(const QString& titel, const QString& html, char sprache, QWidget* parent = nullptr);

  // Writes the page as PDF to `pfad`; false when the file cannot be written.
  bool SpeichereAlsPdf(const QString& pfad);

 private:
  QTextBrowser* Bericht;
  QPushButton* SchalterDrucken;
  QPushButton* SchalterPdf;
  QPushButton* SchalterSchliessen;

 public slots:
  void SchalterDruckenClick();
  void SchalterPdfClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool Drucke(QPrinter& drucker);
  void Fehler(const QString& ziel);

  char m_Sprache;
};
