// qel-transfer-cli best-times: result lists into the club's best-time store, and the
// competition folder's empty entry times from it.
#include "cli/Bestzeitbefehl.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

#include "cli/Aufrufzeilen.h"
#include "cli/Befehlsordner.h"
#include "cli/Befehlszeile.h"
#include "kern/common/Pfadbruecke.h"
#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Satzdatei.h"
#include "kern/dsv/Bestzeitvorschlag.h"
#include "kern/lenex/Ergebnisdatei.h"
#include "kern/output/Wettkampfmodell.h"

namespace {

// The exit status a script sees. --help also ends with 0, and Fehler stands for a wrong call as
// well as for a file that failed.
enum Ausgang { AlleGefuellt = 0, Luecken = 1, Fehler = 2 };

// One text per language in the order German, English, French. They state the matching rules, the
// options and the exit status, so a change of those in the code has to reach all three.
const Sprachtext Hilfe{
    R"(Liest die Ergebnislisten FILE (die "Wettkampfergebnisliste" des DSV, Format 7 oder 8,
oder Lenex-Ergebnisse .lef/.lxf; die Bahn dort nach der Bahn der Veranstaltung)
in die Bestzeiten des Vereins ein und füllt dann jede leere Meldezeit der Schwimmer
im Wettkampfordner FOLDER mit der Bestzeit des Schwimmers über Strecke, Lage und
Ausübung des Wettkampfs. Der Verein ist der meldende Verein von FOLDER: ein Ergebnis
gehört ihm nach der Vereinsnummer, sonst nach dem Namen. Ein Ergebnis gehört einem
Schwimmer nach der DSV-ID (das Feld ID der Meldung), sonst nach Familienname, Vorname
und Jahrgang; ein solcher Treffer heißt "nach Name". Eine Zeit in der Bahnlänge der
Ausschreibung von FOLDER geht vor; eine Zeit einer anderen Bahn (oder wo die Bahnlänge
von FOLDER unbekannt ist) wird gekennzeichnet. Disqualifikationen, Abmeldungen und
nicht angetretene Starts sind keine Zeiten; eine zweimal gelesene Liste fügt nichts hinzu.

Die Bestzeiten stehen in Bestzeiten.txt im Datenordner von QEL-Transfer
($XDG_DATA_HOME/QEL-Transfer, sonst ~/.local/share/QEL-Transfer).

Eine Zeile je belegter Meldezeile: gefüllt, ersetzt (alt und neu), behalten oder keine Bestzeit.

Optionen:
  --from-results FILE ...  zuerst diese Ergebnislisten lesen: jedes Wort bis zur nächsten Option
                       (so nimmt sie auch ein Muster der Shell wie *.dsv7); mehrfach möglich
  --overwrite          auch eingegebene Meldezeiten durch die Bestzeit ersetzen
  --dry-run            dasselbe ausgeben und nichts schreiben
  --language D|E|F     Sprache der Zeilen, Meldungen und dieser Hilfe (Vorgabe D)

Rückgabewert: 0 jede belegte Meldezeile hat eine Zeit, 1 manche leere Zeit ließ sich nicht
füllen, 2 falscher Aufruf oder ein Dateifehler (dann wird nichts geschrieben).
)",
    R"(Reads the result lists FILE (the federation's "Wettkampfergebnisliste", format 7
