/*
 * Shows what a competition folder will send, with its fees, check findings, printer, remarks and
 * declarations, and starts the run that creates and prints the entries. Each opening goes through
 * FormActivate, which reads the folder into m_Modell; preview, overview, check and run all work on
 * that model. OK depends on the ticked declarations and on m_Befunde, so a change to either must
 * be followed by CheckVersicherung1Click. SchalterOKClick then has the warnings accepted, asks for
 * facts the chosen list lacks and hands model and parameters to FuehreErstellungslaufAus.
 */
#include "fenster/export/TTransferDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QStylePainter>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStyle>
#include <QTextEdit>

#include "fenster/common/Bauhilfe.h"
#include "fenster/common/Blinklabel.h"
#include "fenster/common/Fensterlage.h"
#include "fenster/common/Hilfe.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Knopfwoerter.h"
#include "fenster/common/Skalierung.h"
#include "fenster/common/Wartecursor.h"
#include "kern/common/Sprache.h"
#include "kern/data/Bemerkungen.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Wettkampfdaten.h"
#include "kern/data/Wettkampfordner.h"
#include "fenster/export/TListenangaben.h"
#include "kern/output/Listenangaben.h"
#include "kern/output/Staffelklassen.h"
#include "kern/common/Texthilfen.h"
#include "fenster/common/Knopftasten.h"
#include "fenster/export/TBerichtDialog.h"
#include "kern/export/Uebersicht.h"
#include "druck/DruckMeldebogen.h"
#include "druck/DruckMeldeliste.h"
#include "druck/Druckauftrag.h"
#include "druck/Druckvorschau.h"
#include "kern/export/Versicherungen.h"
#include "kern/output/Druckfehler.h"
#include "kern/output/Laufvorbereitung.h"
#include "kern/output/Meldegelder.h"

namespace {

// A list box whose closed face shows the short form of its choice (item data
// Qt::UserRole + 1), so that it fits where the design leaves room; the open list
// shows the whole texts.
class Kurzwahl : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  // Draws the box through the style as usual and exchanges only the text in the style option.
  // currentText() and the open list keep the long form, and an entry without a short form is drawn
  // with its whole text.
  void paintEvent(QPaintEvent*) override {
    QStylePainter maler(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString kurz = currentData(Qt::UserRole + 1).toString();
    if (!kurz.isEmpty()) option.currentText = kurz;
    maler.drawComplexControl(QStyle::CC_ComboBox, option);
    maler.drawControl(QStyle::CE_ComboBoxLabel, option);
  }
};

// WindowText is the palette role in which a label draws its text. The palette is copied, changed
// and set again, since palette() gives no access for writing.
void Faerbe(QWidget* w, bool rot) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, rot ? Qt::red : Qt::black);
  w->setPalette(p);
}

// Works on its own copy, so the caller's bold font stays bold.
QFont Normal(QFont f) {
  f.setBold(false);
  return f;
}

// Our own printer picture for the set-up panel.
QPixmap Druckerbild() {
  // The same 40 x 30 as ImageSetup, the label that shows it.
  QPixmap bild(40, 30);
  // A new pixmap has undefined content and must be filled before painting; transparent lets the
  // panel's colour show around the printer.
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(Qt::white);
  p.drawRect(11, 2, 18, 10);  // paper
  p.setBrush(QColor(150, 150, 150));
  p.drawRoundedRect(3, 11, 34, 12, 2, 2);  // body
  p.setBrush(Qt::white);
  p.drawRect(10, 20, 20, 8);  // printout
  p.setBrush(Qt::green);
  p.drawEllipse(QPointF(32, 15), 1.5, 1.5);
  return bild;
}

// The declaration label that each of the five check boxes confirms.
constexpr int BestaetigtesLabel[5] = {0, 3, 4, 5, 6};

}  // namespace

