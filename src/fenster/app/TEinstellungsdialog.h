#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;
class QPlainTextEdit;

// Edits the installation's settings: the about box's maker's block and thanks,
// the web address of the entry file's header, the SMTP server and login. The
// SMTP password is not among them: it is asked for when sending.
class TEinstellungsdialog : public QDialog {
  Q_OBJECT

 public:
  explicit TEinstellungsdialog(QWidget* eltern = nullptr);
  // Scales it from its design size, once, like every dialog.
  void Scalieren();

  void accept() override;  // saves

 private:
  QPlainTextEdit* EditHersteller;
  QLineEdit *EditTelefon, *EditMobil, *EditFax, *EditEMail, *EditInternet;
  QPlainTextEdit* EditDanksagungen;
  QLineEdit *EditWebadresse, *EditSmtpServer, *EditSmtpLogin;
  QComboBox* ComboSicherheit;  // STARTTLS, TLS, plain SMTP
  QSpinBox* EditSmtpPort;      // follows the security's default until changed

 protected:
  void showEvent(QShowEvent* e) override;
};
