// qel-transfer-cli import-meet: a meet definition of the federation becomes a competition folder.
#include "cli/Ausschreibungsbefehl.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include "cli/Aufrufzeilen.h"
#include "cli/Befehlszeile.h"
#include "kern/common/Sprache.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Ordnersperre.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/lenex/Lenexausschreibung.h"

namespace {

// The numbers are the command's exit status and are promised in the help text below, so both must
// change together. Fehler covers wrong usage, an unusable folder and file errors alike;
// Definitionsfehler is kept for a definition that was read but has errors.
enum Ausgang { Fertig = 0, Definitionsfehler = 1, Fehler = 2 };

// The texts stand in the order German, English, French. They are raw strings, so their line breaks
// are printed as they stand, and a change to one language has to be made in the others too.
const Sprachtext Hilfe{
    R"(Legt den Wettkampfordner FOLDER aus der Wettkampfdefinitionsliste DEFINITION des
Deutschen Schwimm-Verbands an (Format 7 oder 8: .dsv7, .dsv8 oder das gepackte .DSV8z)
oder aus einer Lenex-Ausschreibung (.lef oder das gepackte .lxf): die vier Dateien des
Veranstalters Veranst.Tit, WkTitel.Dat, MeldGeld.Dat und m_Verein.dat (die
Meldeanschrift), die leeren Melde- und Kampfrichterdateien des Vereins und die
Ausschreibung selbst, entpackt, als Ausschreibung.dsv8, Ausschreibung.dsv7 oder
Ausschreibung.lef.
FOLDER wird angelegt, wenn er fehlt; ein Ordner, der schon Wettkampfdateien enthält,
bleibt unberührt.

Jeder Befund ist eine Zeile auf der Standardfehlerausgabe mit seiner Zeile in DEFINITION;
danach fasst eine Zeile zusammen. Warnungen (ein auf sein Feld gekürzter Text, ein
Meldegeld, das die Meldegeldtabelle nicht fasst, ...) halten den Import nicht auf;
Fehler schon, und dann wird nichts geschrieben.

Rückgabewert: 0 fertig, 1 die Definition hat Fehler (nichts geschrieben), 2 falscher Aufruf,
ein FOLDER mit Wettkampfdateien oder eine Datei, die sich nicht lesen oder schreiben lässt.
)",
    R"(Makes the competition folder FOLDER from the German swimming federation's meet
definition DEFINITION (Wettkampfdefinitionsliste, format 7 or 8: .dsv7, .dsv8 or
the packed .DSV8z) or from a Lenex invitation (.lef or the packed .lxf): the
organiser's four files Veranst.Tit, WkTitel.Dat, MeldGeld.Dat and m_Verein.dat
(the entry address), the club's empty entry and officials files, and the
definition itself, unpacked, as Ausschreibung.dsv8, Ausschreibung.dsv7 or
Ausschreibung.lef. FOLDER is made when missing; a folder that already holds
competition files is left alone.

Each finding is one line on standard error with its line in DEFINITION; then one
line sums up. Warnings (a text cut to its field, a fee the fee table cannot
hold, ...) do not stop the import; errors do, and then nothing is written.

Exit status: 0 done, 1 the definition has errors (nothing written), 2 wrong usage,
a FOLDER that holds competition files, or a file that cannot be read or written.
)",
    R"(Crée le dossier de compétition FOLDER à partir de la définition de compétition DEFINITION
de la fédération allemande de natation (format 7 ou 8 : .dsv7, .dsv8 ou le .DSV8z compressé)
ou d'une invitation Lenex (.lef ou le .lxf compressé) : les quatre fichiers de l'organisateur
Veranst.Tit, WkTitel.Dat, MeldGeld.Dat et m_Verein.dat (l'adresse d'inscription), les
fichiers vides d'inscriptions et d'arbitres du club, et la définition elle-même,
décompressée, comme Ausschreibung.dsv8, Ausschreibung.dsv7 ou Ausschreibung.lef.
FOLDER est créé s'il manque ; un dossier qui contient déjà des fichiers de compétition
reste intact.