// Builds the controls and connections in design units; Scalieren enlarges them later. The folder's
// entries are not read here but in FormActivate, so until then the summary holds placeholders and
// the findings are empty.
TTransferDialog::TTransferDialog(const Wettkampfordner& ordner, QWidget* parent)
    : QDialog(parent), m_Wettkampfordner(ordner) {
  setObjectName(QStringLiteral("TTransferDialog"));
  setWindowTitle(QStringLiteral("Transfer"));
  // Bold is the dialog's default and is inherited by the controls; those that should be plain get
  // Normal(schrift).
  QFont schrift(QStringLiteral("Arial"), 8);
  schrift.setBold(true);
  setFont(schrift);
  resize(513, 430);

  GruppeAngaben = Erzeuge<QGroupBox>(this, "GruppeAngaben", {16, 8, 209, 105});
  // The group has no caption, so the summary takes all of it: a long first line
  // (French) wraps and still leaves room for the other five.
  MemoAngaben = Erzeuge<QTextEdit>(GruppeAngaben, "MemoAngaben", {4, 8, 201, 93});
  MemoAngaben->document()->setDocumentMargin(2);
  MemoAngaben->setReadOnly(true);
  MemoAngaben->setFrameStyle(QFrame::NoFrame);
  MemoAngaben->setFocusPolicy(Qt::NoFocus);
  MemoAngaben->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoAngaben->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The viewport no longer paints its own background, so the summary looks like plain text on the
  // group box.
  MemoAngaben->viewport()->setAutoFillBackground(false);

  GruppeDrucker = Erzeuge<QGroupBox>(this, "GruppeDrucker", {232, 8, 265, 105});
  Label7 = Erzeuge<QLabel>(GruppeDrucker, "Label7", {8, 20, 90, 30});
  Druckername = Erzeuge<QLabel>(GruppeDrucker, "Druckername", {104, 20, 153, 34});
  Druckername->setWordWrap(true);
  Druckername->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Druckername->setFont(Normal(schrift));
  // copies a little higher than of old, so that the preview button fits below them
  Label6 = Erzeuge<QLabel>(GruppeDrucker, "Label6", {8, 56, 90, 17});
  Kopien = Erzeuge<QSpinBox>(GruppeDrucker, "Kopien", {104, 54, 65, 21});
  Kopien->setRange(1, MaxKopien);
  Kopien->setValue(1);
  SchalterVorschau = Erzeuge<QPushButton>(GruppeDrucker, "SchalterVorschau", {104, 79, 80, 21});
  connect(SchalterVorschau, &QPushButton::clicked, this, &TTransferDialog::SchalterVorschauClick);
  SchalterSetup = Erzeuge<QFrame>(GruppeDrucker, "SchalterSetup", {192, 56, 60, 42});
  SchalterSetup->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SchalterSetup->setLineWidth(2);
  SchalterSetup->setCursor(Qt::PointingHandCursor);
  ImageSetup = Erzeuge<QLabel>(SchalterSetup, "ImageSetup", {10, 6, 40, 30});
  ImageSetup->setPixmap(Druckerbild());
  // A frame and a label have no clicked signal, so eventFilter makes them act as one button. The
  // picture covers part of the panel, hence the filter on both.
  SchalterSetup->installEventFilter(this);
  ImageSetup->installEventFilter(this);

  // The check before the declarations, so a problem is seen where it can still be fixed.
  LabelPruefung = Erzeuge<QLabel>(this, "LabelPruefung", {20, 120, 261, 24});
  LabelPruefung->setWordWrap(true);
  SchalterBefunde = Erzeuge<QPushButton>(this, "SchalterBefunde", {288, 119, 101, 25});
  SchalterUebersicht = Erzeuge<QPushButton>(this, "SchalterUebersicht", {396, 119, 101, 25});
  connect(SchalterBefunde, &QPushButton::clicked, this, &TTransferDialog::SchalterBefundeClick);
  connect(SchalterUebersicht, &QPushButton::clicked, this, &TTransferDialog::SchalterUebersichtClick);

  GruppeBemerkungen = Erzeuge<QGroupBox>(this, "GruppeBemerkungen", {16, 148, 481, 209});
  MemoBemerkungen = Erzeuge<QPlainTextEdit>(GruppeBemerkungen, "MemoBemerkungen", {8, 16, 465, 73});
  MemoBemerkungen->setFrameStyle(QFrame::NoFrame);
  MemoBemerkungen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoBemerkungen->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoBemerkungen->setTabChangesFocus(true);
  MemoBemerkungen->setFont(Normal(schrift));
  connect(MemoBemerkungen, &QPlainTextEdit::textChanged, this, &TTransferDialog::MemoBemerkungenChange);

  // y of Versicherung0 .. Versicherung6; 1 and 2 are headings, 1 the top line.
  const int zeile[7] = {111, 97, 127, 141, 157, 173, 189};
  for (int i = 0; i < 7; ++i) {
    const bool ueberschrift = i == 1 || i == 2;
    // Declarations start at 25 to leave room for the check box at 8; headings have none and start
    // at 8. The width 473 - x lets both end at 473, the right edge of the remarks field.
    const int x = ueberschrift ? 8 : 25;
    Versicherung[i] = new Blinklabel(GruppeBemerkungen);
    Versicherung[i]->setObjectName(QStringLiteral("Versicherung%1").arg(i));
    Versicherung[i]->setGeometry(x, zeile[i], 473 - x, 15);
    if (i > 2) Versicherung[i]->setFont(Normal(schrift));
  }
  for (int k = 0; k < 5; ++k) {
    CheckVersicherung[k] = new QCheckBox(GruppeBemerkungen);
    CheckVersicherung[k]->setObjectName(QStringLiteral("CheckVersicherung%1").arg(k));
    // Each box stands on the row of the label it confirms: k = 1 belongs to Versicherung3 and so
    // lies at y = 141.
    CheckVersicherung[k]->setGeometry(8, zeile[BestaetigtesLabel[k]], 15, 15);
    // All five share one slot, which ignores the sender and looks at every box again.
    connect(CheckVersicherung[k], &QCheckBox::toggled, this, &TTransferDialog::CheckVersicherung1Click);
  }

  // Beside the transfer group, where the design leaves room; the list opens wide enough for its texts.
  LabelListen = Erzeuge<QLabel>(this, "LabelListen", {404, 362, 93, 16});
  ComboListen = Erzeuge<Kurzwahl>(this, "ComboListen", {404, 380, 93, 23});
  ComboListen->view()->setMinimumWidth(200);
  // activated comes only from a choice by the user, not from setCurrentIndex, so refilling the
  // list never stores a choice.
  connect(ComboListen, &QComboBox::activated, this, &TTransferDialog::ComboListenChange);
  GruppeOK = Erzeuge<QGroupBox>(this, "GruppeOK", {116, 360, 281, 61});
  SchalterOK = Erzeuge<QPushButton>(GruppeOK, "SchalterOK", {24, 18, 73, 33});
  SchalterAbbruch = Erzeuge<QPushButton>(GruppeOK, "SchalterAbbruch", {104, 18, 73, 33});
  SchalterHilfe = Erzeuge<QPushButton>(GruppeOK, "SchalterHilfe", {184, 18, 73, 33});
  SchalterOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  SchalterAbbruch->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  SchalterHilfe->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  SchalterOK->setDefault(true);
  connect(SchalterOK, &QPushButton::clicked, this, &TTransferDialog::SchalterOKClick);
  connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
  connect(SchalterHilfe, &QPushButton::clicked, this, &TTransferDialog::SchalterHilfeClick);
  HilfeAufF1(this, SchalterHilfe);

  // Must come before SetzeSprache, which displays the printer's name.
  WaehleStandarddrucker(m_Drucker);
  DruckerDa = DruckerEingerichtet;
  // The leading :: picks the free function; without it the name would mean the member that is
  // being assigned. The lambda holds `this`, not the printer's settings, so it prints with
  // whatever m_Drucker is set to when the run calls it.
  DruckeMeldebogen = [this](const Exportdaten& d, int k, int n) { ::DruckeMeldebogen(m_Drucker, d, k, n); };
  DruckeMeldeliste = [this](const Exportdaten& d, int k, int n) { ::DruckeMeldeliste(m_Drucker, d, k, n); };

  SetzeSprache();
  CheckVersicherung1Click();
}

