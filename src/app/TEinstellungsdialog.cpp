/*
 * Builds a form over the values held by Einstellungen and writes them back on OK. The constructor
 * creates the fields, fills them and lays them out at design size; Scalieren adapts the sizes,
 * showEvent places the window over its parent, and accept stores the fields. Cancel leads to
 * reject, which stores nothing. No other copy of the values is kept, so the widgets are the only
 * place where unsaved input lives.
 */
#include "app/TEinstellungsdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/Einstellungen.h"
#include "common/Fensterlage.h"
#include "common/Skalierung.h"
#include "common/Zeichenpruefer.h"
#include "data/Programmzustand.h"

namespace {

constexpr int MemoHoehe = 80;  // the two memos at design size

// Makes a widget with its object name but no parent; setLayout later hands it to the dialog, which
// then deletes it. A field that is never added to the form would have no owner.
template <class T>
T* Feld(const char* name) {
  auto* f = new T;
  f->setObjectName(QLatin1String(name));
  return f;
}

// Blank lines at the end are dropped, those between filled lines stay: "A", "", "B", " " becomes
// "A", "", "B". An empty memo gives an empty list, although split alone would return one empty
// entry.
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
  EditSmtpServer = Feld<QLineEdit>("EditSmtpServer");
  EditSmtpServer->setText(Einstellungen::SmtpServer());
  EditSmtpServer->setPlaceholderText(QStringLiteral("smtp.example.org:587"));
  EditSmtpLogin = Feld<QLineEdit>("EditSmtpLogin");
  EditSmtpLogin->setText(Einstellungen::SmtpLogin());
  CheckOhneTls = Feld<QCheckBox>("CheckOhneTls");
  CheckOhneTls->setChecked(Einstellungen::SmtpOhneTls());
  CheckOhneTls->setText(NachSprache("ohne Verschlüsselung senden (nur wenn der Server es verlangt)",
                                    "send without encryption (only where the server needs it)",
                                    "envoyer sans chiffrement (seulement si le serveur l'exige)"));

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
  form->addRow(QString(), CheckOhneTls);

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  knoepfe->button(QDialogButtonBox::Cancel)->setText(NachSprache("Abbruch", "Cancel", "Annuler"));
  // accept is virtual, so naming QDialog::accept here still runs this class's override, which
  // saves.
  connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(knoepfe);
  setLayout(form);
  resize(520, sizeHint().height());
}

// The memos' fixed heights are computed anew from MemoHoehe, so they do not depend on what
// SkaliereFormular did to them. The window height follows from the new contents, while the width
// is kept.
void TEinstellungsdialog::Scalieren() {
  SkaliereFormular(this);
  for (QPlainTextEdit* memo : {EditHersteller, EditDanksagungen}) memo->setFixedHeight(Skaliere(MemoHoehe));
  resize(width(), sizeHint().height());
}

void TEinstellungsdialog::showEvent(QShowEvent* e) {
  // The position is set before the base class handles the event, and anew at each show event.
  ZentriereUeberEltern(this);
  QDialog::showEvent(e);
}

// Text fields lose blanks at both ends, the memos only their blank last lines. The dialog closes
// with the result Accepted only after the last value is handed over, so a caller that sees this
// result comes after the saving.
void TEinstellungsdialog::accept() {
  Einstellungen::SetzeHersteller(Zeilen(EditHersteller));
  Einstellungen::SetzeHerstellerTelefon(EditTelefon->text().trimmed());
  Einstellungen::SetzeHerstellerMobil(EditMobil->text().trimmed());
  Einstellungen::SetzeHerstellerFax(EditFax->text().trimmed());
  Einstellungen::SetzeHerstellerEMail(EditEMail->text().trimmed());
  Einstellungen::SetzeHerstellerInternet(EditInternet->text().trimmed());
  Einstellungen::SetzeDanksagungen(Zeilen(EditDanksagungen));
  Einstellungen::SetzeWebadresse(EditWebadresse->text().trimmed());
  Einstellungen::SetzeSmtpServer(EditSmtpServer->text().trimmed());
  Einstellungen::SetzeSmtpLogin(EditSmtpLogin->text().trimmed());
  Einstellungen::SetzeSmtpOhneTls(CheckOhneTls->isChecked());
  QDialog::accept();
}
