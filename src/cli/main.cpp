// qel-transfer-cli: runs the transfer dialog's creation run on a competition
// folder, for scripts and automation. Every failure is one line on stderr, in the
// language of --language.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <future>
#include <memory>
#include <optional>

#include "cli/Aufrufzeilen.h"
#include "cli/Ausschreibungsbefehl.h"
#include "cli/Befehlszeile.h"
#include "cli/Bestzeitbefehl.h"
#include "cli/Listenoptionen.h"
#include "cli/Module.h"
#include "cli/Pruefbefehl.h"
#include "kern/common/Sprache.h"
#include "cli/SchwimmerImport.h"
#include "cli/Sperruebernahme.h"
#include "cli/Versandbefehl.h"
#include "kern/common/Pfadbruecke.h"
#include "kern/common/Version.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Ordnersperre.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/export/Erstellungslauf.h"
#include "kern/export/Pruefung.h"
#include "kern/export/Versicherungen.h"
#include "kern/output/Wettkampfmodell.h"

namespace {

// The options named here are registered in LeseAufruf and Listenoptionsliste, and the exit
// statuses are those of Ausgang, so a change to either means a change in all three languages. The
// command lines themselves are not in this text: Hilfetext gets them from main as a list of
// Aufrufzeile values.
const Sprachtext Hilfe{
    R"(Jeder Befehl erklärt sich selbst: qel-transfer-cli check --help, import-swimmers --help,
import-meet --help, best-times --help (jeweils mit --language D|E|F).

Erstellt die Meldedokumente des Wettkampfordners FOLDER genau so wie OK im
Transfer-Dialog: die DSV-Meldedatei oder die Vereinsmeldeliste im Format 7 oder 8
(siehe --dsv), die Lenex-Meldung (siehe --lenex), den RTF-Meldebogen und die Seiten der RTF-Meldeliste, gepackt in
FOLDER/Export/<Basisname>.Zip. Die einzelnen Dokumente
werden danach entfernt. Die Bemerkungen kommen aus FOLDER/Bemerk.Dat (keine, wenn
die Datei fehlt); die Datei bleibt, wie sie ist. Eine E-Mail wird nur mit --send verschickt.

FOLDER braucht die vier Dateien des Veranstalters (Veranst.Tit, WkTitel.Dat, MeldGeld.Dat,
m_Verein.dat mit dem meldenden Verein); fehlende Melde- und Kampfrichterdateien des
Vereins zählen als leer, und an ihrer Stelle wird nichts angelegt. Solange das
Programm mit Fenstern oder ein anderer Lauf in FOLDER arbeitet, wird der Lauf sofort abgewiesen.

Der Lauf wird abgewiesen, wenn die Prüfung vor dem Versand (qel-transfer-cli check)
Fehler findet. Jeder Befund, Fehler wie Warnung, ist eine Zeile auf der Standardfehlerausgabe;
Warnungen halten den Lauf nicht auf.

Bei Erfolg ist der Pfad des Archivs die einzige Zeile auf der Standardausgabe.

Optionen:
  --declarations-confirmed  Sie bestätigen die fünf Versicherungen des Meldebogens;
                            ohne sie werden die Versicherungen gezeigt, und nichts wird erstellt
  --language D|E|F          Sprache der Versicherungen, Meldungen und dieser Hilfe (Vorgabe D)
  --copies N                Ausfertigungen des gedruckten Bogens und der Liste, 1 bis 999 (Vorgabe 1)
  --no-print                nichts drucken
  --dsv 5|7|8|all           die Listen des Verbands: 5 die Meldedatei, die die Veranstalter
                            dieses Pakets lesen, 7 oder 8 die Vereinsmeldeliste in diesem
                            Format, all beide, 5 und 8 (Vorgabe: das Format des Ordners, 7 oder 8
                            für einen Ordner aus einer Wettkampfdefinition, sonst 5)
  --lenex                   dazu die Meldung des Vereins als Lenex-Datei (.lxf), wie sie
                            Wettkampfprogramme in ganz Europa lesen; für einen Ordner aus einer
                            Lenex-Ausschreibung ist sie die Vorgabe
  --pool-length L           für eine Liste im Format 7 oder 8 in einem Ordner eines Veranstalters
                            dieses Pakets: die Bahnlänge, 16, 20, 25, 33, 50, FW oder X
  --timing T                ... die Zeitmessung, HANDZEIT, AUTOMATISCH oder HALBAUTOMATISCH
  --section-start N=HH:MM   ... die Anfangszeit von Abschnitt N (für jeden Abschnitt wiederholt);
  --direct-debit yes|no     für eine Liste im Format 8, wenn die Ausschreibung Lastschrift anbietet:
                            ob der Verein dem Einzug des Meldegelds zustimmt (Vorgabe: no);
                            diese Angaben bleiben in FOLDER/QEL-Meldeliste.ini, wie der
                            Transfer-Dialog sie behält, und müssen nur einmal gegeben werden
  --send                    danach das Archiv per E-Mail an die Adresse des Veranstalters
                            (Satz 0 von m_Verein.dat) mit einer Kopie an den Verein senden,
                            wie „jetzt“ im Versanddialog; das Protokoll geht auf die
                            Standardfehlerausgabe
  --smtp-server HOST[:PORT] der SMTP-Server dieses Laufs statt dessen der Installation
  --smtp-security WORT      starttls, tls oder plain für diesen Lauf (Port 587, 465, 25)
  --smtp-login NAME         die SMTP-Anmeldung dieses Laufs
  --password-stdin          das SMTP-Passwort aus der ersten Zeile der Standardeingabe lesen
                            (es wird nie aus einer Option oder der Umgebung genommen)
  --help                    diesen Text zeigen
  --version                 die Version zeigen

Meldebogen und Meldeliste werden auf dem Standarddrucker gedruckt, Bogen und Liste
für jede Ausfertigung. Wo kein Drucker eingerichtet ist, wird jeder Druckauftrag als
PDF-Datei in FOLDER/Export geschrieben, benannt nach seinem Titel („Meldebogen  (1_1).pdf“).
Ein misslungener Druck wird auf der Standardfehlerausgabe gemeldet; das Archiv wird trotzdem erstellt.

Rückgabewert: 0 Erfolg, 1 der Lauf ist misslungen, 2 falscher Aufruf, 3 Versicherungen nicht
bestätigt, 4 das Archiv wurde erstellt, aber eine E-Mail wurde nicht angenommen, 5 das Archiv
wurde erstellt, aber ein Druck ist misslungen.
)",
    R"(Each command explains itself: qel-transfer-cli check --help, import-swimmers --help,
import-meet --help, best-times --help (each with --language D|E|F).

Creates the entry documents of the competition folder FOLDER exactly as the
transfer dialog's OK does: the DSV entry file or the club entry list of
format 7 or 8 (see --dsv), the Lenex entries (see --lenex), the RTF entry form and the RTF entry list pages,
packed into FOLDER/Export/<base name>.Zip; only where the archive cannot be
written are they left in FOLDER/Export as files. The remarks are taken from
FOLDER/Bemerk.Dat (none when the file is missing); the file is left as it is.
No e-mail is sent unless --send is given.

FOLDER needs the organiser's four files (Veranst.Tit, WkTitel.Dat, MeldGeld.Dat,
m_Verein.dat with the entering club); the club's entry and officials files that
are missing count as empty, and nothing is created in their place. While the
desktop program or another run works in FOLDER, the run is refused at once.