// Works once: a second pass would enlarge the enlarged form again. It belongs before the dialog is
// shown, because setWindowFlags hides a visible window. The flags leave a title bar without a
// close button, and the size is fixed only after scaling, so that the scaled size is the one that
// holds.
void TTransferDialog::Scalieren() {
  if (m_Skaliert) return;
  m_Skaliert = true;
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SkaliereFormular(this);
  setFixedSize(size());
}

// Can be called again after a change of language: the texts are set anew and the chosen entry
// format is kept. It also puts the summary back to its placeholders and the copies to 1;
// FormActivate fills in the real figures.
void TTransferDialog::SetzeSprache() {
  GruppeAngaben->setTitle(QString());
  GruppeDrucker->setTitle(NachSprache(" Drucker ", " Printer ", " Imprimeur "));
  Label6->setText(NachSprache(" Kopien", " Copies", " Copie"));
  Label7->setText(NachSprache(" Name &\n Anschluss", " Name &\n Connection", " Nom &\n Raccordement"));
  GruppeBemerkungen->setTitle(NachSprache(" Bemerkungen ", " Comments ", " Remarques "));
  GruppeOK->setTitle(QStringLiteral(" Transfer "));
  SchalterOK->setText(QStringLiteral("OK"));
  SchalterAbbruch->setText(Knopfwort::Abbruch.Text());
  SchalterHilfe->setText(Knopfwort::Hilfe.Text());
  SchalterVorschau->setText(NachSprache("Vorschau", "Preview", "Aperçu"));
  SchalterBefunde->setText(NachSprache("Befunde …", "Findings …", "Résultats …"));
  SchalterUebersicht->setText(NachSprache("Übersicht …", "Overview …", "Vue d'ensemble …"));
  LabelListen->setText(NachSprache("Meldeformat", "Entry format", "Format"));
  // The entries' texts depend on the language, so the list is rebuilt around the present choice.
  // On the first call it is still empty, and the model's choice is taken.
  ZeigeListenwahl(ComboListen->count() > 0 ? ComboListen->currentData().toInt() : m_Modell.GewaehlteListen());
  ZeigePruefung();
  const QStringList texte = Versicherungstexte(Programm::Sprache);
  // Reads indices 0 to 6, so Versicherungstexte must give at least seven texts in the order of the
  // labels.
  for (int i = 0; i < 7; ++i) Versicherung[i]->setText(texte[i]);
  // Six lines, two of them empty, stand in until the fees have been calculated.
  m_Zusammenfassung = {NachSprache("Die Meldedatei wird erstellt für", "The Entering-File will be created for",
                                   "le fichier des inscriptions est aménaget pour"),
                       QString(),
                       NachSprache("x Einzelmeldungen", "x idividual entries", "x inscriptions particulaires"),
                       NachSprache("x Staffeldungen", "x relay-entries", "x inscriptions des relais"),
                       QString(),
                       NachSprache("Meldegeld: x,xx Euro", "Entering-Fee: x,xx Euro", "Droits d'annonces: x,xx Euro")};
  ZeigeZusammenfassung();
  ZeigeDrucker();
}

