// qel-benchmark-meldedialog FOLDER [ROUNDS]: for a club of 2000 swimmers with 20 entries
// each in 300 events, times choosing another swimmer in the entry dialog (save check,
// chooser refill, slot rebuild), unchanged and after a changed time, and closing it
// (save check and sort); prints the medians, the chooser refill and the slot rebuild
// alone, and the process's peak memory.
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>

#include "Testwettkampf.h"
#include "common/Hinweis.h"
#include "common/HinweisNaht.h"
#include "data/Programmzustand.h"
#include "data/DateiFehler.h"
#include "data/Satzdatei.h"
#include "entries/TMeldeDialog.h"

namespace {

double Median(QList<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms.isEmpty() ? 0 : ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
}

void Zeile(QTextStream& aus, const char* was, const QList<double>& ms) {
  aus << QStringLiteral("%1 median %2 ms, slowest %3 ms (%4 rounds)\n")
             .arg(QString::fromLatin1(was), -44)
             .arg(Median(ms), 0, 'f', 2)
             .arg(ms.isEmpty() ? 0 : *std::max_element(ms.begin(), ms.end()), 0, 'f', 2)
             .arg(ms.size());
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  QTextStream aus(stdout);
  if (args.isEmpty() || args.size() > 2) {
    QTextStream(stderr) << "usage: qel-benchmark-meldedialog FOLDER [ROUNDS]\n";
    return 2;
  }
  const int runden = args.size() == 2 ? qMax(1, args[1].toInt()) : 21;
  try {
    Testwettkampf t;
    t.Wettkaempfe = 300;
    t.Schwimmer = 2000;
    t.Staffeln = 200;
    t.MeldungenJeMeldung = 20;
    ErstelleTestwettkampf(args[0], t);
    Programm::SetzeProgrammordner(QDir(args[0]).absolutePath());
    Programm::Kopfsatz = LeseSatz<TVeranstaltung>(Programm::Pfade.Veranstaltung, 0);
    Programm::Sprache = 'D';
  } catch (const DateiFehler& f) {
    QTextStream(stderr) << f.what() << "\n";
    return 1;
  }
  HinweisNaht hinweise;  // every question answered with its default, Yes

  QList<double> unveraendert, geaendert, schliessen, auswahl, neuaufbau;
  for (int r = 0; r < runden; ++r) {
    TMeldeDialog d;
    d.Einzelmodus = true;
    d.show();
    QCoreApplication::processEvents();
    auto waehle = [&](int zeile) {
      d.ComboAktiver->setCurrentIndex(zeile);
      QElapsedTimer uhr;
      uhr.start();
      emit d.ComboAktiver->activated(zeile);
      return uhr.nsecsElapsed() / 1e6;
    };
    waehle(1 + r % 1000);
    unveraendert << waehle(1001 + r % 999);
    d.Einzelsatz.Meldungen[0].Meldezeit = r % 2 ? QStringLiteral(" 1:00,00") : QStringLiteral(" 2:00,00");
    geaendert << waehle(1 + (r + 500) % 1000);
    QElapsedTimer uhr;
    uhr.start();
    d.FuelleComboAktiver();
    auswahl << uhr.nsecsElapsed() / 1e6;
    uhr.restart();
    d.SetzeScrollBox();
    neuaufbau << uhr.nsecsElapsed() / 1e6;
    waehle(1 + r % 1000);
    uhr.restart();
    d.close();
    schliessen << uhr.nsecsElapsed() / 1e6;
  }
  rusage nutzung{};
  getrusage(RUSAGE_SELF, &nutzung);
  aus << "entry dialog, 2000 swimmers, 300 events, 20 entries each\n";
  Zeile(aus, "choosing another swimmer, nothing changed", unveraendert);
  Zeile(aus, "choosing another swimmer after a change", geaendert);
  Zeile(aus, "  of which the chooser refill", auswahl);
  Zeile(aus, "  of which the slot rebuild", neuaufbau);
  Zeile(aus, "closing (save check and sort)", schliessen);
  aus << QStringLiteral("peak memory %1 KiB (the whole process)\n").arg(nutzung.ru_maxrss);
  return 0;
}