or 8, or Lenex results .lef/.lxf, their pool by the meet's course) into the club's
best-time store, then fills every empty entry time of the
swimmers in the competition folder FOLDER with the swimmer's best time over the
event's distance, stroke and form. The club is the entering club of FOLDER: a
result is the club's by its club number, else by its name. A result belongs to a
swimmer by DSV-ID (the entry's ID field), else by family name, first name and year
of birth; such a match is marked "by name". A time in the pool length of FOLDER's
meet definition comes first; a time from another pool (or where FOLDER's pool
length is unknown) is marked. Disqualified, withdrawn and not-started results
are no times; a list read again adds nothing.

The store is Bestzeiten.txt in the user's data folder of QEL-Transfer
($XDG_DATA_HOME/QEL-Transfer, ~/.local/share/QEL-Transfer by default).

One line per used entry slot: filled, replaced (old and new), kept, or no best time.

Options:
  --from-results FILE ...  the result lists to read first: every word up to the next option
                       (so a shell pattern such as *.dsv7 is taken); may be given several times
  --overwrite          also replace typed entry times by the best time
  --dry-run            print the same and write nothing
  --language D|E|F     language of the lines, messages and this help (default D)

Exit status: 0 every used slot has a time, 1 some empty times could not be filled,
2 wrong usage or a file error (then nothing is written).
)",
    R"(Lit les listes de résultats FILE (la "Wettkampfergebnisliste" de la fédération, format 7
ou 8, ou des résultats Lenex .lef/.lxf, leur bassin selon celui de la compétition) dans
les meilleurs temps du club, puis remplit chaque temps d'engagement vide des
nageurs du dossier FOLDER par le meilleur temps du nageur sur la distance, la nage et la
forme de l'épreuve. Le club est le club inscrivant de FOLDER : un résultat lui appartient
par son numéro de club, sinon par son nom. Un résultat appartient à un nageur par
l'identifiant DSV (le champ ID de l'inscription), sinon par nom, prénom et année ; un tel
résultat est marqué "par le nom". Un temps dans la longueur de bassin de la définition de
FOLDER passe d'abord ; un temps d'un autre bassin (ou quand celle de FOLDER est inconnue)
est marqué. Disqualifications, forfaits et absences ne sont pas des temps ; une liste lue
deux fois n'ajoute rien.

Les meilleurs temps sont dans Bestzeiten.txt du dossier de données de QEL-Transfer
($XDG_DATA_HOME/QEL-Transfer, sinon ~/.local/share/QEL-Transfer).

Une ligne par ligne d'inscription utilisée : rempli, remplacé (ancien et nouveau), gardé
ou pas de meilleur temps.

Options :
  --from-results FILE ...  lire d'abord ces listes de résultats : chaque mot jusqu'à l'option suivante
                       (un motif du shell comme *.dsv7 est donc pris) ; plusieurs fois possible
  --overwrite          remplacer aussi les temps saisis par le meilleur temps
  --dry-run            afficher la même chose sans rien écrire
  --language D|E|F     langue des lignes, des messages et de cette aide (D par défaut)

Code de sortie : 0 chaque ligne utilisée a un temps, 1 certains temps vides n'ont pas pu être
remplis, 2 mauvaise utilisation ou erreur de fichier (rien n'est alors écrit).
)"};

// Returns the exit status so that a caller can print and leave in one statement. The message goes
// to stderr, apart from the result lines on stdout.
int Falsch(const QString& text) {
  QTextStream(stderr) << "qel-transfer-cli best-times: " << text << Qt::endl;
  return Fehler;
}

// Keeps a file error on one line: a line break becomes a blank and runs of blanks shrink to one,
// so "a", a break and "  b" come out as "a b".
QString EineZeile(QString text) { return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(); }

// What LeseAufruf hands to Bestzeitbefehl. Sprache is set even when the line is refused, because
// the refusal is written in it; the other fields are filled only when the whole line was accepted.
struct Aufruf {
  QString Ordner;
  // When empty, the entries are filled from the store as it stands, and the store is neither
  // locked nor written.
  QStringList Listen;
  bool Ueberschreiben = false, Probe = false;
  char Sprache = 'D';
};

