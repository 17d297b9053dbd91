#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The info box: program and version, the maker's block and the thanks, both
// read from the installation's settings.
class TAboutBoxTrans : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBoxTrans(QWidget* eltern = nullptr);

  void Scalieren();
  void SetzeSprache();
  void LadeEinstellungen();

 private:
  QTabWidget* PageControl1;
  QWidget *TabSheet1, *TabSheet2;
  QFrame* Panel1;
  QLabel *Image1, *Productname, *Version;
  QLabel *Hersteller, *LabelTelefon, *Telefon, *LabelMobil, *Mobil, *LabelFax, *Fax, *EMail, *Internet;
  QLabel* Label10;
  QPlainTextEdit* Memo2;
  QPushButton *SchalterOK, *SchalterHilfe, *SchalterEinstellungen;

 protected:
  void showEvent(QShowEvent* e) override;  // FormActivate: every showing

 private:
  void SchalterHilfeClick();
  void SchalterEinstellungenClick();
};
