/*
 * Shows messages through one reusable modal dialog. Zeige() has Vorbereiten() refill text,
 * buttons, symbol and colours, then runs exec(), which ends through done() in SchalterClick() or
 * reject(). m_Art ties these steps together: it holds the button kind at each of the three
 * positions, 0 for a hidden one, and both clicks and Escape are answered from it. Scalieren() must
 * run only once per dialog, because it multiplies the current geometry.
 */
#include "fenster/common/THinweisTrans.h"

#include <QKeyEvent>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

#include "fenster/common/Fensterlage.h"
#include "fenster/common/Knopfwoerter.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/Skalierung.h"
#include "kern/common/Sprache.h"
#include "fenster/common/Symbole.h"

namespace {

// Handed out by reference, so that the constructor and destructor can set and clear the pointer
// itself.
THinweisTrans*& Einzige() {
  static THinweisTrans* dialog = nullptr;
  return dialog;
}

QString Beschriftung(int knopf, int position) {
  // Row knopf - 1 belongs to button kind knopf, so the rows must keep the order of the kinds 1 to
  // 10.
  static const Sprachtext texte[] = {
      {"OK", "OK", "OK"},
      {"stornieren", "cancel", "annuler"},
      Knopfwort::Hilfe,
      {"ja", "yes", "oui"},
      {"nein", "no", "non"},
      {"schließen", "close", "fermé"},
      {"abbrechen", "abort", "arréter"},
      {"wiederholen", "retry", "répéter"},
      {"ignorieren", "ignore", "négliger"},
      {"alle", "all", "tout"},
  };
  if (knopf < 1 || knopf > 10) return {};
  // French Abort and Ignore read differently on the left button
  if (Programm::Sprache == 'F' && position == 1) {
    if (knopf == KnopfAbbrechen) return QStringLiteral("arrêter");
    if (knopf == KnopfIgnorieren) return QStringLiteral("ignorer??");
  }
  return texte[knopf - 1].Text();
}

QStyle::StandardPixmap Symbolbild(int knopf) {
  switch (knopf) {
    case KnopfOK: return QStyle::SP_DialogOkButton;
    case KnopfAbbruch: return QStyle::SP_DialogCancelButton;
    case KnopfHilfe: return QStyle::SP_DialogHelpButton;
    case KnopfJa: return QStyle::SP_DialogYesButton;
    case KnopfNein: return QStyle::SP_DialogNoButton;
    case KnopfSchliessen: return QStyle::SP_DialogCloseButton;
    case KnopfAbbrechen: return QStyle::SP_DialogAbortButton;
    case KnopfWiederholen: return QStyle::SP_DialogRetryButton;
    case KnopfIgnorieren: return QStyle::SP_DialogIgnoreButton;
    default: return QStyle::SP_DialogYesToAllButton;
  }
}

QFrame* Tafel(QWidget* eltern, const char* name, const QRect& r, const QColor& farbe) {
  auto* f = new QFrame(eltern);
  f->setObjectName(QLatin1String(name));
  f->setGeometry(r);
  f->setFrameStyle(QFrame::Panel | QFrame::Raised);
  f->setLineWidth(2);
  // Without this a child frame does not paint its own Window colour, and the colour Vorbereiten()
  // gives Gruppe3 for the message kind would not show.
  f->setAutoFillBackground(true);
  QPalette pal = f->palette();
  pal.setColor(QPalette::Window, farbe);
  f->setPalette(pal);
  return f;
}

// Lines as a field of `breite` pixels shows them, long lines wrapping.
int AngezeigteZeilen(const QStringList& zeilen, const QFont& schrift, qreal breite) {
  int anzahl = 0;
  for (const QString& z : zeilen) {
    QTextLayout layout(z, schrift);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int n = 0;
    while (true) {
      QTextLine zeile = layout.createLine();
      if (!zeile.isValid()) break;
      // The width decides how much text this line takes, so it must be set before the next
      // createLine(), which continues where this one ended.
      zeile.setLineWidth(breite);
      ++n;
    }
    layout.endLayout();
    // An empty line still takes up a row in the field, hence at least 1.
    anzahl += qMax(1, n);
  }
  return anzahl;
}

}  // namespace

