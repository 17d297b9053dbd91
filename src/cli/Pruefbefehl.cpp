// qel-transfer-cli check: the check before sending, for scripts.
#include "cli/Pruefbefehl.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

#include "cli/Aufrufzeilen.h"
#include "cli/Befehlszeile.h"
#include "kern/common/Pfadbruecke.h"
#include "kern/common/Sprache.h"
#include "kern/export/Pruefung.h"
#include "kern/output/Wettkampfmodell.h"

namespace {

// Usage errors have a status of their own, so a script can tell a wrong call (2) from a folder
// with errors (3).
enum Ausgang { Nichts = 0, NurWarnungen = 1, Aufruffehler = 2, Fehler = 3 };

const Sprachtext Hilfe{
    R"(Prüft den Wettkampfordner FOLDER wie der Transfer-Dialog, bevor etwas erstellt oder
versandt wird, und gibt je Befund eine Zeile aus: seine Art (Fehler oder Warnung),
den Ort (die Datei bei einem Dateifehler, den Schwimmer, die Mannschaft oder den
Kampfrichter mit Namen bei einer Meldung) und was falsch ist und wo es zu ändern ist.
Nichts wird geschrieben.

Rückgabewert: 0 kein Befund, 1 nur Warnungen, 2 falscher Aufruf, 3 Fehler.
)",
    R"(Checks the competition folder FOLDER as the transfer dialog does before anything
is made or sent, and prints one line per finding: its kind (error or warning),
the place (the file for a file fault, the swimmer, team or official by name for
an entry) and what is wrong and where to fix it. Nothing is written.

Exit status: 0 no finding, 1 warnings only, 2 wrong usage, 3 errors.
)",
    R"(Contrôle le dossier de compétition FOLDER comme le dialogue de transfert avant que
rien ne soit créé ou envoyé, et affiche une ligne par constat : sa nature (erreur ou
avertissement), l'endroit (le fichier pour un défaut de fichier, le nageur, l'équipe
ou l'arbitre par son nom pour une inscription) et ce qui ne va pas et où le corriger.
Rien n'est écrit.

Code de sortie : 0 aucun constat, 1 seulement des avertissements, 2 mauvais usage, 3 erreurs.
)"};

// Adds the pointer to --help to every refusal, so the callers pass the bare reason.
int Falsch(char sprache, const QString& text) {
  QTextStream(stderr) << "qel-transfer-cli check: " << text
                      << NachSprache(sprache, " (siehe --help)", " (see --help)", " (voir --help)") << Qt::endl;
  return Aufruffehler;
}

}  // namespace

// Works in the order language, help, usage errors, folder, check. Refusals go to stderr with
// status 2, findings to stdout with a status taken from their kinds.
int PruefeOrdner(const QStringList& argumente, int argc, char** argv) {
  QCommandLineParser parser;
  const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption sprache(QStringLiteral("language"), QString(), QStringLiteral("D|E|F"));
  parser.addOptions({hilfe, sprache});
  const QStringList zeile = QStringList{QStringLiteral("check")} + argumente;
  const bool gelesen = LeseBefehlszeile(parser, zeile);
  const QString wort = parser.value(sprache);
  // Falls back to German for a missing or unknown value. An unknown one is refused further down,
  // after the help, so "--help" answers even beside a bad --language.
  const char s = wort == QLatin1String("E") ? 'E' : wort == QLatin1String("F") ? 'F' : 'D';
  if (parser.isSet(hilfe)) {
    QTextStream(stdout) << Hilfetext({Aufrufzeile::Pruefen}, Hilfe, s);
    return Nichts;
  }
  if (const auto fehler = Optionsfehler(parser, zeile, gelesen, s)) return Falsch(s, *fehler);
  // isSet is needed because `wort` is also none of the three letters when the option was not
  // given, which is no error.
  if (parser.isSet(sprache) && wort != QLatin1String("D") && wort != QLatin1String("E") && wort != QLatin1String("F"))
    return Falsch(
        s, NachSprache(s, "--language muss D, E oder F sein, nicht \"%1\"", "--language must be D, E or F, not \"%1\"",
                       "--language doit être D, E ou F, pas « %1 »")
               .arg(wort));
  const QStringList positionen = parser.positionalArguments();
  // Neither a missing folder nor a second one is accepted; a path with blanks has to be quoted in
  // the shell.
  if (positionen.size() != 1)
    return Falsch(s, NachSprache(s, "check braucht genau einen Wettkampfordner FOLDER",
                                 "check needs exactly one competition FOLDER",
                                 "check demande exactement un dossier de compétition FOLDER"));
  const Pfadbruecke ordner(Argumentbytes(positionen[0], argc, argv));
  // Comes before the test for existence, whose message would put the path into its line unchanged.
  if (const auto fehler = Steuerzeichenfehler(ordner.Anzeige(), s)) return Falsch(s, *fehler);
  // Refuses a path that names a plain file as well as one that names nothing.
  if (!QFileInfo(ordner.Pfad()).isDir())
    return Falsch(
        s, NachSprache(s, "den Ordner %1 gibt es nicht", "the folder %1 does not exist", "le dossier %1 n'existe pas")
               .arg(ordner.Anzeige()));

  // The model is read for this call alone and handed straight to the check; only the findings are
  // kept.
  const QList<Befund> befunde = PruefeWettkampf(Wettkampfmodell::Lies(ordner.Pfad()), s);
  QTextStream aus(stdout);
  for (const Befund& b : befunde) aus << Befundzeile(b, s) << '\n';
  // No finding means no output at all, just status 0.
  if (befunde.isEmpty()) return Nichts;
  // One error outweighs any number of warnings: three warnings give 1, three warnings and one
  // error give 3.
  return AnzahlFehler(befunde) > 0 ? Fehler : NurWarnungen;
}