// "--from-results a b c" as "--from-results a --from-results b --from-results c": the
// option takes every word up to the next option, as a shell pattern expands to.
QStringList MitListenwoertern(const QStringList& argumente) {
  QStringList zeile;
  // True while plain words still belong to the last --from-results.
  bool listen = false;
  for (qsizetype i = 0; i < argumente.size(); ++i) {
    const QString& w = argumente[i];
    // Ends the lists as well as the options, so the folder can follow them: "--from-results a b --
    // folder" yields the lists a and b and the folder. Without "--", folder would be taken as a
    // third list and LeseAufruf would find no folder.
    if (w == QLatin1String("--")) {
      zeile += argumente.mid(i);
      break;
    }
    // A lone "-" is a plain word here, not an option.
    if (w.startsWith(QLatin1Char('-')) && w.size() > 1) {
      // Both spellings with one and two dashes count, as the parser takes them alike. The word
      // after the option is copied with it even if it starts with a dash; if there is none, the
      // option ends the line and the parser reports the failure.
      const QString name = w.section(QLatin1Char('='), 0, 0);
      const bool istListe = name == QLatin1String("--from-results") || name == QLatin1String("-from-results");
      zeile << w;
      // the option's own value follows unless it came after "="
      if (istListe && !w.contains(QLatin1Char('=')) && i + 1 < argumente.size()) zeile << argumente[++i];
      // Another option ends the run of lists: in "--from-results a --dry-run folder" the last word
      // stays the folder.
      listen = istListe;
      continue;
    }
    if (listen) zeile << QStringLiteral("--from-results");
    zeile << w;
  }
  return zeile;
}

// Returns the usage error, or nothing for a good line and also for a call for help. The caller
// therefore has to look at `hilfe` before it uses the folder, which is still empty in that case.
std::optional<QString> LeseAufruf(const QStringList& argumente, Aufruf& a, bool& hilfe) {
  QCommandLineParser parser;
  const QCommandLineOption hilfeOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption listen(QStringLiteral("from-results"), QString(), QStringLiteral("FILE"));
  const QCommandLineOption ueberschreiben(QStringLiteral("overwrite"));
  const QCommandLineOption probe(QStringLiteral("dry-run"));
  const QCommandLineOption sprache(QStringLiteral("language"), QString(), QStringLiteral("D|E|F"));
  parser.addOptions({hilfeOption, listen, ueberschreiben, probe, sprache});
  // The parser takes the first word for the program's name and skips it, so the command's name
  // stands there. Optionsfehler skips it too and gets this same expanded line.
  const QStringList zeile = QStringList{QStringLiteral("best-times")} + MitListenwoertern(argumente);
  const bool gelesen = LeseBefehlszeile(parser, zeile);
  std::optional<QString> sprachfehler;
  // The language is read ahead of the checks so that each refusal below can use it. A bad value is
  // only remembered here, which lets --help still answer.
  const char s = a.Sprache = LeseSprache(parser, sprache, sprachfehler);
  hilfe = parser.isSet(hilfeOption);
  // Help goes before every error, so "--help" without a folder is no wrong call.
  if (hilfe) return std::nullopt;
  const QString siehe = NachSprache(s, " (siehe --help)", " (see --help)", " (voir --help)");
  if (const auto fehler = Optionsfehler(parser, zeile, gelesen, s)) return *fehler + siehe;
  if (sprachfehler) return sprachfehler;
  const QStringList positionen = parser.positionalArguments();
  if (positionen.size() != 1)
    return NachSprache(s, "best-times braucht genau einen Wettkampfordner FOLDER",
                       "best-times needs exactly one competition FOLDER",
                       "best-times demande exactement un dossier de compétition FOLDER") +
           siehe;
  // A positional word is left only if it stands before the lists, after another option or after
  // "--".
  a.Ordner = positionen[0];
  a.Listen = parser.values(listen);
  a.Ueberschreiben = parser.isSet(ueberschreiben);
  a.Probe = parser.isSet(probe);
  return std::nullopt;
}