The run is refused when the check before sending (qel-transfer-cli check) finds
errors. Every finding, errors and warnings, is one line on standard error;
warnings do not stop the run.

On success the archive's path is the only line on standard output.

Options:
  --declarations-confirmed  you confirm the five declarations of the entry form;
                            without it the declarations are shown and nothing is made
  --language D|E|F          language of the declarations, the messages and this help (default D)
  --copies N                copies of the printed form and list, 1 to 999 (default 1)
  --no-print                print nothing
  --dsv 5|7|8|all           the federation's lists to make: 5 the entry file this package's
                            organisers read, 7 or 8 the club entry list (Vereinsmeldeliste)
                            of that format, all both 5 and 8 (default: the folder's own
                            format, 7 or 8 for a folder made from a meet definition, else 5)
  --lenex                   also the club's entries as a Lenex file (.lxf), as meet software
                            across Europe reads them; the default for a folder made from a
                            Lenex invitation
  --pool-length L           for a list of format 7 or 8 in a folder of this package's
                            organiser: the pool length, 16, 20, 25, 33, 50, FW or X
  --timing T                ... the timing, HANDZEIT, AUTOMATISCH or HALBAUTOMATISCH
  --section-start N=HH:MM   ... the start time of section N (repeated for each section);
  --direct-debit yes|no     for a list of format 8 where the meet offers direct debit: whether
                            the club agrees to the fees being collected so (default: no);
                            these facts are kept in FOLDER/QEL-Meldeliste.ini, as the
                            transfer dialog keeps them, and need be given only once
  --send                    then send the archive by e-mail to the organiser's address
                            (record 0 of m_Verein.dat) with a copy to the club, as the
                            shipping dialog's "now" does; the status log goes to
                            standard error
  --smtp-server HOST[:PORT] the SMTP server for this run instead of the installation's
  --smtp-security WORD      starttls, tls or plain for this run (port 587, 465, 25)
  --smtp-login NAME         the SMTP login for this run
  --password-stdin          read the SMTP password from the first line of standard input
                            (it is never taken from an option or the environment)
  --help                    show this text
  --version                 show the version

