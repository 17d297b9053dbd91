#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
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

  QPlainTextEdit* EditHersteller;
  QLineEdit *EditTelefon, *EditMobil, *EditFax, *EditEMail, *EditInternet;
  QPlainTextEdit* EditDanksagungen;
  QLineEdit *EditWebadresse, *EditSmtpServer, *EditSmtpLogin;
  QCheckBox* CheckOhneTls;

  void accept() override;  // saves

 protected:
  void showEvent(QShowEvent* e) override;
};
