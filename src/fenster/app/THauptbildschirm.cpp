/*
 * Runs the main screen from the start checks through the choice of language to the buttons that
 * open the dialogs. FormActivate does the start once: scaling, folder check and lock, splash,
 * competition header, flags; a step that cannot go on emits Programmende(1) and returns false. A
 * click on a flag sets Programm::Sprache, relabels the long-lived dialogs in m_Fenster and calls
 * SetzeSchalter, which reads the files to decide which buttons show. That is repeated after the
 * club and entry dialogs. Each dialog pointer in m_Fenster may be null and is tested before use.
 */
#include "fenster/app/THauptbildschirm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "fenster/app/Bilder.h"
#include "kern/app/Ordnerwahl.h"
#include "kern/app/Schalterregeln.h"
#include "kern/app/Startpruefung.h"
#include "fenster/app/TAboutBoxTrans.h"
#include "fenster/app/TBildknopf.h"
#include "fenster/app/TOrdnerwahl.h"
#include "fenster/app/TTitelbildschirm.h"
#include "fenster/club/TmeldenderVerein.h"
#include "fenster/common/Bauhilfe.h"
#include "fenster/common/Hilfe.h"
#include "kern/common/Hilfedateien.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Skalierung.h"
#include "kern/common/Sprache.h"
#include "fenster/common/THinweisTrans.h"
#include "fenster/common/Wartecursor.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Ordnersperre.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Vereinsdateien.h"
#include "kern/data/Wettkampfdaten.h"
#include "fenster/entries/TMeldeDialog.h"
#include "kern/entries/Wettkampfeignung.h"
#include "fenster/export/TTransferDialog.h"
#include "fenster/shipping/TVersandadresse.h"
#include "fenster/officials/TKampfrichterDlg.h"

namespace {

QString KeineStaffelnText() {
  return NachSprache("Dieser Wettkampf hat keine Staffelwettkämpfe:\nStaffelmeldungen sind nicht möglich.",
                     "This competition has no relay events:\nno relay entries can be made.",
                     "Cette compétition n'a pas d'épreuves de relais :\naucune inscription de relais n'est possible.");
}

// The text is fixed in the language of its flag, since no language has been chosen while it is on
// view. It stays hidden until ZeigeFahnen.
QLabel* Aufforderung(QWidget* eltern, const char* name, const QRect& r, const char* text) {
  auto* l = Erzeuge<QLabel>(eltern, name, r);
  l->setText(QString::fromUtf8(text));
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  l->setStyleSheet(QStringLiteral("color: yellow;"));
  l->hide();
  return l;
}

// The emblem: 17 navy bars of 9 pixels, 4 apart, their heights two waves
// inside 208, 176, 217 x 89.
QList<QFrame*> BaueEmblem(QWidget* eltern) {
  static const int hoehen[17] = {89, 80, 57, 34, 25, 34, 57, 80, 89, 80, 57, 34, 25, 34, 57, 80, 89};
  QList<QFrame*> balken;
  for (int i = 0; i < 17; ++i) {
    auto* b = new QFrame(eltern);
    b->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    // Centres each bar on the emblem's middle line. Bar i = 3 is 34 high: x = 208 + 39 = 247, y =
    // 176 + 55 / 2 = 203. The last one starts at 208 + 208 = 416 and ends at 425, which is 208 +
    // 217.
    b->setGeometry(208 + 13 * i, 176 + (89 - hoehen[i]) / 2, 9, hoehen[i]);
    b->setAutoFillBackground(true);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    b->setPalette(pal);
    b->hide();
    balken.append(b);
  }
  return balken;
}

// Shows the splash and lets it be drawn once: the wait that follows lets no
// events through, so a window still unmapped would stay empty.
void ZeigeTitel(QWidget* titel) {
  titel->show();
  QElapsedTimer uhr;
  uhr.start();
  // Ends when the window system has exposed the window, when there is no native window to wait
  // for, or after about 500 ms, so a window that is never exposed cannot hold up the start.
  while (titel->windowHandle() && !titel->windowHandle()->isExposed() && uhr.elapsed() < 500)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  // repaint draws immediately, where update would wait for an event loop that does not run during
  // the loading.
  titel->repaint();
}

}  // namespace