The entry form and the entry list are printed on the default printer, form and
list for each copy. Where no printer is installed, each print job is written as
a PDF file into FOLDER/Export, named after its title ("Meldebogen  (1_1).pdf").
A printout that fails is reported on standard error; the archive is made all the same.

Exit status: 0 success, 1 the run failed, 2 wrong usage, 3 declarations not confirmed,
4 the archive was made but an e-mail was not accepted, 5 the archive was made but a
printout failed.
)",
    R"(Chaque commande a sa propre aide : qel-transfer-cli check --help, import-swimmers --help,
import-meet --help, best-times --help (chacune avec --language D|E|F).

Crée les documents d'inscription du dossier de compétition FOLDER exactement comme OK
dans le dialogue de transfert : le fichier d'inscription DSV ou la liste d'inscriptions du
club au format 7 ou 8 (voir --dsv), l'inscription Lenex (voir --lenex), le formulaire RTF et les pages de la liste RTF, réunis dans FOLDER/Export/<nom de base>.Zip. Les documents
séparés sont ensuite supprimés. Les remarques viennent de FOLDER/Bemerk.Dat (aucune si
le fichier manque) ; le fichier reste tel quel. Aucun e-mail n'est envoyé sans --send.

FOLDER doit contenir les quatre fichiers de l'organisateur (Veranst.Tit, WkTitel.Dat,
MeldGeld.Dat, m_Verein.dat avec le club inscrivant) ; les fichiers d'inscriptions et
d'arbitres du club qui manquent comptent comme vides, et rien n'est créé à leur place.
Tant que le programme à fenêtres ou une autre exécution travaille dans FOLDER,
l'exécution est refusée aussitôt.

L'exécution est refusée quand le contrôle avant l'envoi (qel-transfer-cli check) trouve
des erreurs. Chaque constat, erreur ou avertissement, est une ligne sur la sortie
d'erreur ; les avertissements n'arrêtent pas l'exécution.

En cas de succès, le chemin de l'archive est la seule ligne sur la sortie standard.

Options :
  --declarations-confirmed  vous confirmez les cinq déclarations du formulaire ;
                            sans elle, les déclarations sont affichées et rien n'est créé
  --language D|E|F          langue des déclarations, des messages et de cette aide (D par défaut)
  --copies N                exemplaires du formulaire et de la liste imprimés, 1 à 999 (1 par défaut)
  --no-print                ne rien imprimer
  --dsv 5|7|8|all           les listes de la fédération : 5 le fichier d'inscription que lisent les
                            organisateurs de ce paquet, 7 ou 8 la liste d'inscriptions du club
                            (Vereinsmeldeliste) dans ce format, all les deux, 5 et 8 (par défaut :
                            le format du dossier, 7 ou 8 pour un dossier créé d'une définition de
                            compétition, sinon 5)
  --lenex                   en plus les inscriptions du club en fichier Lenex (.lxf), tel que
                            les logiciels de compétition de toute l'Europe les lisent ; par défaut
                            pour un dossier créé d'une invitation Lenex
  --pool-length L           pour une liste au format 7 ou 8 dans un dossier d'un organisateur de ce
                            paquet : la longueur du bassin, 16, 20, 25, 33, 50, FW ou X
  --timing T                ... le chronométrage, HANDZEIT, AUTOMATISCH ou HALBAUTOMATISCH
  --section-start N=HH:MM   ... l'heure de début de la partie N (répété pour chaque partie) ;
  --direct-debit yes|no     pour une liste au format 8 quand la définition offre le prélèvement :
                            si le club accepte que les droits soient prélevés (défaut : no) ;
                            ces indications restent dans FOLDER/QEL-Meldeliste.ini, comme le
                            dialogue de transfert les garde, et ne sont à donner qu'une fois
  --send                    envoyer ensuite l'archive par e-mail à l'adresse de l'organisateur
                            (enregistrement 0 de m_Verein.dat) avec une copie au club, comme
                            « maintenant » dans le dialogue d'envoi ; le journal va sur la
                            sortie d'erreur
  --smtp-server HOST[:PORT] le serveur SMTP de cette exécution au lieu de celui de l'installation
  --smtp-security MOT       starttls, tls ou plain pour cette exécution (port 587, 465, 25)
  --smtp-login NOM          l'identifiant SMTP de cette exécution
  --password-stdin          lire le mot de passe SMTP sur la première ligne de l'entrée standard
                            (il n'est jamais pris d'une option ni de l'environnement)
  --help                    afficher ce texte
  --version                 afficher la version

Le formulaire et la liste sont imprimés sur l'imprimante par défaut, formulaire et liste
pour chaque exemplaire. Sans imprimante installée, chaque impression est écrite comme
fichier PDF dans FOLDER/Export, nommé d'après son titre (« Meldebogen  (1_1).pdf »).
Une impression qui échoue est signalée sur la sortie d'erreur ; l'archive est créée quand même.

Code de sortie : 0 succès, 1 l'exécution a échoué, 2 mauvais usage, 3 déclarations non
confirmées, 4 l'archive a été créée, mais un e-mail n'a pas été accepté, 5 l'archive a été
créée, mais une impression a échoué.
)"};

