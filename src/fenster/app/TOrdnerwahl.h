#pragma once
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// Offered at start when the folder fails the check (a launcher starts the program
// in the home folder): the competitions used last, and a search for any other
// folder, and a new competition made from the federation's meet definition. Only a
// folder that passes the check is taken; a refused one gets the check's message and
// the chooser stays open.
class TOrdnerwahl : public QDialog {
  Q_OBJECT

 public:
  // `ordner`: where the search starts; `sprache`: 'D', 'E' or 'F'.
  TOrdnerwahl(const QString& ordner, char sprache, QWidget* eltern = nullptr);

  // Shows the chooser in the desktop's language; the folder chosen, or empty
  // after Cancel.
  static QString Waehle(const QString& ordner, QWidget* eltern);
  QString Ordner() const { return m_Ordner; }

 private:
  QLabel* LabelHinweis;
  QLabel* LabelZuletzt;
  QListWidget* ListeZuletzt;
  QPushButton* SchalterSuchen;
  QPushButton* SchalterAusschreibung;
  QPushButton* SchalterOK;
  QPushButton* SchalterAbbruch;

 private:
  void SchalterOKClick();
  void SchalterSuchenClick();
  void SchalterAusschreibungClick();
  void Uebernimm(const QString& ordner);

  QString m_Ordner;
  char m_Sprache;
};
