#pragma once
#include <QDialog>
#include <QPrinter>
#include <QStringList>
#include <array>
#include <functional>

#include "kern/export/Erstellungslauf.h"
#include "kern/export/Pruefung.h"
#include "kern/output/Exportdaten.h"

class Blinklabel;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;
class Wettkampfordner;

// What the shipping dialog needs after a run.
struct Versandauftrag {
  QString Archiv;      // the archive to attach
  QString Empfaenger;  // the organiser's entry address
  QString Hinweis;     // "Bitte kontrollieren Sie den Ausdruck !" in the chosen language
};

// The last step of the club's work: summary, remarks, declarations, printer, and
// the creation run behind OK. Created once, scaled once, relabelled on every
// language choice.
class TTransferDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TTransferDialog(const Wettkampfordner& ordner, QWidget* parent = nullptr);

  void Scalieren();
  void SetzeSprache();
  // Activates, then shows the dialog modally. After a failed activation the user
  // has been told why and the dialog is not shown (Rejected).
  int exec() override;
  // Shown without exec() the activation runs here too; a failed one keeps it hidden.
  void setVisible(bool sichtbar) override;

  // The printouts of the run, on the printer of the printer box (or as PDF files
  // where there is none); the shipping dialog, which the program sets: while it
  // is empty, no shipping dialog opens.
  Druckfunktion DruckeMeldebogen;
  Druckfunktion DruckeMeldeliste;
  std::function<void(const Versandauftrag&)> ZeigeVersand;
  // Whether the system has a printer (DruckerEingerichtet); replaced by tests.
  std::function<bool()> DruckerDa;

  // The printer of the printer box, on which the run and the preview print.
  QPrinter& Drucker() { return m_Drucker; }
  // The lines of the remarks memo, as the run writes them.
  QStringList Bemerkungszeilen() const;

 private:
  // Controls, named as their objectName.
  QGroupBox* GruppeAngaben;
  QTextEdit* MemoAngaben;
  QGroupBox* GruppeDrucker;
  QLabel* Druckername;
  QLabel* Label7;
  QLabel* Label6;
  QSpinBox* Kopien;
  QFrame* SchalterSetup;
  QLabel* ImageSetup;
  QLabel* LabelPruefung;
  QPushButton* SchalterBefunde;
  QPushButton* SchalterUebersicht;
  QGroupBox* GruppeBemerkungen;
  QPlainTextEdit* MemoBemerkungen;
  std::array<QCheckBox*, 5> CheckVersicherung;
  std::array<Blinklabel*, 7> Versicherung;
  QGroupBox* GruppeOK;
  QPushButton* SchalterOK;
  QPushButton* SchalterAbbruch;
  QPushButton* SchalterHilfe;
  QPushButton* SchalterVorschau;
  QLabel* LabelListen;
  QComboBox* ComboListen;  // the federation's lists to send; item data: Listen bits

 public slots:
  // Loads the remarks, counts the entries and fees and resets the declarations;
  // false after telling every error it met.
  bool FormActivate();
  void MemoBemerkungenChange();
  void CheckVersicherung1Click();
  void SchalterSetupClick();
  void SchalterHilfeClick();
  // Shows the form and the list as the run would print them, before anything is made.
  void SchalterVorschauClick();
  void SchalterOKClick();
  void SchalterBefundeClick();
  void SchalterUebersichtClick();
  // Keeps the choice for the folder and checks again for it.
  void ComboListenChange();

 protected:
  void showEvent(QShowEvent* e) override;  // centred over its parent
  bool eventFilter(QObject* objekt, QEvent* e) override;

 private:
  const Wettkampfordner& m_Wettkampfordner;
  Wettkampfmodell m_Modell;  // the competition, read each time the dialog opens
  void ZeigeZusammenfassung();
  void ZeigePruefung();
  void ZeigeListenwahl(int gewaehlt);  // Listen bits
  bool ListenangabenDa();
  bool HinweiseAngenommen();
  void ZeigeDrucker();
  void ZeigeDruckername();
  QStringList AngezeigteVersicherungen() const;
  void SetzeSetupGedrueckt(bool gedrueckt);

  QPrinter m_Drucker{QPrinter::HighResolution};
  QStringList m_Zusammenfassung;
  Meldegelder m_Gelder;
  QList<Befund> m_Befunde;
  bool m_Begrenzen = false;
  bool m_Skaliert = false;
  bool m_Aktiviert = false;  // exec() has run the activation for this showing
};