// Builds the pieces at design size, 632 x 418, and leaves them hidden; the start and SetzeSchalter
// show them step by step. The window flags list title, system menu and close button, so there is
// none for minimizing or maximizing.
THauptbildschirm::THauptbildschirm(const QString& ordner, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_Ordner(ordner) {
  setObjectName(QStringLiteral("Hauptbildschirm"));
  setWindowTitle(QStringLiteral("QEL-Transfer"));
  QFont schrift(QStringLiteral("Arial"), 8);
  schrift.setBold(true);
  setFont(schrift);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0, 0, 255));
  setPalette(pal);
  resize(632, 418);
  // The pieces sit on this inner widget and not on the window, so ZentriereBuehne can shift the
  // whole layout by moving one widget.
  m_Buehne = new QWidget(this);
  m_Buehne->setObjectName(QStringLiteral("Buehne"));
  m_Buehne->setGeometry(0, 0, 632, 418);

  QFont memoSchrift(QStringLiteral("Arial"));
  // Set in pixels because BildScalieren multiplies pixelSize(), which is -1 for a font given in
  // points.
  memoSchrift.setPixelSize(12);
  memoSchrift.setBold(true);
  AnzeigeVeranstaltung = new QTextEdit(m_Buehne);
  AnzeigeVeranstaltung->setObjectName(QStringLiteral("AnzeigeVeranstaltung"));
  AnzeigeVeranstaltung->setGeometry(16, 16, 601, 65);
  AnzeigeVeranstaltung->setReadOnly(true);
  AnzeigeVeranstaltung->setFrameStyle(QFrame::NoFrame);
  AnzeigeVeranstaltung->setLineWrapMode(QTextEdit::NoWrap);
  AnzeigeVeranstaltung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AnzeigeVeranstaltung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Keeps Tab and the arrow keys on the buttons.
  AnzeigeVeranstaltung->setFocusPolicy(Qt::NoFocus);
  AnzeigeVeranstaltung->setFont(memoSchrift);
  AnzeigeVeranstaltung->setStyleSheet(QStringLiteral("QTextEdit { background: blue; color: yellow; }"));
  AnzeigeVeranstaltung->hide();

  PanelVerein =
      new TBildknopf(m_Buehne, "PanelVerein", "ImageVerein", Knopfbild(Knopfmotiv::Verein), {16, 88, 73, 49}, true);
  PanelMeldungen = new TBildknopf(m_Buehne, "PanelMeldungen", "ImageMeldungen", Knopfbild(Knopfmotiv::Einzel),
                                  {16, 151, 73, 49}, true);
  PanelStaffel =
      new TBildknopf(m_Buehne, "PanelStaffel", "ImageStaffel", Knopfbild(Knopfmotiv::Staffel), {16, 214, 73, 49}, true);
  PanelKari = new TBildknopf(m_Buehne, "PanelKari", "ImageKari", Knopfbild(Knopfmotiv::Kari), {16, 277, 73, 49}, true);
  PanelTransfer = new TBildknopf(m_Buehne, "PanelTransfer", "ImageTransfer", Knopfbild(Knopfmotiv::Transfer),
                                 {16, 340, 73, 49}, true);
  // The flags take no pressed look of their own: their bevel shows the chosen language and is set
  // by WaehleSprache.
  PanelDeutsch = new TBildknopf(m_Buehne, "PanelDeutsch", "Deutsch", Fahne('D'), {544, 88, 73, 49}, false);
  PanelEnglisch = new TBildknopf(m_Buehne, "PanelEnglisch", "Englisch", Fahne('E'), {544, 144, 73, 49}, false);
  PanelFranzoesisch =
      new TBildknopf(m_Buehne, "PanelFranzoesisch", "Franzoesisch", Fahne('F'), {544, 200, 73, 49}, false);
  PanelInfo = new TBildknopf(m_Buehne, "PanelInfo", "ImageInfo", Knopfbild(Knopfmotiv::Info), {544, 284, 73, 49}, true);
  PanelExit =
      new TBildknopf(m_Buehne, "PanelExit", "ImageExit", Knopfbild(Knopfmotiv::Exit), {544, 340, 73, 49}, true, true);

  LabelDeutsch =
      Aufforderung(m_Buehne, "LabelDeutsch", {428, 88, 113, 49}, "Bitte klicken Sie auf die deutsche Fahne.");
  LabelEnglisch = Aufforderung(m_Buehne, "LabelEnglisch", {428, 144, 113, 45}, "Please click on the Union Jack.");
  LabelFranzoesisch =
      Aufforderung(m_Buehne, "LabelFranzoesisch", {428, 200, 113, 49}, "Cliquez sur la tricolore, s.v.p.");
  Emblem = BaueEmblem(m_Buehne);

  connect(PanelDeutsch, &TBildknopf::Losgelassen, this, &THauptbildschirm::DeutschClick);
  connect(PanelEnglisch, &TBildknopf::Losgelassen, this, &THauptbildschirm::EnglischClick);
  connect(PanelFranzoesisch, &TBildknopf::Losgelassen, this, &THauptbildschirm::FranzoesischClick);
  connect(PanelVerein, &TBildknopf::Losgelassen, this, &THauptbildschirm::ImageVereinMouseUp);
  connect(PanelMeldungen, &TBildknopf::Losgelassen, this, &THauptbildschirm::ImageMeldungenMouseUp);
  connect(PanelStaffel, &TBildknopf::Losgelassen, this, &THauptbildschirm::ImageStaffelMouseUp);
  connect(PanelKari, &TBildknopf::Losgelassen, this, &THauptbildschirm::ImageKariMouseUp);
  connect(PanelTransfer, &TBildknopf::Losgelassen, this, &THauptbildschirm::ImageTransferMouseUp);
  connect(PanelInfo, &TBildknopf::Losgelassen, this, &THauptbildschirm::ImageInfoMouseUp);
  connect(PanelExit, &TBildknopf::Losgelassen, this, &THauptbildschirm::ImageExitMouseUp);

  // Tab and the arrows go through the buttons in screen order; hidden ones are passed over
  const QList<QWidget*> reihe{PanelDeutsch, PanelEnglisch, PanelFranzoesisch, PanelVerein, PanelMeldungen,
                              PanelStaffel, PanelKari,     PanelTransfer,     PanelInfo,   PanelExit};
  // setTabOrder joins two widgets at a time, so the chain is built from neighbouring pairs, in the
  // order of the list.
  for (qsizetype i = 1; i < reihe.size(); ++i) setTabOrder(reihe[i - 1], reihe[i]);
}