// What scripts see. 2 is for the command line itself, 1 for what goes wrong after it was read,
// such as a missing folder or errors found by the check. With 4 and 5 the archive exists and its
// path was printed, so a script must not take every nonzero status for a lost run.
enum Ausgang { Erfolg = 0, Laufehler = 1, Aufruffehler = 2, NichtBestaetigt = 3, Versandfehler = 4, Druckfehler = 5 };

// Filled in two steps: LeseAufruf sets what the command line says, FindeOrdner then opens
// Wettkampf. Zugang stays null until LeseAufruf has got past all its tests, so after help, version
// or a usage error neither FindeOrdner nor Ausgabepfad may be called, as both follow the pointer.
struct Aufruf {
  bool Hilfe = false;
  bool Version = false;
  bool Bestaetigt = false;
  bool Drucken = true;
  char Sprache = 'D';
  int Kopien = 1;
  QString Ordner;                       // as given
  std::unique_ptr<Pfadbruecke> Zugang;  // its bytes as the shell passed them
  Wettkampfordner Wettkampf;            // opened once the folder passed its rule
  Versandoptionen Versand;
  Listenoptionen Listen;
};

// Hands the code back so that a failure can be reported and returned in one statement. Where the
// run goes on after the line, as for warnings, the result is dropped and the code means nothing.
int Melde(const QString& zeile, int code) {
  QTextStream(stderr) << "qel-transfer-cli: " << zeile << Qt::endl;
  return code;
}

// One line for stderr: the message's line breaks become blanks.
QString EineZeile(QString text) {
  // Double breaks go first: replacing single ones first would leave two blanks where one is
  // wanted.
  text.replace(QStringLiteral("\n\n"), QStringLiteral(" "));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text.trimmed();  // inner blanks stay: file names are quoted exactly
}

