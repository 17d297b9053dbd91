// The shipping dialog: the wait notice, the offer before sending, and the status
// log after sending both mails to the local SMTP server that screenshots.sh starts
// (QEL_SCREENSHOT_SMTP, host:port; without it the log shows the refusals in red).
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "Aufnahme.h"
#include "fenster/common/Blinklabel.h"
#include "kern/common/Einstellungen.h"
#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/data/Satzdatei.h"
#include "fenster/shipping/TVersandadresse.h"

namespace {

TVersandadresse* Versanddialog() {
  auto* dialog = new TVersandadresse(Aufnahme::Demo());
  dialog->Scalieren();
  dialog->SetzeSprache();
  dialog->findChild<QLabel*>("Label2")->setText(NachSprache(
      "Bitte kontrollieren Sie den Ausdruck !", "Please check the printout !", "Contrôlez l'expression, s.v.p. !"));
  dialog->findChild<QPlainTextEdit*>("eMail")->setPlainText(
      LeseSatz<TVerein>(Aufnahme::Demo().Pfade().Verein, 0).eMail);
  return dialog;
}

const Aufnahme warten("versand-1-warten", [] {
  TVersandadresse* dialog = Versanddialog();
  for (QWidget* w : dialog->findChildren<QWidget*>()) w->hide();
  dialog->findChild<QLabel*>("Label2")->show();
  dialog->findChild<Blinklabel*>("Warten1")->show();
  return dialog;
});

const Aufnahme angebot("versand-2-angebot", [] { return Versanddialog(); });

const Aufnahme gesendet("versand-3-gesendet", [] {
  TVersandadresse* dialog = Versanddialog();
  const QString archiv = Aufnahme::Demo().Pfade().Export + QStringLiteral("/Meldungen.Zip");
  QDir().mkpath(Aufnahme::Demo().Pfade().Export);
  QFile datei(archiv);
  if (datei.open(QIODevice::WriteOnly)) datei.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
  datei.close();
  dialog->findChild<QLineEdit*>("eAttach")->setText(archiv);
  Einstellungen::SetzeSmtpServer(qEnvironmentVariable("QEL_SCREENSHOT_SMTP", QStringLiteral("127.0.0.1:1")));
  Einstellungen::SetzeSmtpLogin(QStringLiteral("verein"));
  Einstellungen::SetzeSmtpSicherheit(2);
  dialog->FragePasswort = [](const QString&, const QString&) { return Geheimnis("screenshot"); };
  dialog->eMailJetztClick();
  // the mails go out beside the window: the picture shows their end
  while (dialog->SendetGerade()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return dialog;
});

}  // namespace
