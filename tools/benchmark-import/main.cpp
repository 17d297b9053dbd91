// Swimmer import benchmark, run by hand (not a test): a competition holding 2000
// swimmers, a member list of 2000 others (and 100 already there); the time until the
// dialog lists them, the time of all + OK, and the peak memory.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include "Testwettkampf.h"
#include "fenster/common/HinweisNaht.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Satzdatei.h"
#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"
#include "fenster/entries/TSchwimmerImport.h"

namespace {

// Takes the peak resident memory from the Linux process status; where that file or the entry is
// missing, the result is empty and the report line just lacks its figure.
QString Spitze() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  for (const QByteArray& zeile : f.readAll().split('\n'))
    if (zeile.startsWith("VmHWM:")) return QString::fromLatin1(zeile.mid(6).simplified());
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  HinweisNaht hinweise;  // no message may wait for a click here
  QTemporaryDir dir;
  const int anzahl = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
  Testwettkampf t;
  t.Schwimmer = anzahl;
  const QString ordner = dir.filePath(QStringLiteral("wk"));
  ErstelleTestwettkampf(ordner, t);
  Programm::Sprache = 'D';
  const Wettkampfordner wettkampf(ordner);

  QByteArray csv("Familienname;Vorname;Jahrgang;Geschlecht\r\n");
  for (int i = 1; i <= anzahl; ++i)
    csv += QStringLiteral("M\u00fcller%1;Zo\u00eb;%2;w\r\n").arg(i).arg(1990 + i % 30).toUtf8();
  // the first 100 swimmers of the competition as they stand in its entry file
  const QList<TEinzelmeldung> da = LeseAlleSaetze<TEinzelmeldung>(wettkampf.Pfade().EMeldung);
  for (int i = 1; i <= qMin(100, int(da.size()) - 1); ++i)
    csv += QStringLiteral("%1;%2;%3;%4\r\n")
               .arg(da[i].Familienname, da[i].Vorname, da[i].Jahrgang, QChar::fromLatin1(da[i].Geschlecht))
               .toUtf8();
  const QString liste = dir.filePath(QStringLiteral("liste.csv"));
  QFile f(liste);
  if (!f.open(QIODevice::WriteOnly) || f.write(csv) != csv.size()) return 1;
  f.close();

  QTextStream aus(stdout);
  QElapsedTimer uhr;
  uhr.start();
  TSchwimmerImport d(wettkampf);
  d.Scalieren();
  d.show();
  d.LadeCsv(liste);
  app.processEvents();
  const qint64 listen = uhr.elapsed();
  d.findChild<QPushButton*>("SchalterAlle")->click();
  uhr.restart();
  d.findChild<QPushButton*>("SchalterOK")->click();
  const qint64 ok = uhr.elapsed();
  aus << "swimmers in the competition: " << anzahl << ", CSV rows: " << anzahl + 100 << "\n";
  aus << "listed:        " << d.findChild<QListWidget*>("ListeSchwimmer")->count() << " rows in " << listen
      << " ms (aim: under 200)\n";
  aus << "OK (add+sort): " << d.Hinzugefuegt() << " added in " << ok << " ms (aim: under 1000)\n";
  aus << "entry file now: " << Einzelmeldedatei(wettkampf.Pfade().EMeldung).Anzahl() - 1 << " swimmers\n";
  aus << "peak memory:   " << Spitze() << "\n";
  return d.Hinzugefuegt() == anzahl && hinweise.Verlauf().isEmpty() ? 0 : 1;
}
