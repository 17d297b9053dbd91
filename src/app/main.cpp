#include <QDir>

#include "app/TAboutBoxTrans.h"
#include "app/TAnwendung.h"
#include "app/THauptbildschirm.h"
#include "app/TTitelbildschirm.h"
#include "common/THinweisTrans.h"
#include "club/TmeldenderVerein.h"
#include "export/TTransferDialog.h"

// qel-transfer [program folder]: without an argument the current directory is the program folder.
int main(int argc, char** argv) {
  TAnwendung anwendung(argc, argv);
  const QStringList argumente = TAnwendung::arguments();
  THauptbildschirm haupt(argumente.size() > 1 ? argumente.at(1) : QDir::currentPath());
  // the long-lived windows in the order of creation; the shipping dialog joins
  // after the splash, and the nation-code dialog is made anew for each use
  THinweisTrans hinweis(&haupt);
  TAboutBoxTrans about(&haupt);
  TTransferDialog transfer(&haupt);
  TmeldenderVerein verein(&haupt);
  TTitelbildschirm titel;
  haupt.SetzeFenster({.Hinweis = &hinweis, .About = &about, .Transfer = &transfer, .Verein = &verein, .Titel = &titel});
  QObject::connect(&haupt, &THauptbildschirm::Programmende, &anwendung, &QCoreApplication::exit, Qt::QueuedConnection);
  anwendung.setQuitOnLastWindowClosed(false);
  haupt.ZeigeMaximiert();
  return anwendung.exec();
}