void TTransferDialog::ZeigeZusammenfassung() {
  MemoAngaben->clear();
  for (const QString& zeile : m_Zusammenfassung) {
    MemoAngaben->append(zeile);
    // Alignment belongs to the paragraph, so it is set after each line rather than once for the
    // whole text.
    MemoAngaben->setAlignment(Qt::AlignHCenter);
  }
}

// Sets the copies back to 1 as well. Where the user's number must survive, as after the preview,
// ZeigeDruckername is called alone.
void TTransferDialog::ZeigeDrucker() {
  ZeigeDruckername();
  Kopien->setValue(1);
}

// In PDF mode there is no printer to name, so the label tells where the output goes.
void TTransferDialog::ZeigeDruckername() {
  Druckername->setText(m_Drucker.outputFormat() == QPrinter::PdfFormat
                           ? NachSprache("PDF-Datei im Ordner Export", "PDF file in the Export folder",
                                         "fichier PDF dans le dossier Export")
                           : m_Drucker.printerName());
}

// Reads the folder before anything is shown; if that fails the messages have already appeared and
// the dialog never opens. QDialog::exec() itself calls setVisible, which m_Aktiviert keeps from
// reading a second time. The rollback clears the flag on return, so the next opening reads afresh.
int TTransferDialog::exec() {
  if (!FormActivate()) return QDialog::Rejected;
  const QScopedValueRollback<bool> aktiviert(m_Aktiviert, true);
  return QDialog::exec();
}

// Covers opening by show() or open(), which do not pass through exec(). A dialog that is already
// visible is not read again, and a failed reading leaves it hidden.
void TTransferDialog::setVisible(bool sichtbar) {
  if (sichtbar && !isVisible() && !m_Aktiviert && !FormActivate()) return;
  QDialog::setVisible(sichtbar);
}

void TTransferDialog::showEvent(QShowEvent* e) {
  ZentriereUeberEltern(this);
  QDialog::showEvent(e);
}

// Brings the dialog to the folder's present state. Errors in the remarks and the fees are
// collected instead of ending the work, so one opening reports both; the result is false if there
// was any.
bool TTransferDialog::FormActivate() {
  Wartecursor warten;
  QStringList fehler;
  // what the other dialogs changed is read with the rest, once
  m_Modell = Wettkampfmodell::Lies(m_Wettkampfordner);
  MemoBemerkungen->clear();
  // the run writes the remarks file anew, so a missing one is no remarks yet
  try {
    MemoBemerkungen->setPlainText(m_Modell.Bemerkungen().join(QLatin1Char('\n')));
  } catch (const DateiFehler& f) {
    fehler << f.Meldung(Programm::Sprache);
  }
  MemoBemerkungen->moveCursor(QTextCursor::Start);
  // Cleared first, so that a failed calculation leaves no fees from an earlier opening in the
  // summary.
  m_Gelder = Meldegelder{};
  try {
    m_Gelder = BerechneMeldegelder(m_Modell);
  } catch (const DateiFehler& f) {
    fehler << f.Meldung(Programm::Sprache);
  }
  m_Zusammenfassung = Zusammenfassung(m_Gelder, Programm::Sprache);
  ZeigeZusammenfassung();
  ZeigeDrucker();
  ZeigeListenwahl(m_Modell.GewaehlteListen());
  // Needs the list already filled: the check depends on the chosen format, which ZeigeListenwahl
  // has just selected.
  m_Befunde = PruefeWettkampf(m_Modell, Sprachkennung(), ComboListen->currentData().toInt());
  ZeigePruefung();
  for (QCheckBox* c : CheckVersicherung) {
    // Each opening asks for the declarations anew. Signals are held back, since one evaluation
    // after the loop does for all five boxes.
    const QSignalBlocker still(c);
    c->setChecked(false);
  }
  CheckVersicherung1Click();
  // The wait cursor must be gone before the messages wait for the user.
  warten.Ende();
  for (const QString& text : fehler) ZeigeFehler(text);
  return fehler.isEmpty();
}