Chaque constat est une ligne sur la sortie d'erreur avec sa ligne dans DEFINITION ; puis
une ligne résume. Les avertissements (un texte coupé à son champ, un droit d'inscription
que la table des droits ne peut pas contenir, ...) n'arrêtent pas l'import ; les erreurs
si, et alors rien n'est écrit.

Code de sortie : 0 fait, 1 la définition a des erreurs (rien d'écrit), 2 mauvais usage,
un FOLDER qui contient des fichiers de compétition, ou un fichier illisible ou impossible à écrire.
)"};

// One stream for all messages of this command, made at first use. Findings and the closing line
// share its buffer and so keep their order; two buffered streams on stderr could mix them up.
QTextStream& Fehlerausgabe() {
  static QTextStream err(stderr);
  return err;
}

// Prints one line and hands `code` back, so that a caller can write `return Melde(...)`. mitHilfe
// adds the hint at --help and is set for usage errors, not for faults of a folder or file.
int Melde(char sprache, const QString& text, int code, bool mitHilfe = false) {
  Fehlerausgabe() << "qel-transfer-cli import-meet: " << text
                  << (mitHilfe ? NachSprache(sprache, " (siehe --help)", " (see --help)", " (voir --help)") : QString())
                  << Qt::endl;
  return code;
}

// One line for stderr: the message's line breaks become blanks.
QString EineZeile(QString text) {
  // Double breaks go first; otherwise a blank line in the message would leave two blanks.
  // "a\n\nb\n" becomes "a b".
  text.replace(QStringLiteral("\n\n"), QStringLiteral(" "));
  return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
}

QString Art(const DsvBefund& b, char sprache) {
  return b.IstFehler() ? NachSprache(sprache, "Fehler", "error", "erreur")
                       : NachSprache(sprache, "Warnung", "warning", "avertissement");
}

}  // namespace

