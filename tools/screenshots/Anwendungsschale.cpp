// The windows of the application shell.
#include <QApplication>
#include <QTimer>
#include <QScreen>
#include <QTabWidget>

#include "fenster/app/TAboutBoxTrans.h"
#include "fenster/app/TEinstellungsdialog.h"
#include "fenster/app/THauptbildschirm.h"
#include "fenster/app/TTitelbildschirm.h"
#include "Aufnahme.h"
#include "fenster/common/Hilfe.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/THinweisTrans.h"
#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"

namespace {

// Each call builds a fresh window, so one picture's state cannot leak into another. The about box
// is a child of the main window and is deleted with it; the main window itself has no parent and
// passes to the caller.
THauptbildschirm* Hauptbildschirm() {
  auto* haupt = new THauptbildschirm(Aufnahme::Demo().Ordner());
  auto* about = new TAboutBoxTrans(haupt);
  haupt->SetzeFenster({.About = about});
  haupt->resize(QGuiApplication::primaryScreen()->availableGeometry().size());
  haupt->FormActivate();
  return haupt;
}

// The first button of the list is also handed over on its own as the third value, for example
// KnopfJa for the question, so knoepfe must not be empty.
QWidget* Meldung(const char* text, const QList<Knopf>& knoepfe, Hinweisart art) {
  auto* dialog = new THinweisTrans;
  dialog->Scalieren();
  dialog->Vorbereiten({QString::fromUtf8(text), knoepfe, knoepfe.first(), art});
  return dialog;
}

// Namespace-scope objects like this one are constructed before main(), while a widget needs a
// running QApplication; the lambda puts off creating the window until it is called.
const Aufnahme start("hauptbildschirm-1-start", [] { return Hauptbildschirm(); });
const Aufnahme gewaehlt("hauptbildschirm-2-sprache", []() -> QWidget* {
  THauptbildschirm* haupt = Hauptbildschirm();
  // Read when the lambda runs; any value other than 'D' or 'E' takes the French branch.
  const char s = Programm::Sprache;
  if (s == 'D')
    haupt->DeutschClick();
  else if (s == 'E')
    haupt->EnglischClick();
  else
    haupt->FranzoesischClick();
  return haupt;
});
const Aufnahme titel("titelbildschirm", [] { return new TTitelbildschirm; });
const Aufnahme info("about-1-info", [] {
  auto* about = new TAboutBoxTrans;
  about->Scalieren();
  return about;
});
const Aufnahme dank("about-2-dank", [] {
  auto* about = new TAboutBoxTrans;
  about->Scalieren();
  // The zero timer fires from the event loop, after the box has been returned, and turns to the
  // second tab (index 1). With about as context, the call is dropped if the box is deleted first.
  QTimer::singleShot(0, about, [about] { about->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1); });
  return about;
});
const Aufnahme einstellungen("einstellungen", [] {
  auto* dialog = new TEinstellungsdialog;
  dialog->Scalieren();
  return dialog;
});
const Aufnahme frage("hinweis-frage", [] {
  return Meldung("Sollen die Angaben gespeichert werden?", {KnopfJa, KnopfNein, KnopfAbbruch}, Hinweisart::Frage);
});
const Aufnahme fehler("hinweis-fehler", [] {
  return Meldung("Syntax-Error !\n\n\" 1:26,00\"", {KnopfOK, KnopfHilfe}, Hinweisart::Fehler);
});
const Aufnahme auskunft("hinweis-information",
                        [] { return Meldung("Information", {KnopfOK}, Hinweisart::Information); });
const Aufnahme warnung("hinweis-warnung", [] {
  return Meldung("1\n2\n3\n4\n5\n6\n7\n8\n9", {KnopfAbbrechen, KnopfWiederholen, KnopfIgnorieren}, Hinweisart::Warnung);
});
const Aufnahme hilfe("hilfe", []() -> QWidget* {
  ZeigeHilfe(QStringLiteral("Einzelmeldungen"));
  // The help window is looked up by object name among the top-level widgets; without a match the
  // result is null.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("Hilfefenster")) return w;
  return nullptr;
});

}  // namespace