// Cuts the remarks to what Bemerkungen::Zulaessig lets through, whether typed or pasted. Any cut
// beeps; the message appears only when there were too many lines.
void TTransferDialog::MemoBemerkungenChange() {
  if (m_Begrenzen) return;
  const QString text = MemoBemerkungen->toPlainText();
  const QString erlaubt = Bemerkungen::Zulaessig(text).join(QLatin1Char('\n'));
  if (erlaubt == text) return;
  // setPlainText below emits textChanged and so calls this slot again; the flag makes that inner
  // call return at once.
  const QScopedValueRollback<bool> sperre(m_Begrenzen, true);
  const int stelle = MemoBemerkungen->textCursor().position();
  MemoBemerkungen->setPlainText(erlaubt);
  QTextCursor c = MemoBemerkungen->textCursor();
  // setPlainText puts the cursor at the start, so its old place is restored, but no further than
  // the shortened text reaches: position 120 in a text cut to 100 characters becomes 100.
  c.setPosition(qMin(stelle, int(erlaubt.size())));
  MemoBemerkungen->setTextCursor(c);
  QApplication::beep();
  // a line cut away silently would be typed on at the end of the seventh
  if (text.count(QLatin1Char('\n')) >= Bemerkungen::MaxZeilen)
    ZeigeInformation(
        NachSprache("Die Bemerkungen haben höchstens 7 Zeilen: mehr nimmt das Meldeformular nicht auf.",
                    "The comments take at most 7 lines: the entry form has no room for more.",
                    "Les remarques ont au plus 7 lignes : le formulaire d'inscription n'en prend pas plus."));
}

// Derives colours, blinking and the OK button from the full state each time, not from what
// changed. So it can be called at any moment, and is, after a tick, a new check or a change of
// language.
void TTransferDialog::CheckVersicherung1Click() {
  bool alleFolgenden = true;
  for (int k = 0; k < 5; ++k) {
    const bool an = CheckVersicherung[k]->isChecked();
    // Box 0 stands for itself. The headings 1 and 2 belong to boxes 1 to 4 and stay red until all
    // four are ticked.
    if (k > 0) alleFolgenden = alleFolgenden && an;
    Faerbe(Versicherung[BestaetigtesLabel[k]], !an);
    Versicherung[BestaetigtesLabel[k]]->SetzeBlinken(!an);
  }
  for (int i : {1, 2}) {
    Faerbe(Versicherung[i], !alleFolgenden);
    Versicherung[i]->SetzeBlinken(!alleFolgenden);
  }
  // Label 0 and heading 1 together speak for all five boxes: with only box 4 open, heading 1 still
  // blinks and OK stays off. A single error among the findings holds it back too, whatever is
  // ticked.
  SchalterOK->setEnabled(!Versicherung[0]->Blinkt() && !Versicherung[1]->Blinkt() && AnzahlFehler(m_Befunde) == 0);
}

void TTransferDialog::ZeigePruefung() {
  const qsizetype fehler = AnzahlFehler(m_Befunde);
  QString text = Pruefzusammenfassung(m_Befunde, Sprachkennung());
  if (fehler > 0)
    text += NachSprache(" – bitte vor dem Senden beheben", " – please fix them before sending",
                        " – à corriger avant l'envoi");
  LabelPruefung->setText(text);
  QPalette p = LabelPruefung->palette();
  // Red for errors, green for no findings at all, brown when there are only warnings.
  p.setColor(QPalette::WindowText, fehler > 0            ? QColor(Qt::red)
                                   : m_Befunde.isEmpty() ? QColor(0, 128, 0)
                                                         : QColor(160, 96, 0));
  LabelPruefung->setPalette(p);
  SchalterBefunde->setEnabled(!m_Befunde.isEmpty());
  // The number of errors is part of the condition for OK, so the button is evaluated again with
  // the new findings.
  CheckVersicherung1Click();
}