// The options and arguments; a usage error in the language asked for (the
// default language while --language itself is wrong).
std::optional<QString> LeseAufruf(const QStringList& argumente, int argc, char** argv, Aufruf& a) {
  // The order of the tests decides which message a wrong line gets: first the options as such,
  // then their values, and last the command and the folder. An error leaves a only partly filled,
  // and main then reads nothing from it.
  QCommandLineParser parser;
  const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption bestaetigt(QStringLiteral("declarations-confirmed"));
  const QCommandLineOption ohneDruck(QStringLiteral("no-print"));
  const QCommandLineOption sprache(QStringLiteral("language"), QString(), QStringLiteral("D|E|F"));
  const QCommandLineOption kopien(QStringLiteral("copies"), QString(), QStringLiteral("N"));
  const QCommandLineOption senden(QStringLiteral("send"));
  const QCommandLineOption server(QStringLiteral("smtp-server"), QString(), QStringLiteral("HOST[:PORT]"));
  const QCommandLineOption sicherheit(QStringLiteral("smtp-security"), QString(), QStringLiteral("starttls|tls|plain"));
  const QCommandLineOption login(QStringLiteral("smtp-login"), QString(), QStringLiteral("NAME"));
  const QCommandLineOption passwort(QStringLiteral("password-stdin"));
  parser.addOptions(
      {hilfe, version, bestaetigt, ohneDruck, sprache, kopien, senden, server, sicherheit, login, passwort});
  parser.addOptions(Listenoptionsliste());
  // Goes on past an unknown option, so that --language is known for the message.
  const bool gelesen = LeseBefehlszeile(parser, argumente);

  // Three cases come out of this. "E" is good and taken over. No --language gives an empty word,
  // which is not good but no error either, so D stays. "e" is not good, keeps D for the messages
  // and is refused further down, where isSet() tells it from the second case.
  const QString wort = parser.value(sprache);
  const bool spracheGut = wort == QLatin1String("D") || wort == QLatin1String("E") || wort == QLatin1String("F");
  if (spracheGut) a.Sprache = wort[0].toLatin1();
  const char s = a.Sprache;
  // Help and version go before every error, so --help together with --copies 0 still shows the
  // help. When both are asked for, help wins.
  if (parser.isSet(hilfe) || parser.isSet(version)) {
    a.Hilfe = parser.isSet(hilfe);
    a.Version = !a.Hilfe;
    return std::nullopt;
  }
  if (const auto fehler = Optionsfehler(parser, argumente, gelesen, s))
    return *fehler + NachSprache(s, " (siehe --help)", " (see --help)", " (voir --help)");
  if (parser.isSet(sprache) && !spracheGut)
    return NachSprache(s, "--language muss D, E oder F sein, nicht \"%1\"", "--language must be D, E or F, not \"%1\"",
                       "--language doit être D, E ou F, pas « %1 »")
        .arg(wort);
  if (parser.isSet(kopien)) {
    bool zahl = false;
    a.Kopien = parser.value(kopien).toInt(&zahl);
    // "2x" and a number too big for an int leave zahl false, "0" is a number but out of range; all
    // three are refused. The typed text is put into the message last, since a further arg() would
    // also replace a place marker inside that text.
    if (!zahl || a.Kopien < 1 || a.Kopien > MaxKopien)
      return NachSprache(s, "--copies muss eine Zahl von 1 bis %1 sein, nicht \"%2\"",
                         "--copies must be a number from 1 to %1, not \"%2\"",
                         "--copies doit être un nombre de 1 à %1, pas « %2 »")
          .arg(MaxKopien)
          .arg(parser.value(kopien));
  }
  if (const auto fehler = LeseListenoptionen(parser, s, a.Listen)) return fehler;
  a.Bestaetigt = parser.isSet(bestaetigt);
  a.Drucken = !parser.isSet(ohneDruck);
  Versandoptionen& v = a.Versand;
  v.Senden = parser.isSet(senden);
  v.PasswortAusEingabe = parser.isSet(passwort);
  // Stays without a value when the option is not given, which tells the mail module to take the
  // installation's setting instead.
  if (parser.isSet(server)) v.Server = parser.value(server);
  if (parser.isSet(login)) v.Login = parser.value(login);
  // The assignment is meant: the optional is stored and tested in one go. The test asks whether it
  // holds a value, not whether that value is nonzero, so each word SicherheitAusText knows passes,
  // whatever number stands behind it.
  if (parser.isSet(sicherheit) && !(v.Sicherheit = SicherheitAusText(parser.value(sicherheit))))
    return NachSprache(s, "--smtp-security muss starttls, tls oder plain sein, nicht \"%1\"",
                       "--smtp-security must be starttls, tls or plain, not \"%1\"",
                       "--smtp-security doit être starttls, tls ou plain, pas « %1 »")
        .arg(parser.value(sicherheit));
  // Without --send these options would have no effect, so they are refused rather than silently
  // ignored.
  if (!v.Senden && (v.Server || v.Sicherheit || v.Login || v.PasswortAusEingabe))
    return NachSprache(s, "die Optionen --smtp-… und --password-stdin gehören zu --send",
                       "the --smtp options and --password-stdin go with --send",
                       "les options --smtp-… et --password-stdin vont avec --send");

  // The program's name is not among them: for "export DIR X" the list is export, DIR, X, so index
  // 0 is the command, 1 the folder, and 2 the one named as too many.
  const QStringList positionen = parser.positionalArguments();
  if (positionen.isEmpty())
    return NachSprache(s,
                       "kein Befehl angegeben; versuchen Sie: qel-transfer-cli export FOLDER --declarations-confirmed",
                       "no command given; try: qel-transfer-cli export FOLDER --declarations-confirmed",
                       "aucune commande donnée ; essayez : qel-transfer-cli export FOLDER --declarations-confirmed");
  // The other commands are picked in main only when they are the first argument. After an option,
  // as in "--language E check", they come here and are answered as unknown, while export may stand
  // after options.
  if (positionen[0] != QLatin1String("export"))
    return NachSprache(s, "unbekannter Befehl \"%1\" (siehe --help)", "unknown command \"%1\" (see --help)",
                       "commande inconnue « %1 » (voir --help)")
        .arg(positionen[0]);
  if (positionen.size() < 2)
    return NachSprache(s, "export braucht den Wettkampfordner FOLDER", "export needs the competition FOLDER",
                       "export demande le dossier de la compétition FOLDER");
  if (positionen.size() > 2)
    return NachSprache(s, "nur ein FOLDER ist erlaubt, \"%1\" ist einer zu viel",
                       "only one FOLDER may be given, \"%1\" is one too many",
                       "un seul FOLDER est permis, « %1 » est de trop")
        .arg(positionen[2]);
  a.Ordner = positionen[1];
  // The arguments are argv decoded one by one; the folder's own bytes are kept.
  a.Zugang = std::make_unique<Pfadbruecke>(Argumentbytes(a.Ordner, argc, argv));
  return std::nullopt;
}

