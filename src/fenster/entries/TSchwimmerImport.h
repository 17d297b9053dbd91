#pragma once
#include <QDialog>
#include <QList>
#include <QSet>

#include "kern/entries/Mitgliederliste.h"
#include "kern/entries/Schwimmerbestand.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class Wettkampfordner;

// Takes swimmers from an earlier competition folder or from the club's member list
// (CSV) into this competition's entry file, as new records without entries.
// Opened from the entry dialog in individual mode: Scalieren(), exec(), delete;
// after Accepted the entry file holds the ticked swimmers, sorted.
class TSchwimmerImport : public QDialog {
  Q_OBJECT
 public:
  explicit TSchwimmerImport(const Wettkampfordner& ordner, QWidget* parent = nullptr);
  // The entry dialog's "Übernehmen …": creates, scales and shows the dialog
  // modally over `eltern`; returns how many swimmers were added (0 on Cancel).
  static int Oeffne(const Wettkampfordner& ordner, QWidget* eltern);

  void Scalieren();
  void SetzeSprache();
  // The choosers; also callable with a path, as the choosers' answer.
  void SchalterOrdnerClick();
  void SchalterCsvClick();
  void LadeOrdner(const QString& ordner);
  void LadeCsv(const QString& datei);
  void FilterChange();
  void SetzeAlle(bool angehakt);
  void SpaltenChange();
  void SchalterOKClick();
  void SchalterHilfeClick();
  int Hinzugefuegt() const { return m_Hinzugefuegt; }

 private:
  QPushButton *SchalterOrdner, *SchalterCsv;
  QLabel *LabelQuelle, *LabelFilter, *LabelAnzahl, *LabelAbgelehnt;
  QLineEdit* EditFilter;
  QPushButton *SchalterAlle, *SchalterKeine;
  QListWidget* ListeSchwimmer;
  QGroupBox* GruppeSpalten;
  QLabel* LabelSpalte[Mitgliederliste::FeldAnzahl];
  QComboBox* ComboSpalte[Mitgliederliste::FeldAnzahl];
  QCheckBox* CheckKopfzeile;
  QPlainTextEdit* MemoAbgelehnt;
  QPushButton *SchalterOK, *SchalterAbbruch, *SchalterHilfe;

 protected:
  void showEvent(QShowEvent* e) override;  // centred over its parent

 private:
  const Wettkampfordner& m_Wettkampfordner;
  void ZeigeListe(QList<Schwimmerangaben> liste);
  void ZeigeAnzahl();
  void FuelleSpalten();
  QString Start() const;

  QList<Schwimmerangaben> m_Liste;  // as listed, in the chooser's order
  QSet<QString> m_Vorhanden;        // identities already in this competition
  Mitgliederliste::Tabelle m_Tabelle;
  bool m_Csv = false;
  int m_Hinzugefuegt = 0;
  bool m_Skaliert = false;
};