// The lists this folder can send: format 5 for this package's organiser, the format of
// the meet definition the folder was made from, format 8, both 5 and 8, Lenex, and 5 with Lenex.
void TTransferDialog::ZeigeListenwahl(int gewaehlt) {
  // Clearing and filling change the current index several times; none of that is to be reported as
  // a change.
  const QSignalBlocker still(ComboListen);
  ComboListen->clear();
  // Three things go with each entry: the Listen value as item data, the short text that Kurzwahl
  // draws on the closed box, and the full text as tool tip, since the closed box does not show it.
  const auto eintrag = [this](const QString& text, int listen, const char* kurz) {
    ComboListen->addItem(text, listen);
    ComboListen->setItemData(ComboListen->count() - 1, QString::fromUtf8(kurz), Qt::UserRole + 1);
    ComboListen->setItemData(ComboListen->count() - 1, text, Qt::ToolTipRole);
  };
  eintrag(NachSprache("DSV 5 (dieser Ausrichter)", "DSV 5 (this organiser)", "DSV 5 (cet organisateur)"), Listen::Dsv5,
          "DSV 5");
  // Offered only where the folder's own format is 7; elsewhere the choice is left out altogether.
  if (m_Modell.EigeneListen() == Listen::Dsv7) eintrag(QStringLiteral("DSV 7"), Listen::Dsv7, "DSV 7");
  eintrag(QStringLiteral("DSV 8"), Listen::Dsv8, "DSV 8");
  // Formats are flags joined with |. A double choice is thus one value, which the list finds as a
  // whole and ListenangabenDa tests for its parts with &.
  eintrag(NachSprache("DSV 5 und DSV 8", "DSV 5 and DSV 8", "DSV 5 et DSV 8"), Listen::Dsv5 | Listen::Dsv8,
          "DSV 5 + 8");
  eintrag(QStringLiteral("Lenex"), Listen::Lenex, "Lenex");
  eintrag(NachSprache("DSV 5 und Lenex", "DSV 5 and Lenex", "DSV 5 et Lenex"), Listen::Dsv5 | Listen::Lenex,
          "DSV 5 + Lenex");
  // A choice that is not on offer falls back to the first entry: a wish for DSV 7 in a folder
  // without it selects DSV 5.
  ComboListen->setCurrentIndex(qMax(0, ComboListen->findData(gewaehlt)));
}

void TTransferDialog::ComboListenChange() {
  try {
    // The choice is changed in a copy of the facts and saved with them, so the other answers are
    // kept.
    Listenangaben a = m_Modell.Angaben();
    a.Gewaehlt = ComboListen->currentData().toInt();
    m_Modell.SpeichereAngaben(a);
  } catch (const DateiFehler& f) {
    ZeigeFehler(f.Meldung(Sprachkennung()));
  }
  // Runs even if saving failed: the list still shows the new format, and this dialog goes by the
  // list. Findings differ by format, so the old ones no longer hold.
  m_Befunde = PruefeWettkampf(m_Modell, Sprachkennung(), ComboListen->currentData().toInt());
  ZeigePruefung();
}

// A list of format 7 or 8, or Lenex, from this package's organiser's files needs facts they do
// not hold: asked once, then kept beside the competition. False when the user cancels.
bool TTransferDialog::ListenangabenDa() {
  const int listen = ComboListen->currentData().toInt();
  // Formats without a flag in MitAngaben need no further facts, and no question is put.
  if (!(listen & Listen::MitAngaben)) return true;
  const QString& ordner = m_Wettkampfordner.Ordner();
  const Listengrundlage& g = m_Modell.Grundlage();
  const QList<Listenabschnitt> abschnitte = g.Abschnitte(m_Modell.Wettkaempfe());
  // A definition names the team classes; it lacks at most a fact it did not give in the standard's form.
  const QStringList klassen =
      g.Definition ? QStringList() : UnlesbareKlassen(m_Modell.Staffeln(), m_Modell.Wettkaempfe(), g.Definition);
  // A class counts as asked once any answer is stored for it; "JG;0;0", open at both ends, is an
  // answer too.
  const bool ungefragt =
      std::any_of(klassen.cbegin(), klassen.cend(), [&g](const QString& k) { return !g.Angaben.Klassen.contains(k); });
  // The question is spared only if no list fact is missing, no class is unasked and the direct
  // debit is not open.
  if (g.Fehlend(abschnitte).Keine() && !ungefragt && !g.LastschriftOffen(listen)) return true;
  // The direct debit appears only if the choice includes format 8 and the folder's facts offer it;
  // for "DSV 5 und DSV 8" the first condition holds as well.
  TListenangaben frage(ordner, g, abschnitte, (listen & Listen::Dsv8) && g.BietetLastschrift(), klassen, this);
  if (frage.exec() != QDialog::Accepted) return false;
  m_Modell.SetzeAngaben(Listenangaben::Lies(ordner));  // as the question stored them
  return true;
}

void TTransferDialog::SchalterBefundeClick() {
  const QString titel = NachSprache("Prüfung der Meldungen", "Check of the entries", "Contrôle des inscriptions");
  // Shows the findings of the last check as they stand; nothing is checked again here.
  TBerichtDialog bericht(titel, BefundeAlsHtml(m_Befunde, titel, Sprachkennung()), Sprachkennung(), this);
  bericht.exec();
}

