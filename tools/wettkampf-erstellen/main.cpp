// qel-wettkampf-erstellen DESCRIPTION.json FOLDER: writes a competition folder.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "Wettkampfbeschreibung.h"
#include "kern/data/DateiFehler.h"

namespace {

const char* const kHilfe =
    "usage: qel-wettkampf-erstellen DESCRIPTION.json FOLDER\n"
    "\n"
    "Writes the competition files described in DESCRIPTION.json into FOLDER (created if\n"
    "missing): Veranst.Tit, WkTitel.Dat, MeldGeld.Dat, m_Verein.dat and, where the\n"
    "description has them, EMeldung.Dat, SMeldung.Dat and Kari.Dat. Files of the same\n"
    "name in any spelling are replaced. The format is described in\n"
    "tools/wettkampf-erstellen/README.md.\n";

// Prints the message on one line, since simplified() turns line breaks into spaces, and returns 1
// so a handler can pass it on as the exit code.
int Fehler(const QString& text) {
  std::fprintf(stderr, "qel-wettkampf-erstellen: %s\n", qPrintable(text.simplified()));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList argumente = app.arguments().mid(1);
  // Checked before the argument count, so a lone --help prints the usage and exits with 0.
  if (argumente.contains(QStringLiteral("--help")) || argumente.contains(QStringLiteral("-h"))) {
    std::fputs(kHilfe, stdout);
    return 0;
  }
  if (argumente.size() != 2) {
    Fehler(QStringLiteral("expected DESCRIPTION.json and FOLDER (see --help)"));
    // Wrong usage exits with 2, dropping the 1 from Fehler, which stands for a failed run.
    return 2;
  }
  try {
    // The description is read completely before any writing starts.
    ErstelleWettkampf(LeseBeschreibung(argumente[0]), argumente[1]);
  } catch (const DateiFehler& e) {
    // One arg() call fills both places, so a "%2" inside a file name stays as it is.
    return Fehler(QStringLiteral("%1: %2").arg(e.Datei(), e.Grund()));
  } catch (const std::exception& e) {
    return Fehler(QString::fromStdString(e.what()));
  }
  return 0;
}
