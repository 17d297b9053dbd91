// The swimmer import dialog on a small member list: good rows, one swimmer of the
// demo competition already entered, and one refused row.
#include <QDir>
#include <QFile>

#include "Aufnahme.h"
#include "fenster/entries/TSchwimmerImport.h"

namespace {

const Aufnahme schwimmerimport("schwimmerimport", [] {
  const QString liste = QDir::temp().filePath(QStringLiteral("qel-screenshots-mitglieder.csv"));
  QFile f(liste);
  if (!f.open(QIODevice::WriteOnly)) return static_cast<QWidget*>(nullptr);
  f.write(
      "Familienname;Vorname;Jahrgang;Geschlecht\r\nM\xC3\xBCller;Zo\xC3\xAB;2010;w\r\n"
      "Meier;Anna;2008;W\r\nOtt;Max;08;M\r\nSchulz;Paul;2009;m\r\n");
  f.close();
  auto* dialog = new TSchwimmerImport(Aufnahme::Demo());
  dialog->Scalieren();
  dialog->LadeCsv(liste);
  QFile::remove(liste);
  return static_cast<QWidget*>(dialog);
});

}  // namespace