// Gets the keys that the focused button passes on to its parents; Return and Space are used up
// there. Arrows move the focus as Tab does. Escape works once the exit button is on view, so it
// does nothing during the start.
void THauptbildschirm::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: focusNextPrevChild(false); break;
    case Qt::Key_Down:
    case Qt::Key_Right: focusNextPrevChild(true); break;
    case Qt::Key_Escape:
      if (PanelExit->isVisible()) ImageExitMouseUp();
      break;
    case Qt::Key_F1: ZeigeHilfe(QStringLiteral("Uebersicht")); break;
    default: QWidget::keyPressEvent(e);
  }
}

void THauptbildschirm::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Puts the start off until the show event has returned, because the start opens dialogs and
  // processes events itself.
  if (!m_Gestartet) QTimer::singleShot(0, this, &THauptbildschirm::FormActivate);
}

void THauptbildschirm::ZeigeMaximiert() {
  // Sized before the first showing too, so the window does not come up at its design size.
  FuelleBildschirm();
  show();
  FuelleBildschirm();  // with its frame, where that is known at once
}

void THauptbildschirm::FuelleBildschirm() {
  const QScreen* schirm = screen();
  if (!schirm) return;
  const QRect frei = schirm->availableGeometry();
  // the frame is known once a window manager has put one around the window
  const QMargins rand = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  // The fixed size is that of the content, so the frame is taken off. With 1920 x 1040 free and
  // margins of 1 left, right and below and 30 above, the content gets 1918 x 1009.
  const QSize groesse = frei.size().shrunkBy(rand);
  // Equal minimum and maximum mean the size is already fixed. The comparisons here and for the
  // position keep a call without changes from causing new resize and move events, as moveEvent
  // calls this method again.
  if (size() != groesse || minimumSize() != maximumSize()) setFixedSize(groesse);
  if (pos() != frei.topLeft()) move(frei.topLeft());
}

