/*
 * Builds the splash window in its constructor: a raised frame, the title picture, the program's
 * name and the version, placed by fixed pixel coordinates and centred on the primary screen.
 * Showing and closing it is left to the owner.
 */
#include "fenster/app/TTitelbildschirm.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextEdit>

#include "fenster/app/Bilder.h"
#include "kern/common/Version.h"

TTitelbildschirm::TTitelbildschirm(QWidget* eltern)
    : QWidget(eltern,
              Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("Titelbildschirm"));
  setFixedSize(424, 245);
  // takes no input, without the grey look of a disabled window
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);

  // Comes after setFixedSize, so rect() is already the full 424 x 245. Being the first child, the
  // frame lies beneath the widgets made after it.
  auto* rahmen = new QFrame(this);
  rahmen->setObjectName(QStringLiteral("Rahmen"));
  rahmen->setGeometry(rect());
  rahmen->setFrameStyle(QFrame::Panel | QFrame::Raised);
  rahmen->setLineWidth(7);

  Bild = new QLabel(this);
  Bild->setObjectName(QStringLiteral("Bild"));
  Bild->setGeometry(23, 27, 128, 128);
  Bild->setScaledContents(true);
  Bild->setPixmap(Titelbild());

  QFont schrift(QStringLiteral("Arial"));
  // Sized in pixels like the geometry below, so the two lines fit their box whatever the screen's
  // resolution.
  schrift.setPixelSize(27);
  schrift.setBold(true);
  schrift.setItalic(true);
  Memo1 = new QTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(160, 40, 250, 90);
  Memo1->setFrameStyle(QFrame::NoFrame);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setFont(schrift);
  Memo1->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; color: #800000; }"));
  Memo1->setPlainText(QStringLiteral("QEL-Transfer\nfür Linux"));
  // setAlignment works on the paragraphs the selection touches; without selecting both lines only
  // one would be centred. Moving the cursor afterwards removes the selection, which would
  // otherwise show as a highlight.
  Memo1->selectAll();
  Memo1->setAlignment(Qt::AlignHCenter);
  Memo1->moveCursor(QTextCursor::Start);

  LabelVersion = new QLabel(QStringLiteral("( Version %1 )").arg(QLatin1String(QelVersionstext)), this);
  LabelVersion->setObjectName(QStringLiteral("LabelVersion"));
  LabelVersion->setGeometry(160, 150, 250, 20);
  LabelVersion->setAlignment(Qt::AlignHCenter);
  QFont klein(QStringLiteral("Arial"), 10);
  klein.setBold(true);
  LabelVersion->setFont(klein);

  // Subtracts half the window from the middle of the screen: on 1920 x 1080 that is (959, 539) -
  // (211, 122), so the corner goes to (748, 417).
  move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
}