void TTransferDialog::SchalterUebersichtClick() {
  const QString titel = NachSprache("Meldungen nach Wettkämpfen", "Entries by event", "Inscriptions par épreuve");
  const QString kopf = EntferneLeerzeichen(m_Wettkampfordner.Kopf().Bezeichnung) + QStringLiteral(" – ") + titel;
  // Made from the model read at opening, so it shows the same entries the run will use.
  TBerichtDialog bericht(titel, UebersichtAlsHtml(ErstelleUebersicht(m_Modell, Sprachkennung()), kopf, Sprachkennung()),
                         Sprachkennung(), this);
  bericht.exec();
}

// Warnings do not stop the run, but the user sees them once more and accepts them.
bool TTransferDialog::HinweiseAngenommen() {
  // Errors keep OK disabled and SchalterOKClick tests that first, so on that path only warnings
  // can be left here.
  if (m_Befunde.isEmpty()) return true;
  QStringList zeilen;
  // At most five findings are listed: seven give five lines and "…", exactly five give no "…".
  for (qsizetype i = 0; i < m_Befunde.size() && i < 5; ++i) zeilen << Befundzeile(m_Befunde[i], Sprachkennung());
  if (m_Befunde.size() > 5) zeilen << QStringLiteral("…");
  // the question first: a long list of findings scrolls, the question must not
  const QString frage =
      Pruefzusammenfassung(m_Befunde, Sprachkennung()) + QStringLiteral("\n\n") +
      NachSprache("Sollen die Meldungen trotzdem erstellt werden ?", "Create the entries all the same ?",
                  "Faut-il créer les inscriptions quand même ?") +
      QStringLiteral("\n\n") + zeilen.join(QStringLiteral("\n"));
  return WarnungJa(frage);
}

// Makes the set-up panel behave like a button: it sinks on press, and rises and acts on release.
// Returning true ends the handling of these events; everything else goes on to QDialog.
bool TTransferDialog::eventFilter(QObject* objekt, QEvent* e) {
  if (objekt == SchalterSetup || objekt == ImageSetup) {
    if (e->type() == QEvent::MouseButtonPress) {
      SetzeSetupGedrueckt(true);
      return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
      // Raised before the click is handled, because that opens a modal dialog and the panel would
      // stay sunken behind it.
      SetzeSetupGedrueckt(false);
      SchalterSetupClick();
      return true;
    }
  }
  return QDialog::eventFilter(objekt, e);
}

void TTransferDialog::SetzeSetupGedrueckt(bool gedrueckt) {
  SchalterSetup->setFrameShadow(gedrueckt ? QFrame::Sunken : QFrame::Raised);
  ImageSetup->move(ImageSetup->pos() + (gedrueckt ? QPoint(2, 2) : QPoint(-2, -2)));
}

void TTransferDialog::SchalterSetupClick() {
  // the system's print dialog would offer an empty list and a print button that does nothing
  if (!DruckerDa()) {
    ZeigeInformation(
        NachSprache("Es ist kein Drucker eingerichtet.\n\nMeldebogen und Meldeliste werden als PDF-Dateien "
                    "in den Ordner Export geschrieben:\n%1",
                    "No printer is set up.\n\nThe entry form and the entry list are written as PDF files "
                    "into the Export folder:\n%1",
                    "Aucune imprimante n'est installée.\n\nLe formulaire et la liste des inscriptions sont "
                    "écrits comme fichiers PDF dans le dossier Export :\n%1")
            .arg(QDir::toNativeSeparators(m_Wettkampfordner.Pfade().Export)));
    return;
  }
  // Works on m_Drucker itself, so the choice holds for both the preview and the run.
  QPrintDialog dialog(&m_Drucker, this);
  // the run names its PDF files itself (in Export, where no printer is installed)
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.exec();
  ZeigeDrucker();
}

void TTransferDialog::SchalterHilfeClick() { ZeigeHilfe(QStringLiteral("Transfer_Dialog")); }

// Preview and run both take the remarks from the field as it stands, so the preview also shows
// text that is not saved yet.
QStringList TTransferDialog::Bemerkungszeilen() const { return Bemerkungen::AusMemo(MemoBemerkungen->toPlainText()); }

// Taken from the labels, headings included, so that the form carries the wording the user had on
// screen when ticking.
QStringList TTransferDialog::AngezeigteVersicherungen() const {
  QStringList texte;
  for (const Blinklabel* l : Versicherung) texte << l->text();
  return texte;
}

