#include <QDateTime>
#include <QElapsedTimer>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "fenster/app/Programmfenster.h"
#include "fenster/app/TAnwendung.h"
#include "kern/common/Pfadbruecke.h"
#include "kern/common/Version.h"

namespace {

// A file named instead of a folder (a file manager hands one over) stands for the
// folder that holds it; found by the bytes, since a link to the file would stand
// for the link's folder.
QByteArray Startordnerbytes(const QByteArray& roh) {
  struct stat info {};
  if (::stat(roh.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return roh;
  const qsizetype schnitt = roh.lastIndexOf('/');
  return schnitt < 0 ? QByteArray(".") : schnitt == 0 ? QByteArray("/") : roh.left(schnitt);
}

}  // namespace

// qel-transfer [program folder]: without an argument the current directory is the program folder.
// qel-transfer --version prints the version, without a screen.
int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("qel-transfer %s\n", QelVersionstext);
    return 0;
  }
  QElapsedTimer seitStart;
  seitStart.start();
  TAnwendung anwendung(argc, argv);
  const QStringList argumente = TAnwendung::arguments();
  // The folder by its own bytes: a name that is not UTF-8 is reached through a link
  // that lasts as long as the program.
  const Pfadbruecke ordner(
      Startordnerbytes(argumente.size() > 1 ? Argumentbytes(argumente.at(1), argc, argv) : Arbeitsordnerbytes()));
  Programmfenster fenster(ordner.Pfad().isEmpty() ? ordner.Anzeige() : ordner.Pfad());
  THauptbildschirm& haupt = fenster.Haupt;
  QObject::connect(&haupt, &THauptbildschirm::Programmende, &anwendung, &QCoreApplication::exit, Qt::QueuedConnection);
  // QEL_ERSTES_BILD=1: the benchmark's start-up time, told by the program itself, which then ends
  if (qEnvironmentVariableIntValue("QEL_ERSTES_BILD") == 1)
    QObject::connect(&haupt, &THauptbildschirm::ErstesBild, &anwendung, [&seitStart] {
      std::fprintf(stderr, "erstes Bild nach %lld ms, um %lld\n", static_cast<long long>(seitStart.elapsed()),
                   static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
      QCoreApplication::exit(0);
    });
  anwendung.setQuitOnLastWindowClosed(false);
  haupt.ZeigeMaximiert();
  return anwendung.exec();
}
