#pragma once
#include <QDialog>
#include <QUrl>
#include <functional>
#include <optional>

#include "versand/Dumpsperre.h"
#include "versand/Geheimnis.h"

class Blinklabel;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Versandfaden;
class Wettkampfordner;
struct Versandangaben;

// The shipping dialog: asks the user to check the printout, waits, and offers to
// send the archive now or later; "now" sends it to the organiser and a copy to the
// club beside the window, with every step in the status log, and can be cancelled;
// a failed run says why in one sentence and can be sent again. Created once,
// scaled once, relabelled on every language choice.
class TVersandadresse : public QDialog {
  Q_OBJECT
 public:
  explicit TVersandadresse(const Wettkampfordner& ordner, QWidget* eltern = nullptr);
  ~TVersandadresse() override;

  void Scalieren();
  void SetzeSprache();
  // The hand-over from the creation run: the organiser's address, the archive,
  // the reminder text; shows the dialog modally with its wait notice.
  void Zeige(const QString& empfaenger, const QString& archiv, const QString& hinweis);

  // Opens the installation settings (server, security, login); set by the program.
  std::function<void()> ZeigeEinstellungen;
  // Asks for the SMTP password; an empty result cancels the sending. Replaced by tests.
  std::function<Geheimnis(const QString& login, const QString& server)> FragePasswort;
  // Opens a folder with the desktop's file manager. Replaced by tests.
  std::function<void(const QUrl& ordner)> OeffneOrdner;
  // A file of CA certificates trusted besides the system's; empty in the program. Set by tests.
  QString Zertifikate;

  bool Erstaktivierung = false;
  int AnzahlFehler = 0;
  int AnzahlGesendet = 0;
  QString Empfaenger;  // the receiver of the e-mail being sent, never cut

  // Whether the SMTP password is held for the next sending.
  bool PasswortGehalten() const { return !m_Passwort.isEmpty(); }
  bool SendetGerade() const;

 private:
  QLabel* Label2;
  Blinklabel* Warten1;
  QFrame* Panel1;
  QLabel* Label1;
  QPushButton* eMailJetzt;
  QPushButton* eMailSpaeter;
  QPushButton* SchalterOptionen;
  QPlainTextEdit* eStatus;
  QLabel* LabelErgebnis;  // what failed and what to do
  QLabel* LabelArchiv;    // where the archive is
  QPushButton* SchalterOrdner;
  QPushButton* SchalterAbbruch;
  QPushButton* SchalterErneut;
  QPushButton* SchalterEnde;
  // hidden fields
  QPlainTextEdit* eMail;
  QLineEdit *eHost, *eUser, *ePass, *eFromName, *eFromMail, *eSubj, *eAttach;
  QPlainTextEdit* eMessage;

 public slots:
  void FormActivate();
  void eMailJetztClick();
  void eMailSpaeterClick();
  void SchalterAbbruchClick();
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  const Wettkampfordner& m_Wettkampfordner;
  void ZeigeStatus(const QStringList& zeilen);
  void ZeigeNur(std::initializer_list<QWidget*> sichtbar);
  void ZeigeArchiv();
  void SendenBeendet();
  bool FrageAbbruch();
  void VergissPasswort();
  Versandangaben Angaben() const;

  Versandfaden* m_Faden;
  Geheimnis m_Passwort;
  std::optional<Dumpsperre> m_Dumpsperre;  // while the password is held
  int m_Sicherheit = 0;
  bool m_SchliessenNachAbbruch = false;
  bool m_Skaliert = false;
};

// Milliseconds of the wait notice: 20000, or QEL_VERSAND_WARTEN_MS for tests.
int VersandWartezeit();