// Makes the competition folder the program folder.
std::optional<QString> FindeOrdner(Aufruf& a) {
  // The tests go from the path itself to the folder's contents, and the first that fails gives the
  // message. Wettkampf is opened only after all of them, so Exportiere starts with a folder that
  // was found and had the organiser's files.
  const char s = a.Sprache;
  // Pfad() is for the file functions, Anzeige() for the user. They differ where the folder is
  // reached over a link, so the messages are built from anzeige.
  const QString& ordner = a.Zugang->Pfad();
  const QString& anzeige = a.Zugang->Anzeige();
  // a path the system refuses is no folder either: its length is the reason to name
  if (Wettkampfordner::PfadZuLang(ordner)) return Pfadmeldung(anzeige, s);
  if (const auto fehler = Steuerzeichenfehler(anzeige, s)) return fehler;
  if (!QFileInfo(ordner).isDir())
    return NachSprache(s, "den Ordner %1 gibt es nicht", "the folder %1 does not exist", "le dossier %1 n'existe pas")
        .arg(anzeige);
  if (const QStringList fehlend = Wettkampfordner::FehlendeDateien(ordner); !fehlend.isEmpty())
    return NachSprache(s, "im Wettkampfordner %1 fehlen Dateien des Veranstalters: %2",
                       "the competition folder %1 lacks the organiser's files: %2",
                       "il manque au dossier de la compétition %1 des fichiers de l'organisateur : %2")
        .arg(anzeige, fehlend.join(QStringLiteral(", ")));
  a.Wettkampf.Oeffne(ordner);
  return std::nullopt;
}

// Shows what has to be confirmed and gives back status 3. Everything goes to stderr, as stdout is
// kept for the archive's path.
int ZeigeVersicherungen(char sprache) {
  const QStringList v = Versicherungstexte(sprache);
  QTextStream err(stderr);
  err << NachSprache(sprache, "Die Meldedokumente werden nur erstellt, wenn Sie diese Versicherungen bestätigen:",
                     "The entry documents are made only when you confirm these declarations:",
                     "Les documents d'inscription ne sont créés que si vous confirmez ces déclarations :")
      << "\n\n";
  // Indexes 0 to 6 are used, so Versicherungstexte has to give at least seven strings. The order
  // shown is not the list's: 1 comes before 0, then 2, then 3 to 6 as indented points.
  err << v[1] << "\n" << v[0] << "\n" << v[2] << "\n";
  for (int i = 3; i < 7; ++i) err << " -" << v[i] << "\n";
  err << "\n";
  // Melde writes through a stream of its own. Without this flush the text above could still sit in
  // the buffer of err and come out after the closing line.
  err.flush();
  return Melde(NachSprache(sprache, "Versicherungen nicht bestätigt: mit --declarations-confirmed bestätigen Sie sie",
                           "declarations not confirmed: add --declarations-confirmed to confirm them",
                           "déclarations non confirmées : ajoutez --declarations-confirmed pour les confirmer"),
               NichtBestaetigt);
}

// The archive's path for standard output, in the folder's own bytes.
QByteArray Ausgabepfad(const Aufruf& a, const QString& archiv) {
  if (!a.Zugang->UeberLink()) return QFile::encodeName(QDir::toNativeSeparators(archiv));
  // Over a link the archive's path begins with the link, which the user did not type, so the
  // folder part is swapped for the bytes as given. "/srv/meet/" loses its last slash, then the
  // rest of the archive's path, such as "/Export/A.Zip", is added and gives
  // "/srv/meet/Export/A.Zip". The size test keeps a bare "/" from becoming empty.
  QByteArray ordner = a.Zugang->Roh();
  while (ordner.size() > 1 && ordner.endsWith('/')) ordner.chop(1);
  // Cut before encoding, as size() counts characters and one of them may take several bytes. The
  // archive's path has to begin with Wettkampf.Ordner() for this.
  return ordner + QFile::encodeName(archiv.mid(a.Wettkampf.Ordner().size()));
}

// The check's findings, one plain line each on stderr, the warnings also when the
// run goes on; true when there is no error.
bool OhneFehler(const Aufruf& a, const Wettkampfmodell& modell) {
  // Runs in the thread that Exportiere starts, so it only reads a and modell. Laufehler below is
  // just the argument Melde needs; the verdict is the count of errors, and a competition with
  // warnings alone returns true.
  const QList<Befund> befunde = PruefeWettkampf(modell, a.Sprache, a.Listen.Listen);
  for (const Befund& b : befunde) Melde(EineZeile(Befundzeile(b, a.Sprache)), Laufehler);
  return AnzahlFehler(befunde) == 0;
}

// The check found errors, and named each.
struct Abgelehnt {};