void THauptbildschirm::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  ZentriereBuehne();
}

// A screen wider than 4:3 leaves room beside the scaled layout: it goes to both sides.
void THauptbildschirm::ZentriereBuehne() {
  const QSize layout(Skaliere(632), Skaliere(418));
  // In a window 1920 wide, a layout of 1440 gets 240 on each side. A layout wider than the window
  // starts at 0, so its left edge stays on view.
  m_Buehne->setGeometry(qMax(0, (width() - layout.width()) / 2), 0, layout.width(), qMax(layout.height(), height()));
}

void THauptbildschirm::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  // The flags count as the first picture: earlier paintings, with the emblem alone, are passed
  // over, and m_BildGemeldet limits the signal to one.
  if (m_BildGemeldet || PanelDeutsch->isHidden()) return;
  m_BildGemeldet = true;
  emit ErstesBild();
}

void THauptbildschirm::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // Brings a moved window back to the corner of the free area.
  if (isVisible()) FuelleBildschirm();
}

void THauptbildschirm::closeEvent(QCloseEvent* e) {
  e->accept();
  emit Programmende(0);
}

// Reports an error of the start without ending the program, so PruefeOrdner can still offer a
// choice of folders. The splash is closed first to clear the screen for the message, and the
// system's language serves because no flag has been clicked yet.
void THauptbildschirm::Startfehler(const QString& meldung) {
  if (m_Fenster.Titel) m_Fenster.Titel->close();
  Programm::Sprache = Systemsprache();
  QApplication::beep();
  ZeigeFehler(meldung);
}

// Emitting the signal does not leave the calling method: the caller has to return false itself to
// stop the start.
void THauptbildschirm::Abbruch(const QString& meldung) {
  Startfehler(meldung);
  emit Programmende(1);
}

bool THauptbildschirm::FormActivate() {
  if (m_Gestartet) return true;
  // Set before any work, since the steps below process events and a second showing could call this
  // method again.
  m_Gestartet = true;
  BestimmeSkalierung();
  // A copy of its own, because PruefeOrdner may replace it by the folder the user picks.
  QString ordner = Ordnerwahl::AlsOrdner(m_Ordner);
  if (!PruefeOrdner(ordner)) return false;
  QElapsedTimer uhr;
  // Started before the splash appears, so that loading and scaling count towards its time.
  uhr.start();
  ZeigeStartbild();
  Wartecursor warten;
  if (!LadeVeranstaltung(ordner, warten)) return false;
  ScaliereAlleFormulare();
  SchliesseTitelNachSeinerZeit(uhr);
  warten.Ende();
  ZeigeFahnen();
  return true;
}

void THauptbildschirm::BestimmeSkalierung() {
  // Takes the whole primary screen, not just its free area. It has to run first: the later steps
  // lay out and scale with the fraction set here.
  const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
  BerechneSkalierung(bildschirm.width(), bildschirm.height(), Programm::SkalierZaehler, Programm::SkalierNenner);
  if (m_Fenster.Hinweis) m_Fenster.Hinweis->Scalieren();
  QApplication::processEvents();
}