// Prepares the data once and draws them as often as the preview asks. It needs neither ticked
// declarations nor a check without errors, as it does not start the run.
void TTransferDialog::SchalterVorschauClick() {
  // While no language is set (0), English is used.
  const char sprache = Programm::Sprache ? Programm::Sprache : 'E';
  Exportdaten daten;
  try {
    daten = BereiteLaufVor(m_Modell, Bemerkungszeilen(), AngezeigteVersicherungen(), sprache,
                           ComboListen->currentData().toInt());
  } catch (const DateiFehler& f) {
    ZeigeFehler(f.Meldung(sprache));
    return;
  }
  // printed from the preview as PDF: one file beside the run's, or in the folder while there is no Export yet
  if (m_Drucker.outputFormat() == QPrinter::PdfFormat)
    m_Drucker.setOutputFileName(PdfDatei(QFileInfo::exists(m_Wettkampfordner.Pfade().Export)
                                             ? m_Wettkampfordner.Pfade().Export
                                             : m_Wettkampfordner.Ordner(),
                                         Vorschautitel()));
  QPrintPreviewDialog vorschau(&m_Drucker, this);
  vorschau.setObjectName(QStringLiteral("Druckvorschau"));
  vorschau.setWindowTitle(NachSprache("Vorschau", "Preview", "Aperçu"));
  // large enough for a readable page and the whole tool bar
  const QRect bildschirm = screen()->availableGeometry();
  // A screen area of 1920 x 1080 gives 1536 x 972. Multiplying first loses less to integer
  // division.
  vorschau.resize(bildschirm.width() * 4 / 5, bildschirm.height() * 9 / 10);
  QString fehler;
  // The preview may ask for its pages several times, and an exception must not pass through Qt's
  // signal handling. So the error is kept as text and shown once, after closing. Capturing by
  // reference works because exec() returns only when the preview is done.
  connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* drucker) {
    try {
      ZeichneVorschau(*drucker, daten);
    } catch (const DruckFehler& f) {
      fehler = f.Meldung(sprache);
    } catch (const DateiFehler& f) {
      fehler = f.Meldung(sprache);
    }
  });
  vorschau.exec();
  // printing from the preview may have chosen another printer
  ZeigeDruckername();
  if (!fehler.isEmpty()) ZeigeFehler(fehler);
}

// Goes from question to question before anything is created: warnings first, then missing list
// facts. Each refusal returns with the dialog still open.
void TTransferDialog::SchalterOKClick() {
  if (!SchalterOK->isEnabled() || !HinweiseAngenommen()) return;
  try {
    if (!ListenangabenDa()) return;
  } catch (const DateiFehler& f) {
    ZeigeFehler(f.Meldung(Sprachkennung()));
    return;
  }
  // The run lets events be processed in between. Without this lock the user could press OK a
  // second time or change the remarks in the middle of it.
  setEnabled(false);
  // Unlocks the dialog on every way out that does not do so itself.
  auto wiederFrei = qScopeGuard([this] { setEnabled(true); });
  // Lets the disabled look be painted before the long work begins.
  QCoreApplication::processEvents();

  Laufparameter p;
  p.Bemerkungen = Bemerkungszeilen();
  p.Versicherungen = AngezeigteVersicherungen();
  p.Sprache = Sprachkennung();
  p.Kopien = Kopien->value();
  p.Listen = ComboListen->currentData().toInt();
  p.DruckeMeldebogen = DruckeMeldebogen;
  p.DruckeMeldeliste = DruckeMeldeliste;
  // Gives pending events their turn whenever the run calls it, so the window is repainted; the run
  // itself needs no knowledge of Qt's event loop.
  p.Zwischendurch = [] { QCoreApplication::processEvents(); };

  Laufergebnis ergebnis;
  Wartecursor warten;
  try {
    ergebnis = FuehreErstellungslaufAus(m_Modell, p);
  } catch (const std::exception& f) {
    // The guard would act only on return, after the message. Cursor and dialog are therefore given
    // back here first, and the guard is dismissed so as not to do it twice.
    warten.Ende();
    wiederFrei.dismiss();
    setEnabled(true);
    // The dialog stays open with the remarks as typed, so the user can try again.
    ZeigeFehler(Lauffehlertext(f, p.Sprache));
    return;
  }
  warten.Ende();
  // A printing error does not undo the run: it is reported, and the archive still goes on to the
  // dispatch step.
  if (!ergebnis.Druckfehler.isEmpty()) ZeigeFehler(ergebnis.Druckfehler);
  // An optional function; when none is set, the dialog just closes.
  if (ZeigeVersand)
    ZeigeVersand({ergebnis.Archiv, ergebnis.Empfaenger,
                  NachSprache("Bitte kontrollieren Sie den Ausdruck !", "Please check the printout !",
                              "Contrôlez l'expression, s.v.p. !")});
  // Reached only after a completed run. Cancelling and failing never give this result, so the
  // caller can tell by it that entries were created.
  done(ErgebnisOK);
}
