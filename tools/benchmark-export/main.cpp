// qel-benchmark-verein FOLDER [SWIMMERS]: a competition folder with a large club
// (1000 swimmers, or SWIMMERS up to the file maximum of 32767, and 200 teams with
// 20 entries each, 50 officials, 300 events).
#include <QCoreApplication>
#include <QTextStream>

#include "kern/data/DateiFehler.h"
#include "Testwettkampf.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  bool zahl = args.size() == 1;
  const int schwimmer = args.size() == 2 ? args[1].toInt(&zahl) : 1000;
  if (!zahl || schwimmer < 1 || schwimmer > 32767) {
    QTextStream(stderr) << "usage: qel-benchmark-verein FOLDER [SWIMMERS up to 32767]\n";
    return 2;
  }
  Testwettkampf t;
  t.Wettkaempfe = 300;
  t.Schwimmer = schwimmer;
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
