// qel-benchmark-verein FOLDER: a competition folder with a large club
// (1000 swimmers and 200 teams with 20 entries each, 50 officials, 300 events).
// qel-benchmark-verein --pack ARCHIVE FILE...: only the archive step of the run.
#include <QCoreApplication>
#include <QTextStream>

#include "data/DateiFehler.h"
#include "export/Ziparchiv.h"
#include "Testwettkampf.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  try {
    if (args.size() >= 3 && args[0] == QLatin1String("--pack")) {
      SchreibeZipArchiv(args[1], args.mid(2));
      return 0;
    }
  } catch (const DateiFehler& f) {
    QTextStream(stderr) << f.what() << "\n";
    return 1;
  }
  if (args.size() != 1) {
    QTextStream(stderr) << "usage: qel-benchmark-verein FOLDER | --pack ARCHIVE FILE...\n";
    return 2;
  }
  Testwettkampf t;
  t.Wettkaempfe = 300;
  t.Schwimmer = 1000;
  t.Staffeln = 200;
  t.MeldungenJeMeldung = 20;
  t.Kampfrichter = 50;
  t.Bemerkungen = QStringList(7, QString(90, QLatin1Char('x')));
  try {
    ErstelleTestwettkampf(args[0], t);
  } catch (const DateiFehler& f) {
    QTextStream(stderr) << f.what() << "\n";
    return 1;
  }
  return 0;
}
