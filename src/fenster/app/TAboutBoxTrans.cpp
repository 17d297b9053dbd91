/*
 * Builds the about box with a page of contact details, a page of thanks and buttons for closing,
 * help and settings. The constructor places the controls once; SetzeSprache then fills in the
 * texts that depend on the language, and LadeEinstellungen those that come from the settings. The
 * latter runs again after the settings dialog is accepted, so the open box shows the new values.
 * Each showing starts afresh on the first page.
 */
#include "fenster/app/TAboutBoxTrans.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QUrl>

#include "fenster/app/Bilder.h"
#include "fenster/app/TEinstellungsdialog.h"
#include "fenster/common/Bauhilfe.h"
#include "kern/common/Einstellungen.h"
#include "fenster/common/Fensterlage.h"
#include "fenster/common/Hilfe.h"
#include "fenster/common/Knopftasten.h"
#include "fenster/common/Knopfwoerter.h"
#include "fenster/common/Skalierung.h"
#include "kern/common/Sprache.h"
#include "kern/common/Version.h"

namespace {

QString Verweis(const QString& ziel, const QString& text) {
  // Without a text there is no link at all, so an unset address leaves its label empty.
  if (text.isEmpty()) return {};
  // Both parts are escaped because the label reads them as HTML: "a&b" becomes "a&amp;b", and a
  // quotation mark cannot end the href early.
  return QStringLiteral("<a href=\"%1\">%2</a>").arg(ziel.toHtmlEscaped(), text.toHtmlEscaped());
}

}  // namespace

TAboutBoxTrans::TAboutBoxTrans(QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("AboutBoxTrans"));
  setWindowTitle(QStringLiteral("Info"));
  QFont schrift(QStringLiteral("Arial"), 8);
  schrift.setBold(true);
  setFont(schrift);
  // Sizes and positions in this constructor are unscaled; Scalieren adapts them afterwards.
  setFixedSize(321, 339);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(4, 4, 313, 285);
  // Made without a parent, since addTab hands the page to the tab widget, which then owns it.
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  PageControl1->addTab(TabSheet1, QStringLiteral("Info"));
  // The title stays empty until SetzeSprache sets it; the first tab reads "Info" in every
  // language.
  PageControl1->addTab(TabSheet2, QString());

  Panel1 = new QFrame(TabSheet1);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(11, 8, 281, 241);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Image1 = Erzeuge<QLabel>(Panel1, "Image1", {8, 8, 65, 65});
  // Needed because Titelbild is 256 pixels wide and the label only 65.
  Image1->setScaledContents(true);
  Image1->setPixmap(Titelbild());
  QFont gross(QStringLiteral("Arial"));
  gross.setPixelSize(13);
  gross.setBold(true);
  Productname = Erzeuge<QLabel>(Panel1, "Productname", {74, 24, 205, 17});
  Productname->setFont(gross);
  Productname->setAlignment(Qt::AlignHCenter);
  Version = Erzeuge<QLabel>(Panel1, "Version", {91, 48, 177, 17});
  Version->setFont(gross);
  Version->setAlignment(Qt::AlignHCenter);
  auto* trenner = new QFrame(Panel1);
  trenner->setObjectName(QStringLiteral("Bevel1"));
  trenner->setGeometry(8, 80, 265, 2);
  trenner->setFrameStyle(QFrame::HLine | QFrame::Sunken);

  Hersteller = Erzeuge<QLabel>(Panel1, "Hersteller", {8, 88, 265, 64});
  Hersteller->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LabelTelefon = Erzeuge<QLabel>(Panel1, "LabelTelefon", {8, 154, 72, 15});
  Telefon = Erzeuge<QLabel>(Panel1, "Telefon", {80, 154, 193, 15});
  LabelMobil = Erzeuge<QLabel>(Panel1, "LabelMobil", {8, 169, 72, 15});
  LabelMobil->setText(QStringLiteral("Mobil:"));
  Mobil = Erzeuge<QLabel>(Panel1, "Mobil", {80, 169, 193, 15});
  LabelFax = Erzeuge<QLabel>(Panel1, "LabelFax", {8, 184, 72, 15});
  LabelFax->setText(QStringLiteral("Fax:"));
  Fax = Erzeuge<QLabel>(Panel1, "Fax", {80, 184, 193, 15});
  EMail = Erzeuge<QLabel>(Panel1, "EMail", {8, 202, 265, 15});
  Internet = Erzeuge<QLabel>(Panel1, "Internet", {8, 218, 265, 15});
  for (QLabel* verweis : {EMail, Internet}) {
    // The format is fixed so that the labels treat their text as HTML without guessing from its
    // content.
    verweis->setTextFormat(Qt::RichText);
    // QLabel does not open links by itself by default; the target goes to the desktop, which picks
    // the program for mail or web addresses.
    connect(verweis, &QLabel::linkActivated, this, [](const QString& ziel) { QDesktopServices::openUrl(QUrl(ziel)); });
  }

  Label10 = Erzeuge<QLabel>(TabSheet2, "Label10", {7, 8, 289, 14});
  Label10->setAlignment(Qt::AlignHCenter);
  Memo2 = new QPlainTextEdit(TabSheet2);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setGeometry(8, 32, 289, 193);
  Memo2->setReadOnly(true);
  // Keeps each entry of the thanks on one line; long ones are scrolled sideways.
  Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  SchalterOK = new QPushButton(QStringLiteral("OK"), this);
  SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
  SchalterOK->setGeometry(80, 296, 73, 33);
  SchalterOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  SchalterOK->setDefault(true);
  connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
  SchalterHilfe = new QPushButton(this);
  SchalterHilfe->setObjectName(QStringLiteral("SchalterHilfe"));
  SchalterHilfe->setGeometry(168, 296, 73, 33);
  SchalterHilfe->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  connect(SchalterHilfe, &QPushButton::clicked, this, &TAboutBoxTrans::SchalterHilfeClick);
  HilfeAufF1(this, SchalterHilfe);
  SchalterEinstellungen = new QPushButton(this);
  SchalterEinstellungen->setObjectName(QStringLiteral("SchalterEinstellungen"));
  SchalterEinstellungen->setGeometry(250, 296, 65, 33);
  connect(SchalterEinstellungen, &QPushButton::clicked, this, &TAboutBoxTrans::SchalterEinstellungenClick);

  // Both calls write through the control pointers, so they must come after the last control is
  // made.
  SetzeSprache();
  LadeEinstellungen();
}

