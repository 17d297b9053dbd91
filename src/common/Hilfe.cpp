/*
 * Shows the help file of the current language in one reused window. ZeigeHilfe hands the topic to
 * an active HilfeNaht; otherwise it stores the topic and Oeffne loads the file there.
 * HilfeSpracheGewechselt repeats Oeffne with the stored topic, so a visible window follows the
 * language.
 */
#include "common/Hilfe.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "common/HilfeNaht.h"
#include "common/Hilfedateien.h"
#include "common/Hinweis.h"
#include "common/Sprache.h"

namespace {

struct Zustand {
  QString thema;
  // Becomes null when WA_DeleteOnClose destroys the window, so Fenster() then builds a new one.
  QPointer<QWidget> fenster;
};

Zustand& Z() {
  static Zustand z;
  return z;
}

QWidget* Fenster() {
  if (!Z().fenster) {
    auto* f = new QWidget(nullptr, Qt::Window);
    f->setObjectName(QStringLiteral("Hilfefenster"));
    f->setAttribute(Qt::WA_DeleteOnClose);
    auto* browser = new QTextBrowser(f);
    browser->setObjectName(QStringLiteral("Hilfetext"));
    browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(f);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    f->resize(720, 600);
    Z().fenster = f;
  }
  return Z().fenster;
}

void Oeffne(const QString& thema) {
  const QString datei = HilfeDatei(Programm::Sprache);
  // Checked before Fenster(), so a missing file creates no empty window.
  if (!QFileInfo::exists(datei)) {
    ZeigeHinweis(NachSprache("Die Hilfedatei fehlt:\n", "The help file is missing:\n", "Le fichier d'aide manque :\n") + datei,
                 1, 1, KnopfOK, 0, 0, 'E');
    return;
  }
  QWidget* f = Fenster();
  f->setWindowTitle(NachSprache("QEL-Transfer - Hilfe", "QEL-Transfer - Help", "QEL-Transfer - Appui"));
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
  // A topic recorded here leaves Z() unchanged, so a later language change ignores it.
  if (HilfeNaht* naht = HilfeNaht::Aktive()) return naht->Zeichne(thema);
  Z().thema = thema;
  Oeffne(thema);
}

void HilfeSpracheGewechselt() {
  if (Z().fenster && Z().fenster->isVisible()) Oeffne(Z().thema);
}
