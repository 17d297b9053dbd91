#pragma once
#include <QDialog>

#include "kern/officials/Kampfrichterdatei.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TTabListBox;
class Wettkampfordner;

// The officials of the entering club: name, group and the sections each can serve
// in, kept in Kari.Dat. Created anew for each use: Scalieren(), exec(), delete.
// Every change is written to the file at once; the dialog returns nothing else.
class TKampfrichterDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TKampfrichterDlg(const Wettkampfordner& ordner, QWidget* parent = nullptr);

  // Scales the window from its design size (once), then sets the texts and the list.
  void Scalieren();
  void SetzeSprache();
  void SetzeComboKampfrichter();

  // Builds the section list; runs on the first showing of the window.
  void FormActivate();
  void ComboKampfrichterChange();
  void SetzeKampfrichterAngaben();
  void AngabenChanged();
  // Asks, checks and writes. False when saving failed and the caller must stay
  // on the official; true when the record was written or the user declined.
  bool AngabenSpeichern();
  void SchalterLoeschenClick();
  void ZeigeZahlEinsaetze();
  // Saves pending changes; false keeps the window open.
  bool FormClose();
  void HelpBtnClick();
  // Names and groups of an earlier competition's officials, without sections.
  void SchalterUebernehmenClick();

 private:
  QGroupBox* GruppeKampfrichter;
  QComboBox* ComboKampfrichter;
  QGroupBox* GruppeAngaben;
  QLabel* Label1;
  QLineEdit* EditName;
  QLabel* Label2;
  QComboBox* ComboGruppe;
  QLabel* Label3;
  TTabListBox* Einsaetze;
  QLabel* AbschnittLabel;
  QPushButton* SchalterLoeschen;
  QFrame* PanelHinweis;
  QLabel* MemoHinweis;
  QGroupBox* GruppeOK;
  QPushButton* SchalterOK;
  QPushButton* HelpBtn;
  QPushButton* SchalterUebernehmen;

 public slots:
  // Every way of closing (the close button, Escape, the window manager) ends here.
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objekt, QEvent* e) override;

 private:
  const Wettkampfordner& m_Wettkampfordner;
  Kampfrichterdatei Datei() const;

  qint64 m_SatzNr = 0;       // the official in the fields; 0 for a new one
  bool m_Geaendert = false;  // name, group or sections edited since loading
  int m_LetzteWahl = -1;     // the combo entry to return to when a save fails
  bool m_Skaliert = false;
  bool m_Aktiviert = false;
};
