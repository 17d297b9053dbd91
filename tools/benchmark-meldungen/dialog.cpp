// qel-benchmark-meldedialog FOLDER [ROUNDS [SWIMMERS]]: for a club of 2000 swimmers with 20 entries
// each in 300 events, times choosing another swimmer in the entry dialog (save check,
// chooser refill, slot rebuild), unchanged, after a changed time and after a new name, and closing it
// (save check and sort); prints the medians, the chooser refill and the slot rebuild
// alone, and the process's peak memory.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include "Aufruf.h"
#include "Messreihe.h"
#include "fenster/common/Hinweis.h"
#include "fenster/common/HinweisNaht.h"
#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Satzdatei.h"
#include "fenster/entries/TMeldeDialog.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const Messauftrag auftrag = BereiteMessungVor(app.arguments().mid(1), "qel-benchmark-meldedialog");
  if (auftrag.Status) return auftrag.Status;
  QTextStream aus(stdout);
  Wettkampfordner wettkampf(QDir(auftrag.Ordner).absolutePath());
  try {
    wettkampf.LeseKopf();
    Programm::Sprache = 'D';
  } catch (const DateiFehler& f) {
    QTextStream(stderr) << f.what() << "\n";
    return 1;
  }
  HinweisNaht hinweise;  // every question answered with its default, Yes

  Messreihe unveraendert, geaendert, umbenannt, schliessen, auswahl, neuaufbau;
  for (int r = 0; r < auftrag.Runden; ++r) {
    TMeldeDialog d(wettkampf);
    d.Einzelmodus = true;
    d.show();
    QCoreApplication::processEvents();
    auto waehle = [&](int zeile) {
      d.findChild<Namenswahl*>("ComboAktiver")->setCurrentIndex(zeile);
      QElapsedTimer uhr;
      uhr.start();
      emit d.findChild<Namenswahl*>("ComboAktiver")->activated(zeile);
      return uhr;
    };
    waehle(1 + r % 1000);
    unveraendert.Nimm(waehle(1001 + r % 999));
    d.Einzelsatz.Meldungen[0].Meldezeit = r % 2 ? QStringLiteral(" 1:00,00") : QStringLiteral(" 2:00,00");
    geaendert.Nimm(waehle(1 + (r + 500) % 1000));
    // a new family name moves the swimmer's line in the chooser
    d.findChild<QLineEdit*>("Familienname")->setText(r % 2 ? QStringLiteral("Aaberg") : QStringLiteral("Zöllner"));
    umbenannt.Nimm(waehle(1001 + (r + 500) % 999));
    QElapsedTimer uhr;
    uhr.start();
    d.FuelleComboAktiver();
    auswahl.Nimm(uhr);
    uhr.restart();
    d.SetzeScrollBox();
    neuaufbau.Nimm(uhr);
    waehle(1 + r % 1000);
    uhr.restart();
    d.close();
    schliessen.Nimm(uhr);
  }
  aus << "entry dialog, " << auftrag.Schwimmer << " swimmers, 300 events, 20 entries each\n";
  unveraendert.Berichte(aus, "choosing another swimmer, nothing changed");
  geaendert.Berichte(aus, "choosing another swimmer after a change");
  umbenannt.Berichte(aus, "choosing another swimmer after a new name");
  auswahl.Berichte(aus, "  of which the chooser refill");
  neuaufbau.Berichte(aus, "  of which the slot rebuild");
  schliessen.Berichte(aus, "closing (save check and sort)");
  aus << QStringLiteral("peak memory %1 KiB (the whole process)\n").arg(Spitzenspeicher());
  return 0;
}
