#pragma once
#include <QDialog>
#include <QList>
#include <QString>
#include <array>

#include "data/Saetze.h"
#include "entries/Wettkampfeignung.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStringListModel;

// The entry dialog: one swimmer (individual mode) or relay team (relay mode) at a
// time with up to 20 entries, kept in EMeldung.Dat or SMeldung.Dat. The main screen
// creates it anew for each use, sets Einzelmodus, calls Scalieren() and exec().
class TMeldeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TMeldeDialog(QWidget* parent = nullptr);

  // How a save attempt ended, as the chooser, OK and closing use it.
  enum class Speicherergebnis { NichtsZuSpeichern, Gespeichert, NichtGespeichert, Abgebrochen };

  void Scalieren();
  void SetzeSprache();
  // Runs once, when the dialog is first shown.
  void FormActivate();
  void LeereBildschirm();
  void FuelleComboAktiver();
  void ComboAktiverChange(int index);
  void ZeigeScrollBox();
  void SetzeScrollBox();
  // False when the year was refused (the focus is back in the field).
  bool JahrgangExit();
  void NamenzusatzExit();
  void SchalterHilfeClick();
  // OK: save the record on screen, then start over with nothing chosen.
  void SchalterOKClick();
  void NeuBeginnen();

  // Which events fit, for the slot lists.
  void SetzeMoeglicheWkNummern();
  void MarkiereMeldeWKs();
  void MarkiereMeldeWK(int slot);
  void PruefeDoppelteMeldung();
  void ErlaubeMeldezahl(int anzahl);
  // WkIndex of a slot list text; leaves the event in Wettkampfpuffer.
  int SucheWkNrNum(const QString& text);

  // Slot k (1..20): memo and time field from the working record. The event's
  // description lines of the memo are still to come.
  void SetzeMeldeangaben(int slot);
  // Builds the working record from the controls and saves it. Until the write
  // path is built there is never anything to save. (Virtual for the tests of
  // the chooser switch.)
  virtual Speicherergebnis SpeichereAktiven();
  // Saves the record on screen; false keeps the dialog open.
  bool FormClose();

  bool Einzelmodus = true;
  // -1 nothing chosen, 0 a new swimmer or team, n >= 1 record n on screen.
  int AktiverSatz = -1;
  TEinzelmeldung Einzelsatz;   // working record, individual mode
  TStaffelmeldung Staffelsatz;  // working record, relay mode
  TWettkampf Wettkampfpuffer;   // the event last found by SucheWkNrNum
  // The message texts of the language (set by SetzeSprache).
  QString TextJahrgang, TextMeldungGeloescht, TextLoeschfrage, TextSpeicherfrage, TextGleicherName;

  QGroupBox* GruppeAktiver;
  QLabel* LabelNamenwahl;
  QComboBox* ComboAktiver;
  QFrame* Bevel1;
  QLabel *Familientext, *StaffelNummerText, *VornameText, *AltersklasseText, *NamenzusatzText;
  QLabel *JahrgangText, *GeschlechtText, *WkPassText;
  QLineEdit* Familienname;
  QSpinBox* StaffelNummer;
  QLineEdit* Vorname;
  QComboBox* Altersklasse;
  QLineEdit* Namenzusatz;
  QLineEdit* Jahrgang;
  QComboBox* Geschlecht;
  QLineEdit* WkPass;
  QLabel *LabelWk, *LabelMeldezeit;
  QScrollArea* ScrollBox1;
  QFrame* Bevel00;
  // Slot k is element k - 1; the widgets are named Label01, ComboWk01, ... Bevel20.
  std::array<QLabel*, 20> Label;
  std::array<QComboBox*, 20> ComboWk;
  std::array<QLineEdit*, 20> MaskEdit;
  std::array<QPlainTextEdit*, 20> Memo;
  std::array<QFrame*, 20> Bevel;
  QFrame* Hinweis;
  QPlainTextEdit* Hinweis1;
  QPushButton *SchalterOK, *SchalterLoeschen, *SchalterHilfe, *SchalterEnde;

 public slots:
  // The End button, Escape while Delete is hidden, and the window manager end here.
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  Meldender Person() const;
  TMeldungen& Meldungen();
  void ZeigePersonenfelder();
  void LadeSatz(qint64 position);
  bool PersonVollstaendig() const;
  int ZeileVon(qint64 position) const;
  bool SlotSichtbar(int slot) const;
  void Melde(const QString& text, char art = 'E');
  // The check of a person field being left; false when it had something to say.
  bool FeldVerlassen(QObject* feld);
  bool MausVerlaesstFeld(const QPoint& position);

  QStringListModel* m_Wkliste;         // the item list all 20 slot lists share
  QList<TWettkampf> m_Wettkaempfe;     // WkTitel.Dat as read at the last rebuild
  int m_Meldezahl = 0;                 // slot limit, 0 = all 20
  int m_Meldungen = 0;                 // messages shown so far
  QObject* m_MausGeprueft = nullptr;   // the field a mouse press has just checked
  bool m_Skaliert = false;
  bool m_Aktiviert = false;
};