THinweisTrans::THinweisTrans(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("HinweisTrans"));
  setModal(true);
  QFont schrift(QStringLiteral("Arial"), 8);
  schrift.setBold(true);
  setFont(schrift);
  // Equal minimum and maximum size is what SkaliereFormular recognises as a fixed window, so the
  // scaled dialog stays fixed too.
  setFixedSize(404, 200);
  resize(404, 200);

  Panel1 = Tafel(this, "Panel1", {5, 8, 395, 113}, QColor(192, 192, 192));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  struct Bild {
    QLabel** ziel;
    const char* name;
    Symbol symbol;
  };
  for (const Bild& b : {Bild{&Hand, "Hand", Symbol::Hand}, Bild{&Auskunft, "Auskunft", Symbol::Auskunft},
                        Bild{&Fragezeichen, "Fragezeichen", Symbol::Fragezeichen},
                        Bild{&Ausrufezeichen, "Ausrufezeichen", Symbol::Ausrufezeichen}}) {
    auto* l = new QLabel(Panel1);
    l->setObjectName(QLatin1String(b.name));
    l->setGeometry(8, 24, 54, 72);
    // The pixmap is 108 x 144; the label shrinks it to its own 54 x 72 and, once scaled, stretches
    // it to the new size.
    l->setScaledContents(true);
    l->setPixmap(ZeichneSymbol(b.symbol));
    l->hide();
    *b.ziel = l;
  }
  Textfeld = new QTextEdit(Panel1);
  Textfeld->setObjectName(QStringLiteral("Textfeld"));
  Textfeld->setGeometry(72, 8, 313, 97);
  Textfeld->setReadOnly(true);
  Textfeld->setFrameStyle(QFrame::NoFrame);
  Textfeld->setFocusPolicy(Qt::NoFocus);
  Textfeld->setLineWrapMode(QTextEdit::WidgetWidth);
  // on the panel's silver; a style sheet here would stop the scaled font reaching the field
  QPalette grund = Textfeld->palette();
  grund.setColor(QPalette::Base, Qt::transparent);
  Textfeld->setPalette(grund);

  Gruppe3 = Tafel(this, "Gruppe3", {61, 134, 281, 53}, QColor(192, 192, 192));
  QPushButton** schalter[] = {&Schalter1, &Schalter2, &Schalter3};
  for (int i = 0; i < 3; ++i) {
    auto* s = new QPushButton(Gruppe3);
    s->setObjectName(QStringLiteral("Schalter%1").arg(i + 1));
    s->setGeometry(16 + 88 * i, 10, 73, 33);
    // a button that takes the focus becomes the default: Return presses the focused one
    s->setAutoDefault(true);
    s->hide();
    connect(s, &QPushButton::clicked, this, [this, i] { SchalterClick(i + 1); });
    s->installEventFilter(this);
    *schalter[i] = s;
  }
  // Only the first dialog registers; a further one built beside it leaves Instanz() unchanged.
  if (!Einzige()) Einzige() = this;
}

THinweisTrans::~THinweisTrans() {
  // A dialog that never registered must not clear the pointer of the one that did. Once cleared,
  // the next Instanz() call builds a new dialog and does not return a deleted one.
  if (Einzige() == this) Einzige() = nullptr;
}

THinweisTrans* THinweisTrans::Instanz() {
  if (!Einzige()) new THinweisTrans;
  return Einzige();
}

void THinweisTrans::Scalieren() {
  SkaliereFormular(this);
  const int bildhoehe = QGuiApplication::primaryScreen()->geometry().height();
  // Replaces the height SkaliereFormular has just set, keeping the scaled width: a screen 480 high
  // gives 56 + 45 = 101, one 1080 high 126 + 45 = 171.
  Textfeld->resize(Textfeld->width(), static_cast<int>(7.0 * bildhoehe / 60 + 45));
}

QPushButton* THinweisTrans::Schalter(int position) const {
  return position == 1 ? Schalter1 : position == 2 ? Schalter2 : Schalter3;
}

