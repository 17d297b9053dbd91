#pragma once
#include <QDialog>

#include "kern/club/Vereinsangaben.h"
#include "kern/data/Saetze.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Wettkampfordner;

// The entering club: reads and writes record 1 of the club file. Created once at
// program start, scaled once, relabelled on every language choice.
class TmeldenderVerein : public QDialog {
  Q_OBJECT
 public:
  explicit TmeldenderVerein(const Wettkampfordner& ordner, QWidget* parent = nullptr);

  void Scalieren();
  void SetzeSprache();
  // Fills the fields from the club file, then shows the dialog modally.
  // A damaged club file raises its DateiFehler before anything is shown.
  int exec() override;
  // Cancel, Escape and the close box: nothing is saved.
  void reject() override;

  void FormActivate();
  void SetzeSchalterOK();
  // The checks on leaving a field; false puts the focus back into it.
  bool TelefonExit();
  bool FaxExit();
  bool eMailExit();
  // Shows the error and answers true when the number is not international.
  bool TelefonInternational(const QString& text);
  void VerbandChange();
  void SchalterVerbandClick();
  void SetzeFINAKuerzel(const QString& code);
  void SchalterOKClick();
  void SchalterHilfeClick();
  // While no club is stored: the club's data from an earlier competition folder.
  void SchalterUebernehmenClick();

 private:
  QGroupBox* GruppeAngaben;
  QLabel *LabelVerein, *LabelVerband, *Label1, *LabelPartner, *LabelStrasse, *LabelPLZ, *LabelWohnort, *LabelLand,
      *LabelTelefon, *LabelFax, *LabeleMail;
  QLineEdit *Vereinsname, *EditID, *Partner, *Strasse, *PLZ, *Ort, *Telefon, *Fax, *eMail;
  QComboBox *Verband, *Land;
  QPushButton* SchalterVerband;
  QGroupBox* GruppeOK;
  QPushButton *SchalterOK, *SchalterAbbruch, *SchalterHilfe;
  QPushButton* SchalterUebernehmen;
  QListWidget *ListBoxD, *ListBoxE, *ListBoxF;

 protected:
  void showEvent(QShowEvent* e) override;  // centred over its parent
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  const Wettkampfordner& m_Wettkampfordner;
  QLineEdit* Textfeld(const char* name, int oben);
  void WaehleGespeichertenVerband(const QString& code);
  QString ZuSpeichernderVerband() const;
  Vereinsangaben::Eingaben Eingaben() const;
  void ZeigeVerein(const TVerein& verein);

  TVerein m_Gelesen;  // record 1 as read (reserved bytes, a code that OK keeps)
};
