/*
 * Shows the installation's settings in a form and writes them back when OK is pressed. The
 * constructor fills the fields from Einstellungen, accept stores them, and Cancel leaves through
 * reject without storing. Server and port are two fields here but one setting: ZerlegeServer
 * splits the stored text for display and ServerText joins it again on saving.
 */
#include "fenster/app/TEinstellungsdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "kern/common/Einstellungen.h"
#include "fenster/common/Fensterlage.h"
#include "fenster/common/Knopfwoerter.h"
#include "fenster/common/Skalierung.h"
#include "kern/common/Sprache.h"
#include "fenster/common/Zeichenpruefer.h"
#include "versand/Smtpserver.h"

namespace {

constexpr int MemoHoehe = 80;  // the two memos at design size

// Creates the field without a parent; setLayout at the end of the constructor gives it to the
// dialog, which then owns it.
template <class T>
T* Feld(const char* name) {
  auto* f = new T;
  f->setObjectName(QLatin1String(name));
  return f;
}

// Drops blank lines at the end but keeps those in between: "A", "", "B", "", "" becomes "A", "",
// "B". An empty memo gives an empty list, not a list with one empty line.
QStringList Zeilen(const QPlainTextEdit* e) {
  QStringList z = e->toPlainText().split(QLatin1Char('\n'));
  while (!z.isEmpty() && z.last().trimmed().isEmpty()) z.removeLast();
  return z;
}

}  // namespace

TEinstellungsdialog::TEinstellungsdialog(QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("Einstellungsdialog"));
  // named as the button that opens it
  setWindowTitle(NachSprache("Optionen", "Options", "Options"));
  setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
  EditHersteller = Feld<QPlainTextEdit>("EditHersteller");
  EditHersteller->setPlainText(Einstellungen::Hersteller().join(QLatin1Char('\n')));
  EditHersteller->setFixedHeight(MemoHoehe);
  EditTelefon = Feld<QLineEdit>("EditTelefon");
  EditTelefon->setText(Einstellungen::HerstellerTelefon());
  EditMobil = Feld<QLineEdit>("EditMobil");
  EditMobil->setText(Einstellungen::HerstellerMobil());
  EditFax = Feld<QLineEdit>("EditFax");
  EditFax->setText(Einstellungen::HerstellerFax());
  EditEMail = Feld<QLineEdit>("EditEMail");
  EditEMail->setText(Einstellungen::HerstellerEMail());
  EditInternet = Feld<QLineEdit>("EditInternet");
  EditInternet->setText(Einstellungen::HerstellerInternet());
  EditDanksagungen = Feld<QPlainTextEdit>("EditDanksagungen");
  EditDanksagungen->setPlainText(Einstellungen::Danksagungen().join(QLatin1Char('\n')));
  EditDanksagungen->setFixedHeight(MemoHoehe);
  EditWebadresse = Feld<QLineEdit>("EditWebadresse");
  // it goes into the entry file, which holds Windows-1252 only
  PruefeZeichen(EditWebadresse);
  EditWebadresse->setText(Einstellungen::Webadresse());
  const int sicherheit = Einstellungen::SmtpSicherheit();
  const Smtpserver server = ZerlegeServer(Einstellungen::SmtpServer(), sicherheit);
  EditSmtpServer = Feld<QLineEdit>("EditSmtpServer");
  // A stored server text that cannot be split is shown as it stands, with the default port of the
  // chosen security beside it, so the user can correct it.
  EditSmtpServer->setText(server.Gueltig() ? server.Host : Einstellungen::SmtpServer());
  EditSmtpServer->setPlaceholderText(QStringLiteral("smtp.example.org"));
  EditSmtpLogin = Feld<QLineEdit>("EditSmtpLogin");
  EditSmtpLogin->setText(Einstellungen::SmtpLogin());
  ComboSicherheit = Feld<QComboBox>("ComboSicherheit");
  // The setting is stored as the row number: 0 for STARTTLS, 1 for TLS, 2 for no encryption.
  // Reordering these items would change the meaning of settings already saved.
  ComboSicherheit->addItems({QStringLiteral("STARTTLS"), QStringLiteral("TLS"),
                             NachSprache("ohne Verschlüsselung (nur ein Server auf diesem Rechner)",
                                         "no encryption (only a server on this computer)",
                                         "sans chiffrement (seulement un serveur sur cet ordinateur)")});
  ComboSicherheit->setCurrentIndex(sicherheit);
  EditSmtpPort = Feld<QSpinBox>("EditSmtpPort");
  EditSmtpPort->setRange(1, 65535);
  EditSmtpPort->setValue(server.Gueltig() ? server.Port : Standardport(sicherheit));
  // The lambda keeps the previous row in its own copy, vorher. If the port still equals that row's
  // default, it moves to the new row's default; a different port stays. Connected after the first
  // setCurrentIndex and setValue, so filling the form does not trigger it.
  connect(ComboSicherheit, &QComboBox::currentIndexChanged, this, [this, vorher = sicherheit](int neu) mutable {
    if (EditSmtpPort->value() == Standardport(vorher)) EditSmtpPort->setValue(Standardport(neu));
    vorher = neu;
  });

  auto* form = new QFormLayout;
  form->addRow(NachSprache("Hersteller (Zeilen):", "Maker (lines):", "Fabricant (lignes) :"), EditHersteller);
  form->addRow(NachSprache("Telefon:", "Telephone:", "Téléphone :"), EditTelefon);
  form->addRow(NachSprache("Mobil:", "Mobile:", "Portable :"), EditMobil);
  form->addRow(QStringLiteral("Fax:"), EditFax);
  form->addRow(QStringLiteral("E-Mail:"), EditEMail);
  form->addRow(NachSprache("Internet:", "Internet:", "Internet :"), EditInternet);
  form->addRow(NachSprache("Dank (Zeilen):", "Thanks (lines):", "Merci (lignes) :"), EditDanksagungen);
  form->addRow(NachSprache("Webadresse der Meldedatei:", "Web address of the entry file:",
                           "Adresse web du fichier des inscriptions :"),
               EditWebadresse);
  form->addRow(NachSprache("SMTP-Server:", "SMTP server:", "Serveur SMTP :"), EditSmtpServer);
  form->addRow(NachSprache("SMTP-Anmeldename:", "SMTP login:", "Identifiant SMTP :"), EditSmtpLogin);
  form->addRow(NachSprache("Verschlüsselung:", "Encryption:", "Chiffrement :"), ComboSicherheit);
  form->addRow(QStringLiteral("Port:"), EditSmtpPort);

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  knoepfe->button(QDialogButtonBox::Cancel)->setText(Knopfwort::Abbruch.Text());
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(knoepfe);
  setLayout(form);
  resize(520, sizeHint().height());
}