// Separate from the constructor, so whoever makes the box calls it before showing it, as
// SchalterEinstellungenClick does with its own dialog.
void TAboutBoxTrans::Scalieren() { SkaliereFormular(this); }

void TAboutBoxTrans::SetzeSprache() {
  PageControl1->setTabText(1, NachSprache("Dank", "Thanks", "merci"));
  Productname->setText(NachSprache("QEL-Transfer für Linux", "QEL-Transfer for Linux", "QEL-Transfer pour Linux"));
  LabelTelefon->setText(NachSprache("Telefon:", "Telephone:", "Téléfone:"));
  Label10->setText(
      NachSprache("Mit Rat und Tat halfen bei der Entwicklung:", "In word and deed helped during development:",
                  "Pour le développement ont pris fait et cause:"));
  SchalterHilfe->setText(Knopfwort::Hilfe.Text());
  SchalterEinstellungen->setText(NachSprache("Optionen", "Options", "Options"));
}

void TAboutBoxTrans::LadeEinstellungen() {
  Hersteller->setText(Einstellungen::Hersteller().join(QLatin1Char('\n')));
  // Hides the caption when its value is empty, so no lone "Fax:" remains, and shows it again once
  // a value is entered.
  const auto zeile = [](QLabel* titel, QLabel* wert, const QString& text) {
    wert->setText(text);
    titel->setVisible(!text.isEmpty());
  };
  zeile(LabelTelefon, Telefon, Einstellungen::HerstellerTelefon());
  zeile(LabelMobil, Mobil, Einstellungen::HerstellerMobil());
  zeile(LabelFax, Fax, Einstellungen::HerstellerFax());
  const QString mail = Einstellungen::HerstellerEMail();
  // With no address the target would be a bare "mailto:", but the empty text makes Verweis return
  // nothing.
  EMail->setText(Verweis(QStringLiteral("mailto:") + mail, mail));
  const QString netz = Einstellungen::HerstellerInternet();
  // fromUserInput adds a missing scheme, so a plain host name becomes a web address that can be
  // opened, while the label still shows the text as entered.
  Internet->setText(Verweis(QUrl::fromUserInput(netz).toString(), netz));
  Memo2->setPlainText(Einstellungen::Danksagungen().join(QLatin1Char('\n')));
}

// Runs at each showing, not just the first. The box may be shown repeatedly, so the page and the
// focus left from last time are reset here.
void TAboutBoxTrans::showEvent(QShowEvent* e) {
  ZentriereUeberEltern(this);
  QDialog::showEvent(e);
  Version->setText(QStringLiteral("Version ") + QLatin1String(QelVersionstext));
  PageControl1->setCurrentWidget(TabSheet1);
  SchalterOK->setFocus();
}

void TAboutBoxTrans::SchalterHilfeClick() { ZeigeHilfe(QStringLiteral("Uebersicht")); }

void TAboutBoxTrans::SchalterEinstellungenClick() {
  TEinstellungsdialog dialog(this);
  dialog.Scalieren();
  // Cancelling leaves the labels as they are; exec() blocks until the dialog closes, so it can
  // live on the stack.
  if (dialog.exec() == QDialog::Accepted) LadeEinstellungen();
}