// Checks the options, the number of arguments and the folder path, then reads the definition, and
// writes only at the end. Each failure returns through Melde at once, so Schreibe is not reached
// until all earlier checks have passed.
int ImportiereAusschreibung(const QStringList& argumente) {
  QCommandLineParser parser;
  const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption sprache(QStringLiteral("language"), QString(), QStringLiteral("D|E|F"));
  parser.addOptions({hilfe, sprache});
  // QCommandLineParser takes the first entry for the program name, so the command word fills that
  // place and is not counted as a positional argument.
  const QStringList zeile = QStringList{QStringLiteral("import-meet")} + argumente;
  const bool gelesen = LeseBefehlszeile(parser, zeile);
  const QString wort = parser.value(sprache);
  // The language is settled before anything is reported, since even usage errors need it. Anything
  // but E or F falls back to German here: `--language X` is refused further down, in German.
  const char s = wort == QLatin1String("E") ? 'E' : wort == QLatin1String("F") ? 'F' : 'D';
  // Help comes before the checks for errors, so `import-meet --help` succeeds without DEFINITION
  // and FOLDER.
  if (parser.isSet(hilfe)) {
    QTextStream(stdout) << Hilfetext({Aufrufzeile::AusschreibungImport}, Hilfe, s);
    return Fertig;
  }
  if (const auto fehler = Optionsfehler(parser, zeile, gelesen, s)) return Melde(s, *fehler, Fehler, true);
  // isSet separates an option left out, which means German, from one given with an empty value,
  // which is refused. Small letters are refused too.
  if (parser.isSet(sprache) && wort != QLatin1String("D") && wort != QLatin1String("E") && wort != QLatin1String("F"))
    return Melde(s,
                 NachSprache(s, "--language muss D, E oder F sein, nicht \"%1\"",
                             "--language must be D, E or F, not \"%1\"", "--language doit être D, E ou F, pas « %1 »")
                     .arg(wort),
                 Fehler, true);
  const QStringList positionen = parser.positionalArguments();
  if (positionen.size() != 2)
    return Melde(s,
                 NachSprache(s, "import-meet braucht die Ausschreibung DEFINITION und den neuen Ordner FOLDER",
                             "import-meet needs the meet definition DEFINITION and the new FOLDER",
                             "import-meet demande la définition DEFINITION et le nouveau dossier FOLDER"),
                 Fehler, true);
  const QString definition = positionen[0];
  // The path is made absolute and cleaned without FOLDER having to exist: in /home/x, `a/../b`
  // becomes /home/x/b. The checks, the writing and the messages all use this form.
  const QString ordner = QDir::cleanPath(QFileInfo(positionen[1]).absoluteFilePath());
  if (const auto fehler = Steuerzeichenfehler(ordner, s)) return Melde(s, *fehler, Fehler);
  if (Wettkampfordner::PfadZuLang(ordner)) return Melde(s, Pfadmeldung(ordner, s), Fehler);

  try {
    const Ausschreibungsimport import = LiesAusschreibung(definition);
    for (const DsvBefund& b : import.Befunde())
      Fehlerausgabe() << QFileInfo(definition).fileName() << ": " << Art(b, s) << ": " << b.Text(s) << '\n';
    // A plain '\n' does not flush the stream, so this puts the findings out before the folder is
    // written.
    Fehlerausgabe().flush();
    int fehler = 0, warnungen = 0;
    // The conditional picks one of the two counters itself, not a copy, and ++ raises that one: an
    // error and two warnings give 1 and 2.
    for (const DsvBefund& b : import.Befunde()) ++(b.IstFehler() ? fehler : warnungen);
    if (import.HatFehler())
      return Melde(s,
                   NachSprache(s, "nichts wurde geschrieben: die Ausschreibung hat Fehler (%1) und Warnungen (%2)",
                               "nothing was written: the meet definition has errors (%1) and warnings (%2)",
                               "rien n'a été écrit : la définition a des erreurs (%1) et des avertissements (%2)")
                       .arg(fehler)
                       .arg(warnungen),
                   Definitionsfehler);
    // A false result is taken as a folder that already holds competition files, and gives status
    // 2, not 1.
    if (!import.Schreibe(ordner))
      return Melde(s,
                   NachSprache(s, "der Ordner %1 enthält schon Wettkampfdateien; nichts wurde geschrieben",
                               "the folder %1 already holds competition files; nothing was written",
                               "le dossier %1 contient déjà des fichiers de compétition ; rien n'a été écrit")
                       .arg(ordner),
                   Fehler);
    const QString pauschale = import.Pauschalhinweis(s);
    // The places are numbered by the order of the arg calls, not by where they stand in the
    // sentence. When Pauschalhinweis is empty, %5 vanishes together with its comma. The summary
    // goes to stdout, apart from the findings on stderr.
    QTextStream(stdout) << NachSprache(s, "%1: Wettkämpfe %2, Warnungen %4, %5Wettkampfordner %3",
                                       "%1: events %2, warnings %4, %5competition folder %3",
                                       "%1 : épreuves %2, avertissements %4, %5dossier de la compétition %3")
                               .arg(import.Dateien.Kopf.Bezeichnung)
                               .arg(import.Dateien.Wettkaempfe.size())
                               .arg(ordner)
                               .arg(warnungen)
                               .arg(pauschale.isEmpty() ? QString() : pauschale + QStringLiteral(", "))
                        << Qt::endl;
    return Fertig;
  } catch (const DateiFehler& f) {
    // The message can span several lines, so it is flattened to keep one line per report on
    // stderr.
    return Melde(s, EineZeile(f.Meldung(s)), Fehler);
  } catch (const OrdnerBelegt& f) {
    return Melde(s, EineZeile(f.Meldung(s)), Fehler);
  }
}
