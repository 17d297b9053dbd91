#pragma once
#include <QDialog>
#include <QList>
#include <QStringList>

#include "kern/output/Listenangaben.h"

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
  // `grundlage`: the folder's stored facts and kept definition, as the model read them;
  // `klassen`: the team classes whose names tell no bounds.
  TListenangaben(const QString& ordner, const Listengrundlage& grundlage, const QList<Listenabschnitt>& abschnitte,
                 bool mitLastschrift, const QStringList& klassen = {}, QWidget* parent = nullptr);

 private:
  // Controls, named as their objectName.
  QLabel* LabelHinweis;
  QLabel* LabelBahnlaenge;
  QComboBox* ComboBahnlaenge;
  QLabel* LabelZeitmessung;
  QComboBox* ComboZeitmessung;
  QList<QLabel*> LabelAbschnitt;
  QList<QLineEdit*> EditAbschnitt;  // "HH:MM" per section, in the order of `abschnitte`
  QCheckBox* CheckLastschrift;
  // Per team class: JG or AK, the lower and the upper bound ("0" open).
  QList<QComboBox*> ComboKlasse;
  QList<QLineEdit*> EditKlasseVon, EditKlasseBis;
  QPushButton* SchalterOK;
  QPushButton* SchalterAbbruch;

 public slots:
  // OK only while every start time is a time of day and every class bound one of its kind;
  // else the first wrong field is named beside it
  void AngabenChanged();
  void SchalterOKClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QString Klassentext(qsizetype i) const;  // "JG;2008;2010" of class row i
  QString Fehlertext() const;              // the first field that holds OK back, and why; empty when none does
  QLabel* m_LabelFehler;
  QString m_Ordner;
  QList<Listenabschnitt> m_Abschnitte;
  QStringList m_Klassen;
  bool m_MitLastschrift;  // only format 8 has it
};
