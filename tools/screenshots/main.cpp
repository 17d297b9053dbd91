// qel-screenshots DEMO-FOLDER OUTPUT-FOLDER: saves a PNG of every registered
// window in German, English and French. Messages are answered by the message
// dialog's test seam, so no modal question stops the run.
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>

#include "fenster/app/TAnwendung.h"
#include "Aufnahme.h"
#include "kern/common/Einstellungen.h"
#include "fenster/common/HinweisNaht.h"
#include "fenster/common/Skalierung.h"
#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/data/Wettkampfdaten.h"

namespace {

// Sample settings of an installation, kept apart from the user's own.
void BeispielEinstellungen(const QString& ordner) {
  // setPath only affects QSettings objects created after it, so it must stand before the first
  // setter.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner);
  Einstellungen::SetzeHersteller({QStringLiteral("2001 - 2027  Beispiel-Software GmbH"),
                                  QStringLiteral("Musterstraße 12"), QStringLiteral("50667 Köln")});
  Einstellungen::SetzeHerstellerTelefon(QStringLiteral("0221 123456"));
  Einstellungen::SetzeHerstellerMobil(QStringLiteral("0170 1234567"));
  Einstellungen::SetzeHerstellerFax(QStringLiteral("0221 123457"));
  Einstellungen::SetzeHerstellerEMail(QStringLiteral("info@example.org"));
  Einstellungen::SetzeHerstellerInternet(QStringLiteral("www.example.org"));
  Einstellungen::SetzeDanksagungen(
      {QStringLiteral("SV Poseidon Köln"), QStringLiteral("SG Neptun Düsseldorf"), QStringLiteral("Erika Mustermann")});
}

// Waits in a nested event loop instead of sleeping, so that painting and the zero timers started
// by the builders run meanwhile.
void Warte(int ms) {
  QEventLoop schleife;
  QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
  schleife.exec();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QEL_SPLASH_MS", "0");
  TAnwendung anwendung(argc, argv);
  const QStringList argumente = TAnwendung::arguments();
  // The program's own name counts as the first argument, hence 3 for two folders.
  if (argumente.size() != 3) {
    std::fprintf(stderr, "usage: qel-screenshots DEMO-FOLDER OUTPUT-FOLDER\n");
    return 2;
  }
  const QString ziel = argumente.at(2);
  QDir().mkpath(ziel);
  HinweisNaht hinweise;  // a message takes its default button
  // Lives until main returns and then removes its folder, with the sample settings and the best
  // times in it.
  QTemporaryDir einstellungen;
  BeispielEinstellungen(einstellungen.path());
  qputenv("XDG_DATA_HOME", einstellungen.filePath(QStringLiteral("daten")).toLocal8Bit());  // the best times
  const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
  BerechneSkalierung(bildschirm.width(), bildschirm.height(), Programm::SkalierZaehler, Programm::SkalierNenner);
  Aufnahme::Demo().Oeffne(QDir(argumente.at(1)).absolutePath());
  Aufnahme::Demo().LeseKopf();

  // Static objects of different files register in no fixed order; sorting a copy by name gives
  // each run the same sequence, "transfer-1-leer" before "transfer-2-bereit".
  QList<Aufnahme::Eintrag> alle = Aufnahme::Alle();
  std::sort(alle.begin(), alle.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  int fehler = 0;
  for (char sprache : {'D', 'E', 'F'}) {
    for (const Aufnahme::Eintrag& e : alle) {
      // Set again for each window, so a change made during one picture does not reach the next.
      Programm::Sprache = sprache;
      QWidget* fenster = nullptr;
      try {
        fenster = e.baue();
      } catch (const std::exception& f) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(e.name), f.what());
        ++fehler;
      }
      // A null window is either a language the builder skipped or an exception; only the exception
      // was counted above.
      if (!fenster) continue;
      fenster->show();
      // The builders' singleShot(0) steps need the shown window and run in this wait, so it must
      // come between show() and grab().
      Warte(150);
      const QString datei = QDir(ziel).filePath(QStringLiteral("%1-%2.png").arg(e.name).arg(QLatin1Char(sprache)));
      if (!fenster->grab().save(datei)) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(datei));
        ++fehler;
      }
      // Deleted before the next builder runs, as all windows work on the same Demo() folder.
      delete fenster;
    }
  }
  // One failed picture does not stop the run but turns the exit code to 1; 2 is kept for wrong
  // arguments.
  return fehler ? 1 : 0;
}
