// qel-transfer-cli: runs the transfer dialog's creation run on a competition
// folder, for scripts and automation. Every failure is one line on stderr.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

#include "data/Programmzustand.h"
#include "data/DateiFehler.h"
#include "data/Bemerkungen.h"
#include "export/Erstellungslauf.h"
#include "export/Versicherungen.h"
#include "common/Version.h"
#include "cli/SchwimmerImport.h"

namespace {

const char* const Hilfe = R"(Usage:
  qel-transfer-cli export FOLDER --declarations-confirmed [--language D|E|F] [--copies N] [--no-print]
  qel-transfer-cli --help
  qel-transfer-cli --version

Creates the entry documents of the competition folder FOLDER exactly as the
transfer dialog's OK does: the DSV entry file, the RTF entry form and the RTF
entry list pages, packed into FOLDER/Export/<base name>.Zip. The loose documents
are removed afterwards. The remarks are taken from FOLDER/Bemerk.Dat (none when
the file is missing); the file is left as it is. No e-mail is sent.

On success the archive's path is the only line on standard output.

Options:
  --declarations-confirmed  you confirm the five declarations of the entry form;
                            without it the declarations are shown and nothing is made
  --language D|E|F          language of the declarations and messages (default D)
  --copies N                copies of the printed form and list, 1 to 999 (default 1)
  --no-print                print nothing
  --help                    show this text
  --version                 show the version

Printed documents are not available in this build: without --no-print the run
goes on all the same and says so on standard error.

Exit status: 0 success, 1 the run failed, 2 wrong usage, 3 declarations not confirmed.
)";

enum Ausgang { Erfolg = 0, Laufehler = 1, Aufruffehler = 2, NichtBestaetigt = 3 };

int Fehler(const QString& zeile, int code) {
  QTextStream(stderr) << "qel-transfer-cli: " << zeile << Qt::endl;
  return code;
}

// One line for stderr: the message's line breaks become blanks.
QString EineZeile(QString text) {
  text.replace(QStringLiteral("\n\n"), QStringLiteral(" "));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text.simplified();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (app.arguments().value(1) == QLatin1String("import-swimmers")) return SchwimmerImport(app.arguments().mid(2));
  const QStringList args = app.arguments().mid(1);
  if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
    QTextStream(stdout) << Hilfe;
    return Erfolg;
  }
  if (args == QStringList{QStringLiteral("--version")}) {
    QTextStream(stdout) << "qel-transfer-cli " << QelVersionstext << Qt::endl;
    return Erfolg;
  }

  QString ordner;
  bool bestaetigt = false, drucken = true;
  char sprache = 'D';
  int kopien = 1;
  bool befehl = false;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a == QLatin1String("--declarations-confirmed")) bestaetigt = true;
    else if (a == QLatin1String("--no-print")) drucken = false;
    else if (a == QLatin1String("--language") || a == QLatin1String("--copies")) {
      if (i + 1 >= args.size()) return Fehler(a + " needs a value (see --help)", Aufruffehler);
      const QString wert = args[++i];
      if (a == QLatin1String("--language")) {
        if (wert != "D" && wert != "E" && wert != "F")
          return Fehler("--language must be D, E or F, not \"" + wert + "\"", Aufruffehler);
        sprache = wert[0].toLatin1();
      } else {
        bool ok = false;
        kopien = wert.toInt(&ok);
        if (!ok || kopien < 1 || kopien > 999)
          return Fehler("--copies must be a number from 1 to 999, not \"" + wert + "\"", Aufruffehler);
      }
    } else if (a.startsWith(QLatin1String("-"))) {
      return Fehler("unknown option " + a + " (see --help)", Aufruffehler);
    } else if (!befehl) {
      if (a != QLatin1String("export")) return Fehler("unknown command \"" + a + "\" (see --help)", Aufruffehler);
      befehl = true;
    } else if (ordner.isEmpty()) {
      ordner = a;
    } else {
      return Fehler("only one FOLDER may be given, \"" + a + "\" is one too many", Aufruffehler);
    }
  }
  if (!befehl) return Fehler("no command given; try: qel-transfer-cli export FOLDER --declarations-confirmed", Aufruffehler);
  if (ordner.isEmpty()) return Fehler("export needs the competition FOLDER", Aufruffehler);

  const QString absolut = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
  if (!QFileInfo(absolut).isDir()) return Fehler("the folder " + absolut + " does not exist", Laufehler);
  if (absolut.size() > Programm::MaxOrdnerLaenge)
    return Fehler(QStringLiteral("the folder path is longer than %1 characters: ").arg(Programm::MaxOrdnerLaenge) +
                      absolut,
                  Laufehler);

  Programm::Sprache = sprache;
  const QStringList versicherungen = Versicherungstexte(sprache);
  if (!bestaetigt) {
    QTextStream err(stderr);
    err << "The entry documents are made only when you confirm these declarations:\n\n";
    err << versicherungen[1] << "\n" << versicherungen[0] << "\n" << versicherungen[2] << "\n";
    for (int i = 3; i < 7; ++i) err << " -" << versicherungen[i] << "\n";
    err << "\n";
    err.flush();
    return Fehler("declarations not confirmed: add --declarations-confirmed to confirm them", NichtBestaetigt);
  }

  Programm::SetzeProgrammordner(absolut);
  Laufparameter p;
  p.Versicherungen = versicherungen;
  p.Sprache = sprache;
  p.Kopien = kopien;
  p.BemerkungenSpeichern = false;
  try {
    if (QFileInfo::exists(Programm::Pfade.Bemerk)) p.Bemerkungen = Bemerkungen::Lese(Programm::Pfade.Bemerk);
    const Laufergebnis ergebnis = FuehreErstellungslaufAus(p);
    QTextStream(stdout) << QDir::toNativeSeparators(ergebnis.Archiv) << Qt::endl;
    if (drucken)
      Fehler("printed documents are not available in this build; nothing was printed (use --no-print to silence this)",
             Erfolg);
  } catch (const std::exception& f) {
    return Fehler(EineZeile(Lauffehlertext(f, sprache)), Laufehler);
  }
  return Erfolg;
}
