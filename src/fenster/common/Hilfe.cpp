#include "fenster/common/Hilfe.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "fenster/common/Fensterlage.h"
#include "kern/common/Hilfedateien.h"
#include "fenster/common/HilfeNaht.h"
#include "fenster/common/Hinweis.h"
#include "kern/common/Sprache.h"

namespace {

struct Zustand {
  QString thema;
  QPointer<QWidget> fenster;
};

Zustand& Z() {
  static Zustand z;
  return z;
}

// Help asked for in a modal dialog belongs to that dialog: its modality then leaves
// the help window in front and open to input while the dialog stays open.
QWidget* Fenster() {
  QWidget* besitzer = QApplication::activeModalWidget();
  QWidget* f = Z().fenster;
  if (!f) {
    f = new QWidget(besitzer, Qt::Window);
    f->setObjectName(QStringLiteral("Hilfefenster"));
    f->setAttribute(Qt::WA_DeleteOnClose);
    auto* browser = new QTextBrowser(f);
    browser->setObjectName(QStringLiteral("Hilfetext"));
    browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(f);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    // Escape closes it, also where no window manager gives it a close box
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), f), &QShortcut::activated, f, &QWidget::close);
    Z().fenster = f;
  } else if (besitzer && f->parentWidget() != besitzer) {
    f->setParent(besitzer, f->windowFlags());  // this hides it
  }
  if (!f->isVisible()) {
    // at most nine tenths of the screen, so that its frame fits as well
    const QScreen* schirm = f->screen();
    const QRect frei = schirm ? schirm->availableGeometry() : QRect(0, 0, 640, 480);
    f->resize(qMin(720, frei.width() * 9 / 10), qMin(600, frei.height() * 9 / 10));
    ZentriereUeberEltern(f);
  }
  return f;
}

void Oeffne(const QString& thema) {
  const QString datei = HilfeDatei(Programm::Sprache);
  if (!QFileInfo::exists(datei)) {
    ZeigeFehler(NachSprache("Die Hilfedatei fehlt:\n", "The help file is missing:\n", "Le fichier d'aide manque :\n") +
                datei);
    return;
  }
  QWidget* f = Fenster();
  f->setWindowTitle(NachSprache("QEL-Transfer - Hilfe", "QEL-Transfer - Help", "QEL-Transfer - Aide"));
  QUrl ziel = QUrl::fromLocalFile(datei);
  ziel.setFragment(thema);
  auto* browser = f->findChild<QTextBrowser*>(QStringLiteral("Hilfetext"));
  browser->setSource(ziel);
  if (!thema.isEmpty()) browser->scrollToAnchor(thema);
  f->show();
  f->raise();
  f->activateWindow();
}

}  // namespace

void ZeigeHilfe(const QString& thema) {
  if (HilfeNaht* naht = HilfeNaht::Aktive()) return naht->Zeichne(thema);
  Z().thema = thema;
  Oeffne(thema);
}

void HilfeSpracheGewechselt() {
  if (Z().fenster && Z().fenster->isVisible()) Oeffne(Z().thema);
}