bool THauptbildschirm::PruefeOrdner(QString& ordner) {
  // An empty text means the folder passed. Otherwise the folder chosen in the dialog is written
  // back through the reference; an empty choice ends the program with code 1.
  if (const QString fehler = Ordnerwahl::Pruefe(ordner, Systemsprache()); !fehler.isEmpty()) {
    // a launcher starts in the home folder: offer the competitions instead of ending
    Startfehler(fehler);
    ordner = Ordnerwahl::HilfeVollstaendig() ? TOrdnerwahl::Waehle(ordner, this) : QString();
    if (ordner.isEmpty()) {
      emit Programmende(1);
      return false;
    }
  }
  // One copy per competition folder, held until the program ends. A lock whose owner
  // may still live on another computer is taken over only when the user says so.
  Ordnersperre::SetzeUebernahme([](const QString& datei, const Ordnersperre::Halter& h, Ordnersperre::Grund g) {
    // Grounds other than NichtErneuert are agreed to without a question. The callback is
    // registered before the lock is made, so it is in place when the lock needs it.
    return g != Ordnersperre::Grund::NichtErneuert || WarnungJa(UebernahmeFrage(datei, h, 'E'), KnopfNein);
  });
  m_Sperre = std::make_unique<Ordnersperre>(ordner);
  if (m_Sperre->Zustand() != Ordnersperre::Stand::Gehalten) {
    Abbruch(OrdnerBelegt(ordner, *m_Sperre).Meldung(Systemsprache()));
    return false;
  }
  // QFontInfo names the font really used, so a substitute for Arial is noticed. This is a notice
  // and no abort: the start goes on after it.
  if (!Start::SchriftGenuegt(QFontInfo(QFont(QStringLiteral("Arial"))).family())) {
    if (m_Fenster.Titel) m_Fenster.Titel->close();
    Programm::Sprache = Systemsprache();
    ZeigeFehler(Start::SchriftMeldung(Programm::Sprache));
  }
  return true;
}