// Builds the line of one entry slot: family name, first name and year of birth, then the event's
// number and title, then what became of the time. It only words the outcome in `f`; the time
// itself was set before, by FuelleMeldezeiten.
QString Zeilentext(const TEinzelmeldung& s, const TWettkampf& w, const Slotfuellung& f, bool mitStunden, char sp) {
  // One call of arg with three texts replaces all places at once, so a "%2" inside a name is not
  // taken for a place to fill.
  const QString wer = QStringLiteral("%1, %2 (%3)")
                          .arg(EntferneLeerzeichen(s.Familienname), Schwimmerkennung::Von(s).Vorname, s.Jahrgang);
  const QString was = NachSprache(sp, "Wk %1 %2", "event %1 %2", "épreuve %1 %2")
                          .arg(EntferneLeerzeichen(w.WkNr), EntferneLeerzeichen(sp == 'D'   ? w.BezeichnungD
                                                                                : sp == 'F' ? w.BezeichnungF
                                                                                            : w.BezeichnungE));
  // Empty when the slot has no suggestion. The Behalten case below relies on this to leave out the
  // bracket.
  const QString beste = f.Vorschlag ? Vorschlagstext(*f.Vorschlag, mitStunden, sp) : QString();
  QString text;
  switch (f.Ausgang) {
    case Slotfuellung::Art::Gefuellt:
      text = NachSprache(sp, "gefüllt: %1", "filled: %1", "rempli : %1").arg(beste);
      break;
    // The only outcome that shows both times, since the old one is lost once the entries are
    // saved.
    case Slotfuellung::Art::Ersetzt:
      text = NachSprache(sp, "ersetzt: %1 durch %2", "replaced: %1 by %2", "remplacé : %1 par %2")
                 .arg(f.Alt.trimmed(), beste);
      break;
    case Slotfuellung::Art::Behalten:
      text = NachSprache(sp, "behalten: %1", "kept: %1", "gardé : %1").arg(f.Alt.trimmed());
      // A kept time still names the best time where there is one, so the reader can decide on
      // --overwrite.
      if (!beste.isEmpty())
        text += NachSprache(sp, " (Bestzeit %1)", " (best time %1)", " (meilleur temps %1)").arg(beste);
      break;
    case Slotfuellung::Art::Ohne:
      text = NachSprache(sp, "keine Bestzeit", "no best time", "pas de meilleur temps");
      break;
  }
  return wer + QStringLiteral(", ") + was + QStringLiteral(": ") + text;
}

}  // namespace