void THinweisTrans::FuelleText(const QString& text) {
  Textfeld->clear();
  Textfeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  const QStringList zeilen = text.split(QLatin1Char('\n'));
  // The usable line width: frame, scroll bar and the document margin on both sides are taken off.
  // The bar is counted even if it is switched off below, so the estimate errs towards more lines,
  // not fewer.
  const qreal breite = Textfeld->width() - 2 * Textfeld->frameWidth() -
                       Textfeld->verticalScrollBar()->sizeHint().width() - 2 * Textfeld->document()->documentMargin();
  const int angezeigt = AngezeigteZeilen(zeilen, Textfeld->font(), breite);
  // Blank lines on top push short texts towards the middle: one displayed line gets 3, two or
  // three get 2, four or five get 1, longer texts none.
  const int leer = angezeigt == 1 ? 3 : angezeigt <= 3 ? 2 : angezeigt <= 5 ? 1 : 0;
  Textfeld->setPlainText(QString(leer, QLatin1Char('\n')) + zeilen.join(QLatin1Char('\n')));
  QTextCursor c(Textfeld->document());
  c.select(QTextCursor::Document);
  QTextBlockFormat mitte;
  mitte.setAlignment(Qt::AlignHCenter);
  c.mergeBlockFormat(mitte);
  // Blank lines count as well. Seven displayed lines (0 + 7) still do without the bar, eight keep
  // it.
  if (leer + angezeigt < 8) Textfeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void THinweisTrans::Vorbereiten(const Hinweis& hinweis) {
  FuelleText(hinweis.text);
  QApplication::processEvents();
  for (QPushButton* s : {Schalter1, Schalter2, Schalter3}) {
    // The marks of the previous message must go: showEvent() gives the focus to the first default
    // button it meets, counting from the right, which could otherwise be an old one.
    s->setDefault(false);
    s->hide();
  }
  for (QLabel* l : {Hand, Auskunft, Fragezeichen, Ausrufezeichen}) l->hide();
  QApplication::processEvents();

  // one button sits in the middle; two on the left and right; three everywhere
  const QList<Knopf>& k = hinweis.knoepfe;
  const int anzahl = int(qMin<qsizetype>(k.size(), 3));
  // A default that is not among the buttons gives indexOf -1, raised to 0, so the first button
  // takes its place. The result counts from 1.
  const int vorgabe = int(qMax<qsizetype>(0, k.indexOf(hinweis.vorgabe))) + 1;
  m_Art[0] = m_Art[1] = m_Art[2] = 0;
  int vorgabePosition = 2;
  if (anzahl == 1) {
    m_Art[1] = k[0];
  } else if (anzahl == 2) {
    m_Art[0] = k[0];
    m_Art[2] = k[1];
    // With two buttons the second one stands at position 3, so a default of 2 becomes 3 and a
    // default of 1 stays 1.
    vorgabePosition = vorgabe == 2 ? 3 : 1;
  } else if (anzahl == 3) {
    m_Art[0] = k[0];
    m_Art[1] = k[1];
    m_Art[2] = k[2];
    vorgabePosition = vorgabe;
  }
  Schalter(vorgabePosition)->setDefault(true);

  struct ArtDarstellung {
    Hinweisart art;
    Sprachtext titel;
    QLabel* bild;
    QColor farbe;
  };
  const ArtDarstellung arten[] = {
      {Hinweisart::Frage, {"Frage", "Question", "Question"}, Fragezeichen, QColor(51, 204, 102)},
      {Hinweisart::Fehler, {"Fehler", "Error", "Faute"}, Hand, QColor(255, 0, 0)},
      {Hinweisart::Information, {"Information", "Information", "Information"}, Auskunft, QColor(0, 0, 255)},
      {Hinweisart::Warnung, {"Warnung", "Warning", "Avertissement"}, Ausrufezeichen, QColor(255, 255, 0)},
  };
  for (const ArtDarstellung& a : arten) {
    if (a.art != hinweis.art) continue;
    if (Programm::Sprache == 'D' || Programm::Sprache == 'E' || Programm::Sprache == 'F')
      setWindowTitle(a.titel.Text());
    a.bild->show();
    QPalette pal = Gruppe3->palette();
    pal.setColor(QPalette::Window, a.farbe);
    Gruppe3->setPalette(pal);
  }

  for (int p = 1; p <= 3; ++p) {
    QPushButton* s = Schalter(p);
    // Cleared for hidden buttons too, so no caption of an earlier message is left on them.
    s->setText(QString());
    if (m_Art[p - 1] == 0) continue;
    s->setText(Beschriftung(m_Art[p - 1], p));
    s->setIcon(style()->standardIcon(Symbolbild(m_Art[p - 1])));
    s->show();
  }
  QApplication::processEvents();
  repaint();
  QApplication::processEvents();
}

int THinweisTrans::Zeige(const Hinweis& hinweis) {
  Vorbereiten(hinweis);
  // exec() on a dialog already visible would cause no new show event; hiding it first lets
  // showEvent() centre it and set the focus for this message.
  if (isVisible()) hide();
  QApplication::processEvents();
  return exec();
}

void THinweisTrans::showEvent(QShowEvent* e) {
  // Done at each showing, since the one dialog serves whatever window is in front at the time.
  ZentriereUeberEltern(this);
  QDialog::showEvent(e);
  // the last button marked as default takes the focus
  for (QPushButton* s : {Schalter3, Schalter2, Schalter1})
    if (s->isDefault()) {
      s->setFocus();
      break;
    }
}

bool THinweisTrans::eventFilter(QObject* objekt, QEvent* e) {
  // A push button goes down on the key press and clicks on the release, so both are swallowed. The
  // type test comes first because the cast to QKeyEvent holds only for these events.
  if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space)
    return true;
  return QDialog::eventFilter(objekt, e);
}

void THinweisTrans::SchalterClick(int position) {
  const int art = m_Art[position - 1];
  if (art == KnopfHilfe) return;  // the caller opens its help topic after the dialog closed
  done(ErgebnisVon(art));
}

// Cancel is looked for before No, so Escape on Yes / No / Cancel answers Cancel. With neither on
// offer nothing happens and the dialog stays open, as the base class's reject() is not called.
void THinweisTrans::reject() {
  for (int gesucht : {int(KnopfAbbruch), int(KnopfNein)})
    for (int p = 1; p <= 3; ++p)
      if (m_Art[p - 1] == gesucht) {
        done(ErgebnisVon(gesucht));
        return;
      }
}