void THauptbildschirm::ZeigeStartbild() {
  if (m_Fenster.Titel) ZeigeTitel(m_Fenster.Titel);
  QApplication::processEvents();
  for (QFrame* b : Emblem) b->show();
  // From here on a default QLocale formats in the German way, whatever the system's settings are.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

bool THauptbildschirm::LadeVeranstaltung(const QString& ordner, Wartecursor& warten) {
  m_Wettkampfordner.Oeffne(ordner);
  QString zeitraum;
  try {
    m_Wettkampfordner.LeseKopf();
    zeitraum = Start::Zeitraum(m_Wettkampfordner.Pfade().Wettkampf);
  } catch (const DateiFehler& f) {
    // The waiting cursor ends before the message, which needs the normal one to be answered.
    warten.Ende();
    Abbruch(f.Meldung(Systemsprache()));
    return false;
  }
  // Remembered after the header and period have been read, so a folder that fails there is not
  // stored.
  Ordnerwahl::Merke(ordner);
  AnzeigeVeranstaltung->clear();
  AnzeigeVeranstaltung->setPlainText(
      QStringList{m_Wettkampfordner.Kopf().Bezeichnung, zeitraum, m_Wettkampfordner.Kopf().Veranstaltungsort}.join(
          '\n'));
  // setAlignment works on the selected paragraphs; without the selection only the one at the
  // cursor would be centred. Moving the cursor to the start afterwards drops the selection again.
  AnzeigeVeranstaltung->selectAll();
  AnzeigeVeranstaltung->setAlignment(Qt::AlignHCenter);
  AnzeigeVeranstaltung->moveCursor(QTextCursor::Start);
  return true;
}

// The splash stays at least its time, without letting events through.
void THauptbildschirm::SchliesseTitelNachSeinerZeit(const QElapsedTimer& seitAnzeige) {
  // If the splash is due for 3000 ms and 1200 have passed, 1800 are slept; after a longer loading
  // the rest is negative and nothing is waited for.
  const qint64 rest = Start::SplashDauer() - seitAnzeige.elapsed();
  if (rest > 0) QThread::msleep(static_cast<unsigned long>(rest));
  if (m_Fenster.Titel) m_Fenster.Titel->close();
}

void THauptbildschirm::ZeigeFahnen() {
  for (QWidget* w : std::initializer_list<QWidget*>{PanelExit, PanelDeutsch, PanelEnglisch, PanelFranzoesisch,
                                                    LabelDeutsch, LabelEnglisch, LabelFranzoesisch})
    w->show();
  // Scales the whole layout, including buttons still hidden, so they have their final places when
  // SetzeSchalter shows them.
  BildScalieren();
  PanelDeutsch->setFocus();
}

// Covers the dialogs that are kept and used again. The entry and officials dialogs are created for
// each use and scaled there.
void THauptbildschirm::ScaliereAlleFormulare() {
  if (m_Fenster.About) m_Fenster.About->Scalieren();
  if (m_Fenster.Verein) m_Fenster.Verein->Scalieren();
  if (m_Fenster.Transfer) m_Fenster.Transfer->Scalieren();
  if (m_Fenster.Versand) m_Fenster.Versand->Scalieren();
}

// Multiplies the present sizes and places, so a second call would enlarge them again. At a factor
// of 2 the club button goes from 16, 88, 73 x 49 to 32, 176, 146 x 98.
void THauptbildschirm::BildScalieren() {
  QFont f = AnzeigeVeranstaltung->font();
  f.setPixelSize(Skaliere(f.pixelSize()));
  AnzeigeVeranstaltung->setFont(f);
  for (QLabel* l : {LabelDeutsch, LabelEnglisch, LabelFranzoesisch}) {
    QFont lf = l->font();
    // The labels take over the display's size, already scaled; their own font comes from the
    // window's, which is given in points and has no pixel size to multiply.
    lf.setPixelSize(f.pixelSize());
    l->setFont(lf);
  }
  QList<QWidget*> teile{AnzeigeVeranstaltung, LabelDeutsch, LabelEnglisch, LabelFranzoesisch};
  for (TBildknopf* k : {PanelVerein, PanelMeldungen, PanelStaffel, PanelKari, PanelTransfer, PanelDeutsch,
                        PanelEnglisch, PanelFranzoesisch, PanelInfo, PanelExit}) {
    teile << k;
    // The picture's place counts from its button and the button's from the inner widget, so both
    // need scaling, each once.
    k->ScaliereBild();
  }
  for (QFrame* b : Emblem) teile << b;
  for (QWidget* w : teile) w->setGeometry(Skaliere(w->geometry()));
  ZentriereBuehne();
}

// Sinks the chosen flag and raises the other two. The language must be set before Sprachenwahl,
// which fetches its texts through NachSprache.
void THauptbildschirm::WaehleSprache(char sprache, TBildknopf* flagge) {
  for (TBildknopf* k : {PanelDeutsch, PanelEnglisch, PanelFranzoesisch}) k->SetzeVertieft(k == flagge);
  Programm::Sprache = sprache;
  LadeQtUebersetzung(sprache);
  Sprachenwahl();
}

void THauptbildschirm::DeutschClick() { WaehleSprache('D', PanelDeutsch); }
void THauptbildschirm::EnglischClick() { WaehleSprache('E', PanelEnglisch); }
void THauptbildschirm::FranzoesischClick() { WaehleSprache('F', PanelFranzoesisch); }

void THauptbildschirm::Sprachenwahl() {
  // Lets the sunken flag be drawn before the relabelling and a possible club dialog.
  QApplication::processEvents();
  for (QLabel* l : {LabelDeutsch, LabelEnglisch, LabelFranzoesisch}) l->hide();
  HilfeSpracheGewechselt();
  PanelVerein->SetzeTipp(NachSprache(" meldender Verein ", " Entering Club ", " association inscriptant "));
  PanelMeldungen->SetzeTipp(
      NachSprache(" Eingabe von Einzel-Meldungen ", " Entering for individual events ", " Annonces particulières "));
  PanelKari->SetzeTipp(NachSprache(" Kampfrichter ", " Officials ", " Arbitres "));
  PanelTransfer->SetzeTipp(
      NachSprache(" Meldedatei erstellen ", " Creating Entering-File ", " construire le fichier des inscriptions "));
  // the club, transfer and shipping dialogs relabel themselves here too
  if (m_Fenster.Verein) m_Fenster.Verein->SetzeSprache();
  if (m_Fenster.About) m_Fenster.About->SetzeSprache();
  if (m_Fenster.Transfer) m_Fenster.Transfer->SetzeSprache();
  if (m_Fenster.Versand) m_Fenster.Versand->SetzeSprache();
  SetzeSchalter();
  // The entry buttons are still hidden when the club files do not allow entries yet. The club
  // dialog then opens by itself, and the buttons are worked out again from what it left behind.
  if (PanelMeldungen->isHidden()) {
    ZeigeVereinsdialog();
    SetzeSchalter();
  }
}

void THauptbildschirm::SetzeSchalter() {
  for (QWidget* w : std::initializer_list<QWidget*>{AnzeigeVeranstaltung, PanelInfo, PanelVerein}) w->show();
  // Comes before LeseSchaltersicht, so the decision about the buttons is made on the completed
  // files.
  ErgaenzeVereinsdateien(m_Wettkampfordner.Pfade(), m_Wettkampfordner.MitStunden(), Bemerkungen());
  const Schaltersicht sicht = LeseSchaltersicht(m_Wettkampfordner.Pfade());
  PanelMeldungen->setVisible(sicht.Meldungen);
  PanelStaffel->setVisible(sicht.Meldungen);
  // Without relay age classes the button stays on view, but its tooltip gives the reason and
  // ImageStaffelMouseUp shows it instead of the dialog.
  m_OhneStaffeln = StaffelAltersklassen(LeseAlleSaetze<TWettkampf>(m_Wettkampfordner.Pfade().Wettkampf)).isEmpty();
  PanelStaffel->SetzeTipp(m_OhneStaffeln ? KeineStaffelnText()
                                         : NachSprache(" Eingabe von Staffel-Meldungen ", " Entering for relay-events ",
                                                       " Annonces des relais "));
  PanelKari->setVisible(sicht.Meldungen);
  PanelTransfer->setVisible(sicht.Transfer);
}

void THauptbildschirm::ImageVereinMouseUp() {
  ZeigeVereinsdialog();
  SetzeSchalter();
}

void THauptbildschirm::ImageMeldungenMouseUp() {
  ZeigeMeldedialog(true);
  SetzeSchalter();
}

void THauptbildschirm::ImageStaffelMouseUp() {
  // the relay dialog would offer no age class to choose
  if (m_OhneStaffeln) {
    ZeigeInformation(KeineStaffelnText());
    return;
  }
  ZeigeMeldedialog(false);
  SetzeSchalter();
}

void THauptbildschirm::ZeigeVereinsdialog() {
  if (!m_Fenster.Verein) return;
  // Hidden first, so that exec shows the dialog anew and its show event runs, even if it was
  // already open.
  m_Fenster.Verein->hide();
  m_Fenster.Verein->exec();
}

// Created anew for each use, in the mode of its button.
void THauptbildschirm::ZeigeMeldedialog(bool einzelmodus) {
  // The smart pointer deletes the dialog after use; left to its parent, each one would stay in
  // memory as long as the main window.
  auto dialog = std::make_unique<TMeldeDialog>(m_Wettkampfordner, this);
  // Set before scaling and showing, so the dialog knows its mode by then.
  dialog->Einzelmodus = einzelmodus;
  dialog->Scalieren();
  dialog->hide();
  dialog->exec();
}

void THauptbildschirm::ImageKariMouseUp() { ZeigeKampfrichterdialog(); }

// Created anew for each use and scaled from its design size each time.
void THauptbildschirm::ZeigeKampfrichterdialog() {
  auto dialog = std::make_unique<TKampfrichterDlg>(m_Wettkampfordner, this);
  dialog->Scalieren();
  dialog->hide();
  dialog->exec();
}
void THauptbildschirm::ImageTransferMouseUp() { ZeigeTransferdialog(); }

void THauptbildschirm::ZeigeTransferdialog() {
  if (!m_Fenster.Transfer) return;
  m_Fenster.Transfer->hide();
  m_Fenster.Transfer->exec();
}

QStringList THauptbildschirm::Bemerkungen() const {
  // Without the transfer dialog there are no remarks, and SetzeSchalter passes on an empty list.
  if (!m_Fenster.Transfer) return {};
  return m_Fenster.Transfer->Bemerkungszeilen();
}

void THauptbildschirm::ImageInfoMouseUp() {
  if (!m_Fenster.About) return;
  m_Fenster.About->hide();
  m_Fenster.About->exec();
}

// Goes through closeEvent, so the button, Escape and the title bar end the program in the same
// way, with code 0.
void THauptbildschirm::ImageExitMouseUp() { close(); }