// The order of the steps matters. The print hook comes first, so that a missing print module ends
// the run before the folder is locked and the model read; then come the lock, the model and the
// lists, then the check beside the creation run. Once the archive stands its path is printed, and
// failures of printing or mailing only change the status. The lock is a local, so it lasts until
// the mails have been tried.
int Exportiere(Aufruf& a) {
  // A shared setting: SendeArchiv takes the language of its message from here, not from an
  // argument.
  Programm::Sprache = a.Sprache;
  Laufparameter p;
  if (a.Drucken) {
    const auto haken = Modulfunktion(Modul::Druck, Modul::Druckhaken);
    if (const QString* fehler = std::get_if<QString>(&haken))
      return Melde(NachSprache(a.Sprache, "Drucken ist nicht möglich: %1", "printing is not possible: %1",
                               "impossible d'imprimer : %1")
                       .arg(*fehler),
                   Laufehler);
    // The hook gets p as it was made; the parameters of this run are filled in further down. With
    // --no-print the print module is not asked for at all.
    Als<Modul::Druckhakenfunktion>(std::get<void*>(haken))(p);
  }
  // Has to come before the lock below, which may meet a stale one: the takeover can be told on
  // stderr only when the handler is already set.
  MeldeSperruebernahmen(a.Sprache);
  // The competition is read once, while the folder is held where it can be; a
  // folder another process holds refuses the run below.
  const Ordnersperre sperre(a.Wettkampf.Ordner());
  // The check's thread holds modell by reference, so modell has to outlive the future made below.
  // A future from std::async waits for its thread when it is destroyed, and locals go in reverse
  // order, so on every way out the thread has ended before modell goes.
  Wettkampfmodell modell = Wettkampfmodell::Lies(a.Wettkampf);
  try {
    // Runs to its end before the check starts, since the check reads the same model and lists from
    // another thread.
    const QStringList fehlend = BereiteListenVor(modell, a.Listen, a.Sprache);
    for (const QString& zeile : fehlend) Melde(zeile, Laufehler);
    // Left only after the loop, so that all missing facts are named in one run.
    if (!fehlend.isEmpty()) return Laufehler;
  } catch (const DateiFehler& f) {
    return Melde(EineZeile(f.Meldung(a.Sprache)), Laufehler);
  }
  // The check runs beside the run, which keeps and prints nothing before it is through.
  std::future<bool> pruefung = std::async(std::launch::async, [&a, &modell] { return OhneFehler(a, modell); });
  // The run has to call this before it keeps or prints anything; get() then waits for the check.
  // It may be called only once, as get() leaves the future without a result.
  p.Freigabe = [&pruefung] {
    // Abgelehnt is not a std::exception, so handlers for those let it pass and it reaches its own
    // catch below.
    if (!pruefung.get()) throw Abgelehnt();
  };
  p.Versicherungen = Versicherungstexte(a.Sprache);
  p.Sprache = a.Sprache;
  p.Kopien = a.Kopien;
  p.Listen = a.Listen.Listen;
  // The remarks come from the folder's own file, which the run is to leave as it is.
  p.BemerkungenSpeichern = false;
  Laufergebnis ergebnis;
  try {
    p.Bemerkungen = modell.Bemerkungen();
    // A failed printout comes back as text in ergebnis.Druckfehler and not as an exception, so the
    // archive's path is still printed.
    ergebnis = FuehreErstellungslaufAus(modell, p);
    const QByteArray zeile = Ausgabepfad(a, ergebnis.Archiv) + '\n';
    // Raw bytes instead of a text stream, which would encode the path again: a folder's name need
    // not be UTF-8, and a script must be able to open what it reads here.
    std::fwrite(zeile.constData(), 1, size_t(zeile.size()), stdout);
    // Flushed before the mails, so that a reader on a pipe has the path while they are still being
    // sent.
    std::fflush(stdout);
  } catch (const Abgelehnt&) {
    // No message here: OhneFehler has already written a line for each finding.
    return Laufehler;
  } catch (const std::exception& f) {
    // the check's errors, where it found any, are the reason
    if (pruefung.valid() && !pruefung.get()) return Laufehler;
    // Reached only when the check found no error. Either Freigabe had fetched the result, after
    // which valid() is false and a second get() is not allowed, or the run failed earlier and the
    // get() above waited for the check and returned true.
    QString text = Lauffehlertext(f, a.Sprache);
    if (a.Zugang->UeberLink()) text.replace(a.Wettkampf.Ordner(), a.Zugang->Anzeige());
    return Melde(EineZeile(text), Laufehler);
  }
  // Told at once but not returned yet, as a failed printout must not keep the mails from going
  // out.
  if (!ergebnis.Druckfehler.isEmpty()) Melde(EineZeile(ergebnis.Druckfehler), Druckfehler);
  // Without --send the && stops before the call, so the mail module is not asked for. A refused
  // mail returns 4 even when a printout failed too; the print failure then shows only in its line
  // on stderr.
  if (a.Versand.Senden && !SendeArchiv(a.Wettkampf, ergebnis.Archiv, ergebnis.Empfaenger, a.Versand))
    return Melde(
        NachSprache(a.Sprache, "das Archiv wurde erstellt, aber eine E-Mail wurde nicht angenommen (siehe oben)",
                    "the archive was made, but an e-mail was not accepted (see the lines above)",
                    "l'archive a été créée, mais un e-mail n'a pas été accepté (voir ci-dessus)"),
        Versandfehler);
  if (!ergebnis.Druckfehler.isEmpty()) return Druckfehler;
  return Erfolg;
}