// Runs the command in one pass: read the call, check the folder, load the entries and the store,
// merge the lists, fill the slots and print a line for each, and only then write. The writes stand
// at the end so that a list that cannot be read ends the run before them.
int Bestzeitbefehl(const QStringList& argumente, int argc, char** argv) {
  Aufruf a;
  bool hilfe = false;
  if (const auto fehler = LeseAufruf(argumente, a, hilfe)) return Falsch(*fehler);
  if (hilfe) {
    QTextStream(stdout) << Hilfetext({Aufrufzeile::Bestzeiten}, Hilfe, a.Sprache);
    return AlleGefuellt;
  }
  const char s = a.Sprache;
  const Befehlsordner befehlsordner(a.Ordner, argc, argv, s);
  // A refusal has to be asked for before Ordner() is used; its text is the message to print.
  if (!befehlsordner.Absage().isEmpty()) return Falsch(befehlsordner.Absage());
  const Pfadbruecke& ordner = befehlsordner.Ordner();

  const QString speicherpfad = Bestzeitenspeicher::Standardpfad();
  // Buffered, unlike the messages on stderr, which are flushed one by one. Hence the flush before
  // an error message and at the end.
  QTextStream aus(stdout);
  int luecken = 0;
  try {
    // The lists are merged into the store as it is when this run saves it.
    std::optional<Bestzeitensperre> speichersperre;
    // Taken before the store is loaded and held to the end of the try block, past the save.
    // Locking later would let another run save between this load and this save, and its results
    // would be overwritten. A dry run, or a run without lists, does not write the store and takes
    // no lock.
    if (!a.Listen.isEmpty() && !a.Probe) speichersperre.emplace(speicherpfad);
    Wettkampfmodell modell = Wettkampfmodell::Lies(ordner.Pfad());
    Bestzeitenspeicher speicher = Bestzeitenspeicher::Lade(speicherpfad);
    const TVerein verein = modell.Verein();
    for (const QString& datei : a.Listen) {
      const Pfadbruecke liste(Argumentbytes(datei, argc, argv));
      const Ergebnisdatei gelesen = Ergebnisdatei::Lies(liste.Pfad());
      const QList<Einzelergebnis>& ergebnisse = gelesen.Ergebnisse();
      // All findings of a list are shown, also when none of them is an error; only HatFehler
      // decides whether the run stops.
      for (const DsvBefund& b : gelesen.Befunde())
        QTextStream(stderr) << "qel-transfer-cli best-times: " << liste.Anzeige() << ": " << b.Text(s) << Qt::endl;
      // One unreadable list ends the whole run. Results of the lists before it were merged in
      // memory only and are dropped with `speicher`.
      if (gelesen.HatFehler())
        return Falsch(NachSprache(s, "%1 lässt sich nicht lesen; nichts geschrieben",
                                  "%1 cannot be read; nothing written", "%1 ne peut pas être lu ; rien écrit")
                          .arg(liste.Anzeige()));
      // Merged in a dry run too, since the slots below are filled from this store and should come
      // out as in a real run.
      const int neu = speicher.NimmAuf(ergebnisse, verein);
      aus << NachSprache(s, "%1: %2 neue Ergebnisse des Vereins", "%1: %2 new results of the club",
                         "%1 : %2 nouveaux résultats du club")
                 .arg(liste.Anzeige())
                 .arg(neu)
          << '\n';
    }
    // Passed to the filling and to the printed line alike, so both go by the folder's own form of
    // a time.
    const bool mitStunden = modell.Kopf().ZeitMitStunden;
    const QList<TWettkampf>& wettkaempfe = modell.Wettkaempfe();
    const QString bahn = modell.Bahnlaenge();
    // A copy to work on: the times are filled in here, and SpeichereSchwimmer gets the whole list
    // back at the end.
    QList<TEinzelmeldung> alle = modell.Schwimmer();
    bool geaendert = false;
    // Entry 0 is not filled or printed, and neither is a copy of the template. Both stay in the
    // list, so they are saved again with the rest.
    for (qsizetype i = 1; i < alle.size(); ++i) {
      if (IstVorlagekopie(alle[i])) continue;
      for (const Slotfuellung& f :
           FuelleMeldezeiten(alle[i], wettkaempfe, speicher, bahn, mitStunden, a.Ueberschreiben)) {
        aus << Zeilentext(alle[i], wettkaempfe[alle[i].Meldungen[f.Slot].WkIndex], f, mitStunden, s) << '\n';
        // Adds 1 for a slot without a best time and 0 otherwise. Two such slots among ten give 2,
        // and the run ends with status 1.
        luecken += f.Ausgang == Slotfuellung::Art::Ohne;
        // A kept or unfilled slot changes nothing; if there are no others, the entry file is not
        // written at all.
        geaendert = geaendert || f.Ausgang == Slotfuellung::Art::Gefuellt || f.Ausgang == Slotfuellung::Art::Ersetzt;
      }
    }
    // The exit status of a dry run still tells of gaps, since `luecken` was counted above.
    if (a.Probe) {
      aus << NachSprache(s, "Probelauf: nichts geschrieben", "dry run: nothing written", "essai : rien écrit") << '\n';
    } else {
      // The store first: a store with the new results and the entries untouched is a
      // state the next run mends; never entries filled from results that were not kept.
      // An entry file that cannot be replaced is found before the store is touched.
      if (geaendert) Satzdatei::PruefeErsetzbar(modell.Pfade().EMeldung);
      // Written whenever lists were read, even if none brought a new result. The condition has to
      // match that of the lock above.
      if (!a.Listen.isEmpty()) speicher.Speichere(speicherpfad);
      if (geaendert) modell.SpeichereSchwimmer(alle);
    }
  } catch (const DateiFehler& f) {
    // Puts the lines printed so far ahead of the error message where both streams go to the same
    // place.
    aus.flush();
    return Falsch(EineZeile(f.Meldung(s)));
  }
  aus.flush();
  // Gaps are no failure: what could be filled has been saved by now, unless this was a dry run.
  return luecken > 0 ? Luecken : AlleGefuellt;
}
