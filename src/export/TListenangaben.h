#pragma once
#include <QDialog>
#include <QList>

#include "output/Listenangaben.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks once per competition what a club entry list of format 7 or 8 needs and the
// organiser's files do not hold: pool length, timing, each section's start time and
// whether the fees may be collected by direct debit. Shows the stored answers, or
// guesses, and stores them beside the competition on OK.
class TListenangaben : public QDialog {
  Q_OBJECT
 public:
  TListenangaben(const QString& ordner, const QList<Listenabschnitt>& abschnitte, bool mitLastschrift,
                 QWidget* parent = nullptr);

  // Controls, named as their objectName.
  QLabel* LabelHinweis;
  QLabel* LabelBahnlaenge;
  QComboBox* ComboBahnlaenge;
  QLabel* LabelZeitmessung;
  QComboBox* ComboZeitmessung;
  QList<QLabel*> LabelAbschnitt;
  QList<QLineEdit*> EditAbschnitt;  // "HH:MM" per section, in the order of `abschnitte`
  QCheckBox* CheckLastschrift;
  QPushButton* SchalterOK;
  QPushButton* SchalterAbbruch;

 public slots:
  void AngabenChanged();  // OK only while every start time is a time of day
  void SchalterOKClick();

 private:
  QString m_Ordner;
  QList<Listenabschnitt> m_Abschnitte;
  bool m_MitLastschrift;  // only format 8 has it
};