void TEinstellungsdialog::Scalieren() {
  SkaliereFormular(this);
  // The height is taken from the design constant again, so it does not depend on what
  // SkaliereFormular did to the memos' present height.
  for (QPlainTextEdit* memo : {EditHersteller, EditDanksagungen}) memo->setFixedHeight(Skaliere(MemoHoehe));
  resize(width(), sizeHint().height());
}

void TEinstellungsdialog::showEvent(QShowEvent* e) {
  // Runs at each showing, so the dialog follows its parent if that has moved since.
  ZentriereUeberEltern(this);
  QDialog::showEvent(e);
}

// Single-line fields are trimmed before they are stored; the memos go through Zeilen. The base
// class's accept comes last, since it closes the dialog with the accepted result.
void TEinstellungsdialog::accept() {
  Einstellungen::SetzeHersteller(Zeilen(EditHersteller));
  Einstellungen::SetzeHerstellerTelefon(EditTelefon->text().trimmed());
  Einstellungen::SetzeHerstellerMobil(EditMobil->text().trimmed());
  Einstellungen::SetzeHerstellerFax(EditFax->text().trimmed());
  Einstellungen::SetzeHerstellerEMail(EditEMail->text().trimmed());
  Einstellungen::SetzeHerstellerInternet(EditInternet->text().trimmed());
  Einstellungen::SetzeDanksagungen(Zeilen(EditDanksagungen));
  Einstellungen::SetzeWebadresse(EditWebadresse->text().trimmed());
  const int sicherheit = ComboSicherheit->currentIndex();
  const QString host = EditSmtpServer->text().trimmed();
  // a port typed with the host ("host:2525") is kept as typed
  const bool mitPort = ZerlegeServer(host, sicherheit).Gueltig() && ZerlegeServer(host, sicherheit).Host != host;
  Einstellungen::SetzeSmtpServer(mitPort ? host : ServerText(host, EditSmtpPort->value(), sicherheit));
  Einstellungen::SetzeSmtpLogin(EditSmtpLogin->text().trimmed());
  Einstellungen::SetzeSmtpSicherheit(sicherheit);
  QDialog::accept();
}
