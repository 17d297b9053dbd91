#pragma once
#include <QStringList>
#include <QTextStream>
#include <QtGlobal>

#include "Grossverein.h"
#include "kern/data/DateiFehler.h"

// A benchmark's command line, FOLDER [ROUNDS [SWIMMERS]] (21 rounds and 2000 swimmers
// unless told).
struct Messauftrag {
  QString Ordner;
  int Runden = 21;
  int Schwimmer = 2000;
  int Status = 0;  // the exit status when not 0: 2 for the usage, 1 for a folder not written
};

// Reads the command line and lays out the big club in FOLDER; says what is wrong.
inline Messauftrag BereiteMessungVor(const QStringList& args, const char* programm) {
  Messauftrag a;
  if (args.isEmpty() || args.size() > 3) {
    QTextStream(stderr) << "usage: " << programm << " FOLDER [ROUNDS [SWIMMERS]]\n";
    a.Status = 2;
    return a;
  }
  a.Ordner = args[0];
  if (args.size() >= 2) a.Runden = qMax(1, args[1].toInt());
  if (args.size() == 3) a.Schwimmer = qBound(2000, args[2].toInt(), 32767);
  try {
    ErstelleTestwettkampf(a.Ordner, Grossverein(a.Schwimmer));
  } catch (const DateiFehler& f) {
    QTextStream(stderr) << f.what() << "\n";
    a.Status = 1;
  }
  return a;
}
