// qel-fehlerlauf-dialog FOLDER ACTION: opens the real dialog of the desktop program
// offscreen on the competition folder FOLDER, does one action as a user would, and
// exits, so that the fault runs can kill it at any moment of that action.
//   speichern        the entry dialog saves a new swimmer with one entry (no sort)
//   sortieren        the entry dialog (individual) closes, which sorts EMeldung.Dat
//   staffel-sortieren the same in relay mode for SMeldung.Dat
//   kari-loeschen    the officials dialog deletes the first official of its list
// The action's own questions are answered Yes; any other message is printed on stderr
// as one line and the exit status is 1. Exit 2: wrong usage or the action could not be reached.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "fenster/app/TAnwendung.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/HinweisNaht.h"
#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"
#include "fenster/entries/TMeldeDialog.h"
#include "fenster/officials/TKampfrichterDlg.h"

namespace {

int Abbruch(const char* warum) {
  std::fprintf(stderr, "qel-fehlerlauf-dialog: %s\n", warum);
  return 2;
}

template <class W>
W* Teil(QWidget* dialog, const char* name) {
  return dialog->findChild<W*>(QLatin1String(name));
}

void Waehle(QComboBox* liste, int index) {
  liste->setCurrentIndex(index);
  emit liste->activated(index);
}

void Tippe(QWidget* feld, const QString& text) {
  feld->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Tab);
}

// Through the event loop, as a mouse click is: a file error takes the program's own
// way to its message.
void Druecke(QPushButton* knopf) {
  QMetaObject::invokeMethod(knopf, &QPushButton::click, Qt::QueuedConnection);
  QCoreApplication::sendPostedEvents();
}

bool Zeige(QWidget* dialog) {
  dialog->show();
  QApplication::setActiveWindow(dialog);
  return QTest::qWaitForWindowExposed(dialog) && QTest::qWaitForWindowActive(dialog);
}

int Speichern(const Wettkampfordner& ordner, HinweisNaht& hinweise) {
  TMeldeDialog d(ordner);
  d.Einzelmodus = true;
  d.Scalieren();
  if (!Zeige(&d)) return Abbruch("the entry dialog does not show");
  auto* wahl = Teil<QComboBox>(&d, "ComboAktiver");
  if (!wahl || wahl->count() == 0) return Abbruch("no chooser");
  Waehle(wahl, 0);  // " ### neuer Name ###" sorts first
  auto* familienname = Teil<QLineEdit>(&d, "Familienname");
  auto* vorname = Teil<QLineEdit>(&d, "Vorname");
  auto* jahrgang = Teil<QLineEdit>(&d, "Jahrgang");
  if (!familienname || !vorname || !jahrgang) return Abbruch("no person fields");
  familienname->clear();
  Tippe(familienname, QStringLiteral("Aachener"));
  vorname->clear();
  Tippe(vorname, QStringLiteral("Fritz"));
  Tippe(jahrgang, QStringLiteral("2010"));
  auto* bereich = Teil<QScrollArea>(&d, "ScrollBox1");
  auto* wk = Teil<QComboBox>(&d, "ComboWk01");
  auto* zeit = Teil<QLineEdit>(&d, "MaskEdit01");
  if (!bereich || bereich->isHidden() || !wk || wk->count() < 2 || !zeit) return Abbruch("the slots do not show");
  Waehle(wk, 1);
  Tippe(zeit, QStringLiteral("12345"));
  hinweise.Antworten({ErgebnisJa, ErgebnisJa});  // to save, and past the same-name warning of a repeat
  Druecke(Teil<QPushButton>(&d, "SchalterOK"));
  return 0;
}

int Sortieren(const Wettkampfordner& ordner, bool einzelmodus) {
  TMeldeDialog d(ordner);
  d.Einzelmodus = einzelmodus;
  d.Scalieren();
  if (!Zeige(&d)) return Abbruch("the entry dialog does not show");
  Druecke(Teil<QPushButton>(&d, "SchalterEnde"));
  return d.isVisible() ? Abbruch("the entry dialog does not close") : 0;
}

int KariLoeschen(const Wettkampfordner& ordner, HinweisNaht& hinweise) {
  TKampfrichterDlg d(ordner);
  d.Scalieren();
  if (!Zeige(&d)) return Abbruch("the officials dialog does not show");
  auto* wahl = Teil<QComboBox>(&d, "ComboKampfrichter");
  if (!wahl || wahl->count() < 2) return Abbruch("no official to delete");
  Waehle(wahl, 1);
  hinweise.Antworten({ErgebnisJa});
  Druecke(Teil<QPushButton>(&d, "SchalterLoeschen"));
  return 0;
}

// Prints the first message that is none of the action's own questions; whether there was one.
bool Unerwartet(const HinweisNaht& hinweise) {
  static const char* const fragen[] = {"Datensatz wurde geändert", "Es existiert ein gleicher Name",
                                       "Soll dieser Kampfrichter gelöscht"};
  for (const HinweisNaht::Meldung& m : hinweise.Verlauf()) {
    if (std::any_of(std::begin(fragen), std::end(fragen),
                    [&m](const char* f) { return m.text.startsWith(QString::fromUtf8(f)); }))
      continue;
    std::fprintf(stderr, "%s\n", qPrintable(m.text.simplified()));
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // stderr carries the one line of a message; Qt's own notes (the offscreen platform's) stay off it
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  TAnwendung anwendung(argc, argv);
  const QStringList argumente = TAnwendung::arguments();
  if (argumente.size() != 3)
    return Abbruch("usage: qel-fehlerlauf-dialog FOLDER speichern|sortieren|staffel-sortieren|kari-loeschen");
  HinweisNaht hinweise;  // answered as queued, else by the default button
  Programm::Sprache = 'D';
  Wettkampfordner ordner(QDir(argumente.at(1)).absolutePath());
  int ergebnis = 2;
  try {
    ordner.LeseKopf();
    const QString aktion = argumente.at(2);
    if (aktion == QLatin1String("speichern"))
      ergebnis = Speichern(ordner, hinweise);
    else if (aktion == QLatin1String("sortieren"))
      ergebnis = Sortieren(ordner, true);
    else if (aktion == QLatin1String("staffel-sortieren"))
      ergebnis = Sortieren(ordner, false);
    else if (aktion == QLatin1String("kari-loeschen"))
      ergebnis = KariLoeschen(ordner, hinweise);
    else
      return Abbruch("unknown action");
  } catch (const std::exception& f) {
    std::fprintf(stderr, "%s\n", qPrintable(QString::fromLocal8Bit(f.what()).simplified()));
    return 1;
  }
  return ergebnis != 0 ? ergebnis : Unerwartet(hinweise) ? 1 : 0;
}