// The application of the run: the print module's QGuiApplication where it prints,
// else (and where that module cannot be loaded, which the run then tells) the core's.
std::unique_ptr<QCoreApplication> Anwendung(int& argc, char** argv, bool druckt) {
  // argc comes by reference because Qt keeps that reference, and argv, for as long as the
  // application lives; both therefore have to be main's own.
  if (druckt) {
    const auto anwendung = Modulfunktion(Modul::Druck, Modul::Druckanwendung);
    // get_if gives null when the variant holds an error text. Nothing is said here: the core
    // application is made instead, and Exportiere asks for the module again and reports the
    // failure. The object the module returns belongs to the unique_ptr.
    if (void* const* f = std::get_if<void*>(&anwendung))
      return std::unique_ptr<QCoreApplication>(Als<Modul::Druckanwendungsfunktion>(*f)(argc, argv));
  }
  return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace

// The other commands are told from export by argv[1] and get a plain QCoreApplication and their
// own parsing. Everything else, also an empty line or a lone --help, goes through LeseAufruf, then
// the choice of the application, then usage error, help, version, folder, declarations and run, in
// this order. app lives until the run has returned.
int main(int argc, char** argv) {
  // Printing needs the GUI layer, but no window is ever shown. Qt's own notes
  // (a missing runtime folder and the like) would break the one-line rule on stderr.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Installed before an application object is made, since making one can already bring such notes.
  // A fatal message still gets its line, as Qt ends the process after the handler.
  qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtFatalMsg) QTextStream(stderr) << "qel-transfer-cli: " << text << Qt::endl;
  });
  const QByteArray befehl = argc > 1 ? QByteArray(argv[1]) : QByteArray();
  if (befehl == "import-swimmers" || befehl == "check" || befehl == "import-meet" || befehl == "best-times") {
    const QCoreApplication app(argc, argv);
    // Drops the program's name and the command word: "qel-transfer-cli check DIR" leaves only DIR.
    const QStringList argumente = QCoreApplication::arguments().mid(2);
    if (befehl == "import-swimmers") return SchwimmerImport(argumente, argc, argv);
    if (befehl == "check") return PruefeOrdner(argumente, argc, argv);
    if (befehl == "import-meet") return ImportiereAusschreibung(argumente);
    return Bestzeitbefehl(argumente, argc, argv);
  }
  // The export's line is read before the application is made, which is the GUI's only
  // for a run that prints. Decoded as QCoreApplication::arguments() decodes it.
  QStringList argumente;
  // Starts at 0, as the parser skips the first element as the program's name.
  for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
  Aufruf aufruf;
  const auto aufruffehler = LeseAufruf(argumente, argc, argv, aufruf);
  // The print module is wanted only for a run that gets as far as printing. "export DIR" without
  // --declarations-confirmed ends at the declarations, so it gets the core application although
  // Drucken is true.
  const std::unique_ptr<QCoreApplication> app =
      Anwendung(argc, argv, !aufruffehler && !aufruf.Hilfe && !aufruf.Version && aufruf.Bestaetigt && aufruf.Drucken);
  if (aufruffehler) return Melde(*aufruffehler, Aufruffehler);
  if (aufruf.Hilfe) {
    // The usage lines of the other commands stand here too, so a new command needs its Aufrufzeile
    // in this list as well as its word in the test on befehl.
    QTextStream(stdout) << Hilfetext(
        {Aufrufzeile::Export, Aufrufzeile::Pruefen, Aufrufzeile::SchwimmerImport, Aufrufzeile::AusschreibungImport,
         Aufrufzeile::Bestzeiten, Aufrufzeile::Hilfe, Aufrufzeile::Version},
        Hilfe, aufruf.Sprache);
    return Erfolg;
  }
  if (aufruf.Version) {
    QTextStream(stdout) << "qel-transfer-cli " << QelVersionstext << Qt::endl;
    return Erfolg;
  }
  // Comes before the declarations: a missing folder gives 1 even without --declarations-confirmed,
  // and status 3 is reached only with a folder that passed.
  if (const auto fehler = FindeOrdner(aufruf)) return Melde(*fehler, Laufehler);
  if (!aufruf.Bestaetigt) return ZeigeVersicherungen(aufruf.Sprache);
  return Exportiere(aufruf);
}
