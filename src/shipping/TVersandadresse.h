#pragma once
#include <QDialog>
#include <functional>

#include "shipping/Statuslog.h"

class Blinklabel;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct Versandangaben;

// The shipping dialog: asks the user to check the printout, waits, and offers to
// send the archive now or later; "now" sends it to the organiser and a copy to the
// club, with every step in the status log. Created once, scaled once, relabelled
// on every language choice.
class TVersandadresse : public QDialog {
  Q_OBJECT
 public:
  explicit TVersandadresse(QWidget* eltern = nullptr);

  void Scalieren();
  void SetzeSprache();
  // The hand-over from the creation run: the organiser's address, the archive,
  // the reminder text; shows the dialog modally with its wait notice.
  void Zeige(const QString& empfaenger, const QString& archiv, const QString& hinweis);

  // Opens the installation settings (server, security, login); set by the program.
  std::function<void()> ZeigeEinstellungen;
  // Asks for the SMTP password; an empty result cancels the sending. Replaced by tests.
  std::function<QString(const QString& login, const QString& server)> FragePasswort;

  bool Erstaktivierung = false;
  int AnzahlFehler = 0;
  int AnzahlGesendet = 0;
  QString Empfaenger;  // the receiver of the e-mail being sent, never cut

  QLabel* Label2;
  Blinklabel* Warten1;
  QFrame* Panel1;
  QLabel* Label1;
  QPushButton* eMailJetzt;
  QPushButton* eMailSpaeter;
  QPushButton* SchalterOptionen;
  QPlainTextEdit* eStatus;
  QPushButton* SchalterEnde;
  // hidden fields
  QPlainTextEdit* eMail;
  QLineEdit *eHost, *eUser, *ePass, *eFromName, *eFromMail, *eSubj, *eAttach;
  QPlainTextEdit* eMessage;

  const Statuslog& Log() const { return m_Log; }

 public slots:
  void FormActivate();
  void eMailJetztClick();
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void SendeEmail();
  void ZeigeStatus();
  bool Schliessbar() const;
  Versandangaben Angaben() const;

  Statuslog m_Log;
  int m_Sicherheit = 0;
  bool m_PasswortAbgelehnt = false;
  bool m_Skaliert = false;
};

// Milliseconds of the wait notice: 20000, or QEL_VERSAND_WARTEN_MS for tests.
int VersandWartezeit();
