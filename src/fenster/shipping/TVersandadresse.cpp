/*
 * Leads the user from a wait notice through the offer to send, the sending itself and its result,
 * all in one window whose parts are switched by ZeigeNur. Zeige fills the hidden fields and starts
 * the modal loop; showEvent then queues FormActivate, which waits and uncovers the offer.
 * eMailJetztClick collects settings, password and signature into the hidden fields, and Angaben
 * copies them for the Versandfaden. Its signals come back to ZeigeStatus and SendenBeendet.
 * Closing is decided in reject according to what is visible and whether a sending runs.
 */
#include "fenster/shipping/TVersandadresse.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QEventLoop>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "fenster/common/Blinklabel.h"
#include "kern/common/Einstellungen.h"
#include "fenster/common/Fensterlage.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Knopftasten.h"
#include "fenster/common/Knopfwoerter.h"
#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"
#include "fenster/common/Skalierung.h"
#include "fenster/common/Bauhilfe.h"
#include "kern/common/Texthilfen.h"
#include "kern/data/Satzdatei.h"
#include "versand/Mailmaschine.h"
#include "versand/Versandergebnis.h"
#include "versand/Versandfaden.h"
#include "versand/Versandlauf.h"

namespace {

template <class W>
W* Verborgen(QWidget* eltern, const char* name) {
  // The rectangle is a mere placeholder: these widgets are never shown and only hold values.
  W* w = Erzeuge<W>(eltern, name, {0, 0, 10, 10});
  w->hide();
  return w;
}

// Changes one role in a copy of the widget's own palette, so colours set earlier for other roles
// stay.
void Faerbe(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
  QPalette p = w->palette();
  p.setColor(rolle, farbe);
  w->setPalette(p);
}

QFont Schrift(const QFont& basis, int punkte) {
  QFont f = basis;
  f.setPointSize(punkte);
  f.setBold(true);
  return f;
}

// The masked question for the password, kept for the program's run by the caller.
Geheimnis Passwortabfrage(QWidget* eltern, const QString& login, const QString& server) {
  QDialog d(eltern);
  d.setObjectName(QStringLiteral("Passwortabfrage"));
  d.setWindowTitle(NachSprache("Kennwort", "Password", "Mot de passe"));
  d.setFont(eltern->font());
  auto* feld = new QLineEdit(&d);
  feld->setObjectName(QStringLiteral("EditPasswort"));
  feld->setEchoMode(QLineEdit::Password);
  auto* form = new QFormLayout(&d);
  // Both values go in with a single arg call, so a "%2" inside the login is not mistaken for the
  // second place.
  form->addRow(new QLabel(NachSprache("Kennwort für %1 auf %2:", "Password of %1 on %2:", "Mot de passe de %1 sur %2 :")
                              .arg(login.toHtmlEscaped(), server.toHtmlEscaped())));
  form->addRow(feld);
  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  knoepfe->button(QDialogButtonBox::Cancel)->setText(Knopfwort::Abbruch.Text());
  QObject::connect(knoepfe, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(knoepfe, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  form->addRow(knoepfe);
  const bool ok = d.exec() == QDialog::Accepted;
  QString text = feld->text();  // shares the field's buffer, which AusText overwrites
  Geheimnis g = Geheimnis::AusText(text);
  // After Cancel the typed text is discarded too; eMailJetztClick takes the empty result as the
  // wish not to send.
  if (!ok) g.Wische();
  return g;
}

}  // namespace

int VersandWartezeit() {
  bool zahl = false;
  const int ms = qEnvironmentVariableIntValue("QEL_VERSAND_WARTEN_MS", &zahl);
  // An unset, non-numeric or negative value gives 20000, while 0 is accepted and ends the wait at
  // once.
  return zahl && ms >= 0 ? ms : 20000;
}

TVersandadresse::TVersandadresse(const Wettkampfordner& ordner, QWidget* eltern)
    : QDialog(eltern), m_Wettkampfordner(ordner) {
  setObjectName(QStringLiteral("TVersandadresse"));
  HilfeAufF1(this, QStringLiteral("Versand"));
  QFont schrift(QStringLiteral("Arial"), 8);
  schrift.setBold(true);
  setFont(schrift);
  setFixedSize(427, 345);

  Label2 = Erzeuge<QLabel>(this, "Label2", {8, 8, 411, 41});
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setWordWrap(true);
  Label2->setAutoFillBackground(true);
  Label2->setFont(Schrift(schrift, 12));
  Faerbe(Label2, QPalette::Window, Qt::red);
  Faerbe(Label2, QPalette::WindowText, Qt::yellow);

  // Occupies the place of Panel1 but is not in the list of ZeigeNur, so FormActivate has to show
  // and hide it itself.
  Warten1 = new Blinklabel(this, 500);
  Warten1->setObjectName(QStringLiteral("Warten1"));
  Warten1->setGeometry(8, 136, 411, 49);
  Warten1->setAlignment(Qt::AlignCenter);
  Warten1->setFont(Schrift(schrift, 18));
  Warten1->hide();

  Panel1 = Erzeuge<QFrame>(this, "Panel1", {48, 64, 331, 145});
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(2);
  Panel1->setAutoFillBackground(true);
  Faerbe(Panel1, QPalette::Window, Qt::yellow);
  Label1 = Erzeuge<QLabel>(Panel1, "Label1", {8, 12, 315, 57});
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFont(Schrift(schrift, 12));
  eMailJetzt = Erzeuge<QPushButton>(Panel1, "eMailJetzt", {32, 88, 121, 41});
  eMailSpaeter = Erzeuge<QPushButton>(Panel1, "eMailSpaeter", {178, 88, 121, 41});
  eMailJetzt->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
  eMailSpaeter->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  eMailJetzt->setDefault(true);
  connect(eMailJetzt, &QPushButton::clicked, this, &TVersandadresse::eMailJetztClick);
  connect(eMailSpaeter, &QPushButton::clicked, this, &TVersandadresse::eMailSpaeterClick);

  eStatus = Erzeuge<QPlainTextEdit>(this, "eStatus", {8, 56, 411, 157});
  eStatus->setReadOnly(true);
  eStatus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  eStatus->setLineWrapMode(QPlainTextEdit::NoWrap);
  eStatus->hide();
  LabelErgebnis = Erzeuge<QLabel>(this, "LabelErgebnis", {8, 216, 411, 44});
  LabelErgebnis->setWordWrap(true);
  LabelErgebnis->setTextFormat(Qt::PlainText);
  LabelErgebnis->hide();

  LabelArchiv = Erzeuge<QLabel>(this, "LabelArchiv", {8, 262, 323, 38});
  LabelArchiv->setWordWrap(true);
  LabelArchiv->setTextFormat(Qt::PlainText);
  LabelArchiv->setTextInteractionFlags(Qt::TextSelectableByMouse);
  LabelArchiv->setFont(QFont(schrift.family(), 7));
  SchalterOrdner = Erzeuge<QPushButton>(this, "SchalterOrdner", {335, 262, 84, 38});
  SchalterOrdner->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  connect(SchalterOrdner, &QPushButton::clicked, this, [this] {
    // eAttach holds the path of the archive file; absolutePath drops the file name and leaves its
    // folder.
    if (OeffneOrdner) OeffneOrdner(QUrl::fromLocalFile(QFileInfo(eAttach->text()).absolutePath()));
  });

  SchalterOptionen = Erzeuge<QPushButton>(this, "SchalterOptionen", {8, 304, 121, 33});
  connect(SchalterOptionen, &QPushButton::clicked, this, [this] {
    // Empty until the program assigns it, and calling an empty std::function throws.
    if (ZeigeEinstellungen) ZeigeEinstellungen();
  });
  SchalterErneut = Erzeuge<QPushButton>(this, "SchalterErneut", {153, 304, 121, 33});
  SchalterErneut->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  // Sending again takes the full path of the first sending, with question and freshly read
  // settings, so changes made under SchalterOptionen take effect.
  connect(SchalterErneut, &QPushButton::clicked, this, &TVersandadresse::eMailJetztClick);
  SchalterAbbruch = Erzeuge<QPushButton>(this, "SchalterAbbruch", {298, 304, 121, 33});
  SchalterAbbruch->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  connect(SchalterAbbruch, &QPushButton::clicked, this, &TVersandadresse::SchalterAbbruchClick);
  // Same rectangle as SchalterAbbruch: the two must never be visible together, which each call of
  // ZeigeNur here observes.
  SchalterEnde = Erzeuge<QPushButton>(this, "SchalterEnde", {298, 304, 121, 33});
  SchalterEnde->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  connect(SchalterEnde, &QPushButton::clicked, this, &QDialog::accept);
  ZeigeNur({Panel1, LabelArchiv, SchalterOrdner, SchalterOptionen});

  // One object serves all sendings of this dialog, so its signals are connected once here and not
  // at each start.
  m_Faden = new Versandfaden(this);
  connect(m_Faden, &Versandfaden::Protokoll, this, &TVersandadresse::ZeigeStatus);
  connect(m_Faden, &Versandfaden::Fertig, this, &TVersandadresse::SendenBeendet);

  eMail = Verborgen<QPlainTextEdit>(this, "eMail");
  eHost = Verborgen<QLineEdit>(this, "eHost");
  eUser = Verborgen<QLineEdit>(this, "eUser");
  ePass = Verborgen<QLineEdit>(this, "ePass");
  ePass->setEchoMode(QLineEdit::Password);
  eFromName = Verborgen<QLineEdit>(this, "eFromName");
  eFromMail = Verborgen<QLineEdit>(this, "eFromMail");
  eSubj = Verborgen<QLineEdit>(this, "eSubj");
  eSubj->setText(Betreffzeile);
  eMessage = Verborgen<QPlainTextEdit>(this, "eMessage");
  eMessage->setPlainText(Mailvorlage().join(QLatin1Char('\n')));
  eAttach = Verborgen<QLineEdit>(this, "eAttach");
  // Setting the path in Zeige is thereby enough to refresh the visible label.
  connect(eAttach, &QLineEdit::textChanged, this, &TVersandadresse::ZeigeArchiv);

  FragePasswort = [this](const QString& login, const QString& server) { return Passwortabfrage(this, login, server); };
  OeffneOrdner = [](const QUrl& ordner) { QDesktopServices::openUrl(ordner); };
  // Comes last because it writes to the labels and buttons and, through ZeigeArchiv, reads
  // eAttach, all of which must exist by then.
  SetzeSprache();
}

// the sending ends before the window goes, and with it the password
TVersandadresse::~TVersandadresse() { delete m_Faden; }

void TVersandadresse::Scalieren() {
  if (m_Skaliert) return;
  m_Skaliert = true;
  SkaliereFormular(this);  // also takes the system menu and the close box off the caption
}

void TVersandadresse::SetzeSprache() {
  setWindowTitle(NachSprache("Versenden", "Shipping", "expédition"));
  Warten1->setText(NachSprache(" Bitte warten ! ", " Please wait ! ", " Attendez, s.v.p. ! "));
  Label1->setText(
      NachSprache("Meldungen\nvia eMail versenden", "Send entries\nvia eMail", "Envoyer les inscriptions\nvia e-mail"));
  eMailJetzt->setText(NachSprache("jetzt", "now", "maintenant"));
  eMailSpaeter->setText(NachSprache("später", "later", "plus tard"));
  SchalterEnde->setText(Knopfwort::Ende.Text());
  SchalterOptionen->setText(NachSprache("Optionen", "Options", "Options"));
  SchalterOrdner->setText(NachSprache("Ordner", "Folder", "Dossier"));
  SchalterAbbruch->setText(NachSprache("Abbrechen", "Cancel", "Annuler"));
  SchalterErneut->setText(NachSprache("Erneut senden", "Send again", "Renvoyer"));
  // The prefix depends on the language, so the whole label is built again around the unchanged
  // path.
  ZeigeArchiv();
}

void TVersandadresse::ZeigeArchiv() {
  LabelArchiv->setText(NachSprache("Archiv: ", "Archive: ", "Archive : ") + eAttach->text());
}

void TVersandadresse::Zeige(const QString& empfaenger, const QString& archiv, const QString& hinweis) {
  eMail->clear();
  eMail->setPlainText(empfaenger);
  eAttach->setText(archiv);
  Label2->setText(hinweis);
  // Must be set before exec: showEvent uses it to suppress the offer, and FormActivate does
  // nothing without it.
  Erstaktivierung = true;
  QCoreApplication::processEvents();
  // A window that is already visible gets no showEvent from exec, and without one the wait notice
  // would not start.
  hide();
  exec();
}

void TVersandadresse::showEvent(QShowEvent* e) {
  ZentriereUeberEltern(this);
  // the offer must not flash up before the wait notice
  if (Erstaktivierung) ZeigeNur({});
  QDialog::showEvent(e);
  // after the window is up, so that the wait notice is seen
  QTimer::singleShot(0, this, &TVersandadresse::FormActivate);
}

void TVersandadresse::FormActivate() {
  // showEvent queues this call at every showing; the flag lets only the first one after Zeige run
  // the wait.
  if (!Erstaktivierung) return;
  Erstaktivierung = false;
  ZeigeNur({});
  LabelErgebnis->clear();
  // The previous sending may have left the log red or green.
  Faerbe(eStatus, QPalette::Base, palette().color(QPalette::Window));
  repaint();

  Warten1->show();
  Warten1->SetzeBlinken(true);
  // The local loop holds this method here while the window goes on painting and blinking. Closing
  // has no effect meanwhile, because reject finds neither a sending nor Panel1 nor SchalterEnde
  // visible.
  QEventLoop schleife;
  QTimer::singleShot(VersandWartezeit(), &schleife, &QEventLoop::quit);
  schleife.exec();
  Warten1->SetzeBlinken(false);
  Warten1->hide();
  ZeigeNur({Panel1, LabelArchiv, SchalterOrdner, SchalterOptionen});
  eMailJetzt->setFocus();
}

// Shows the given widgets and hides the rest of the fixed list below. A widget missing from that
// list is left as it is even when passed in, so a new switchable widget must be added there.
void TVersandadresse::ZeigeNur(std::initializer_list<QWidget*> sichtbar) {
  for (QWidget* w : std::initializer_list<QWidget*>{Panel1, eStatus, LabelErgebnis, LabelArchiv, SchalterOrdner,
                                                    SchalterOptionen, SchalterErneut, SchalterAbbruch, SchalterEnde})
    w->setVisible(std::find(sichtbar.begin(), sichtbar.end(), w) != sichtbar.end());
}

// Collects the fields into a value of its own, so the sending does not read the widgets. They must
// be filled before the call.
Versandangaben TVersandadresse::Angaben() const {
  Versandangaben a;
  a.Host = eHost->text();
  a.Sicherheit = m_Sicherheit;
  a.Login = eUser->text();
  a.Passwort = m_Passwort;
  a.Absendername = eFromName->text();
  a.Absenderadresse = eFromMail->text();
  a.Betreff = eSubj->text();
  const QString text = eMessage->toPlainText();
  // Splitting an empty text would yield one empty line; this way the list keeps its initial state.
  if (!text.isEmpty()) a.Text = text.split(QLatin1Char('\n'));
  a.Anlage = eAttach->text();
  a.Protokoll = m_Wettkampfordner.Pfade().Mailerlog;
  a.Wartezeit = SmtpWartezeit();
  a.Zertifikate = Zertifikate;
  return a;
}

void TVersandadresse::eMailJetztClick() {
  // SchalterErneut leads here as well; a running sending must not be started over.
  if (SendetGerade()) return;
  const TVerein verein = LeseSatz<TVerein>(m_Wettkampfordner.Pfade().Verein, 1);
  const QString frage = NachSprache("Die eMail wird jetzt verschickt.\n\nEine Kopie dieser eMail geht an:\n",
                                    "The eMail will be send now.\n\nA copy of this eMail will be send to:\n",
                                    "L'e-mail sera envoyé maintenant.\n\nUne copie de cet e-mail sera envoyé à:\n") +
                        verein.eMail;
  // Up to here nothing has changed, so after a "no" the offer or the last result is still on
  // screen.
  if (!FrageJa(frage)) return;

  // the settings as they are now; the password only in memory, asked once per run of the program
  eHost->setText(Einstellungen::SmtpServer());
  eUser->setText(Einstellungen::SmtpLogin());
  m_Sicherheit = Einstellungen::SmtpSicherheit();
  // Asked only when none is held and both server and login are set; with no login the sending goes
  // on without a password.
  if (m_Passwort.isEmpty() && !eHost->text().isEmpty() && !eUser->text().isEmpty() && FragePasswort) {
    m_Dumpsperre.emplace();  // before the first character is typed
    m_Passwort = FragePasswort(eUser->text(), eHost->text());
    if (m_Passwort.isEmpty()) {
      // Also releases the Dumpsperre set just before the question. The display is reset only
      // further down, so the user returns to the same view.
      VergissPasswort();
      return;
    }
  }

  AnzahlFehler = 0;
  AnzahlGesendet = 0;
  // Only FrageAbbruch may set this, for the sending that is starting now.
  m_SchliessenNachAbbruch = false;
  LabelErgebnis->clear();
  Faerbe(eStatus, QPalette::Base, palette().color(QPalette::Window));
  ZeigeStatus({});
  ZeigeNur({eStatus, LabelArchiv, SchalterOrdner, SchalterAbbruch});
  // SchalterAbbruchClick disabled the button if an earlier sending was cancelled.
  SchalterAbbruch->setEnabled(true);
  SchalterAbbruch->setFocus();
  eFromName->setText(verein.Ansprechpartner);
  eFromMail->setText(verein.eMail);
  QStringList zeilen = eMessage->toPlainText().split(QLatin1Char('\n'));
  SetzeUnterschrift(zeilen, verein.Ansprechpartner, verein.Vereinsname);
  // The signed text has to be back in the field before Angaben reads it for the start below.
  eMessage->setPlainText(zeilen.join(QLatin1Char('\n')));

  // Only the first line counts as the receiver: "first\nsecond" gives "first".
  Empfaenger = eMail->toPlainText().section(QLatin1Char('\n'), 0, 0);
  // Two receivers in one run, the organiser and the club's copy. The method returns after the
  // start; the outcome arrives in SendenBeendet.
  m_Faden->Starte(Angaben(), {Empfaenger, verein.eMail});
}

// Runs on the Fertig signal, whether the sending succeeded, failed or was cancelled, and turns the
// counts into colour, sentence and buttons.
void TVersandadresse::SendenBeendet() {
  const Versandfaden::Ergebnis& e = m_Faden->Stand();
  AnzahlGesendet = e.Gesendet;
  AnzahlFehler = e.Fehlgeschlagen;
  // a refused password is asked again at the next sending
  if (e.AnmeldungAbgelehnt) VergissPasswort();
  if (m_SchliessenNachAbbruch) {
    m_SchliessenNachAbbruch = false;
    // Calls done directly: reject would not close here, since neither Panel1 nor SchalterEnde is
    // visible during a sending.
    done(QDialog::Rejected);
    return;
  }
  Faerbe(eStatus, QPalette::Base, AnzahlFehler > 0 ? Qt::red : QColor(0, 255, 0));
  // Set in every case but shown only when something failed, together with the button for sending
  // again.
  LabelErgebnis->setText(Ergebnissatz(e.ErsterFehler, e.Abgebrochen, e.Fehlgeschlagen));
  if (AnzahlFehler > 0)
    ZeigeNur({eStatus, LabelErgebnis, LabelArchiv, SchalterOrdner, SchalterOptionen, SchalterErneut, SchalterEnde});
  else
    ZeigeNur({eStatus, LabelArchiv, SchalterOrdner, SchalterEnde});
  // SchalterAbbruch, which got the focus at the start, is hidden now.
  SchalterEnde->setFocus();
}

void TVersandadresse::VergissPasswort() {
  // Wiped before the Dumpsperre goes; in the other order the password would be held for a moment
  // without it.
  m_Passwort.Wische();
  m_Dumpsperre.reset();
}

void TVersandadresse::ZeigeStatus(const QStringList& zeilen) {
  // Replaces the whole log, so the caller must pass all lines so far and not just the new ones. An
  // empty list clears it.
  eStatus->setPlainText(zeilen.join(QLatin1Char('\n')));
  // setPlainText puts the view back to the top, while the newest step is at the end.
  eStatus->verticalScrollBar()->setValue(eStatus->verticalScrollBar()->maximum());
}

bool TVersandadresse::SendetGerade() const { return m_Faden->Laeuft(); }

void TVersandadresse::SchalterAbbruchClick() {
  if (!SendetGerade()) return;
  // Cancelling is only requested here; the button stays disabled until the next sending, and the
  // window waits for SendenBeendet.
  SchalterAbbruch->setEnabled(false);
  m_Faden->Abbrechen();
}

// The close box or Escape while sending: stop it only when the user says so, and then
// close once it has stopped.
bool TVersandadresse::FrageAbbruch() {
  const QString frage = NachSprache("Die eMails werden gerade gesendet.\nSoll das Senden abgebrochen werden ?",
                                    "The eMails are being sent.\nShall the sending be cancelled ?",
                                    "Les e-mails sont en cours d'envoi.\nFaut-il annuler l'envoi ?");
  // Asked again because the sending may end while the question is open. Its result is then on
  // screen already, and the window stays open to show it.
  if (!FrageJa(frage) || !SendetGerade()) return false;
  // Set before the request, so that SendenBeendet finds it however soon the sending stops.
  m_SchliessenNachAbbruch = true;
  SchalterAbbruchClick();
  return true;
}

void TVersandadresse::eMailSpaeterClick() {
  ZeigeInformation(SpaeterSatz(eAttach->text()));
  // The base method by name: the override calls this method while Panel1 is visible, and the two
  // would call each other without end.
  QDialog::reject();
}

// A running sending leads to the question, the open offer counts as "later", and a shown result
// simply closes. In the remaining state, the wait notice, the request is dropped.
void TVersandadresse::reject() {
  if (SendetGerade())
    FrageAbbruch();
  else if (Panel1->isVisible())
    eMailSpaeterClick();
  else if (SchalterEnde->isVisible())
    QDialog::reject();
}

void TVersandadresse::closeEvent(QCloseEvent* e) {
  // Refused in each case, so that the window closes only through reject and the rules there.
  e->ignore();
  reject();
}
