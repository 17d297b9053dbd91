// qel-transfer-cli import-swimmers: swimmers from an earlier competition folder or
// from the club's member list (CSV) into a competition folder, without a window.
#include "cli/SchwimmerImport.h"

#include <QCommandLineParser>
#include <QDate>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <optional>

#include "cli/Aufrufzeilen.h"
#include "cli/Befehlsordner.h"
#include "cli/Befehlszeile.h"
#include "kern/common/Pfadbruecke.h"
#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Satzdatei.h"
#include "kern/entries/Mitgliederliste.h"
#include "kern/entries/Schwimmerbestand.h"

namespace {

// The statuses a script sees. Abgelehnt comes only from refused CSV rows: a swimmer who is already
// in the folder still ends in Erfolg, and an import from a folder leaves the list of refused rows
// empty.
enum Ausgang { Erfolg = 0, Abgelehnt = 1, Fehler = 2 };

// The statuses and option names in these texts repeat Ausgang and LeseAufruf, so a change there
// has to be made here in all three languages.
const Sprachtext Hilfe{
    R"(Fügt der Meldedatei des Wettkampfordners FOLDER Schwimmer ohne Meldungen hinzu:
die Schwimmer des früheren Wettkampfordners DIR (seine EMeldung.Dat wird nur gelesen)
oder die Zeilen der Mitgliederliste FILE, wie eine Tabellenkalkulation sie speichert
(Trenner ";", "," oder Tab; UTF-8 oder Windows-1252; eine erste Zeile, die die Spalten
Familienname, Vorname, Jahrgang oder Geburtsdatum, Geschlecht und wahlweise Namenszusatz
nennt, deutsch, englisch oder französisch). Ein Schwimmer, der schon in FOLDER steht
(gleicher Familienname, Vorname, Zusatz, Jahrgang und Geschlecht), kommt nicht noch einmal hinzu.

Je Schwimmer eine Zeile: hinzugefügt, schon vorhanden oder abgewiesen mit der Zeilennummer
in der CSV-Datei und dem Grund. --dry-run gibt dasselbe aus und schreibt nichts.

Rückgabewert: 0 nichts abgewiesen, 1 eine Zeile wurde abgewiesen (die anderen sind
hinzugefügt), 2 falscher Aufruf oder ein Dateifehler (dann wird nichts hinzugefügt).
)",
    R"(Adds swimmers to the entry file of the competition folder FOLDER, without entries:
the swimmers of the earlier competition folder DIR (its EMeldung.Dat is only read),
or the rows of the member list FILE as a spreadsheet saves it (separator ";", ","
or tab; UTF-8 or Windows-1252; a first row naming the columns surname, first name,
year or birth date, sex and optionally suffix, in German, English or French). A swimmer already
in FOLDER (same surname, first name, suffix, year and sex) is not added again.

One line per swimmer: added, already there, or refused with the CSV line number
and the reason. --dry-run prints the same and writes nothing.

Exit status: 0 nothing refused, 1 a row was refused (the others are added),
2 wrong usage or a file error (then nothing is added).
)",
    R"(Ajoute des nageurs sans inscriptions au fichier d'inscriptions du dossier de compétition
FOLDER : les nageurs du dossier d'une compétition antérieure DIR (son EMeldung.Dat est
seulement lu) ou les lignes de la liste des membres FILE telle qu'un tableur l'enregistre
(séparateur ";", "," ou tabulation ; UTF-8 ou Windows-1252 ; une première ligne qui nomme
les colonnes nom, prénom, année ou date de naissance, sexe et éventuellement particule, en
allemand, anglais ou français). Un nageur déjà dans FOLDER (même nom, prénom, particule,
année et sexe) n'est pas ajouté une deuxième fois.

Une ligne par nageur : ajouté, déjà là, ou refusé avec le numéro de la ligne CSV et la
raison. --dry-run affiche la même chose et n'écrit rien.

Code de sortie : 0 rien de refusé, 1 une ligne a été refusée (les autres sont ajoutées),
2 mauvais usage ou une erreur de fichier (alors rien n'est ajouté).
)"};

int Falsch(const QString& text) {
  QTextStream(stderr) << "qel-transfer-cli import-swimmers: " << text << Qt::endl;
  return Fehler;
}

QString Beschreibung(const Schwimmerangaben& s) {
  return EntferneLeerzeichen(Auswahltext(s)) +
         QStringLiteral(" (%1, %2)").arg(s.Jahrgang, QString(QLatin1Char(s.Geschlecht)));
}

struct Aufruf {
  QString Ordner, AusOrdner, AusCsv;
  bool Probe = false;
  char Sprache = 'D';
};

// Returns the usage error, or nothing when the line is good or help is wanted. With hilfe set the
// folder and source fields of a stay empty, so the caller has to look at the error first, then at
// hilfe, and only then at the paths.
std::optional<QString> LeseAufruf(const QStringList& argumente, Aufruf& a, bool& hilfe) {
  QCommandLineParser parser;
  const QCommandLineOption hilfeOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption ordner(QStringLiteral("from-folder"), QString(), QStringLiteral("DIR"));
  const QCommandLineOption csv(QStringLiteral("from-csv"), QString(), QStringLiteral("FILE"));
  const QCommandLineOption probe(QStringLiteral("dry-run"));
  const QCommandLineOption sprache(QStringLiteral("language"), QString(), QStringLiteral("D|E|F"));
  parser.addOptions({hilfeOption, ordner, csv, probe, sprache});
  // The parser takes the first element for the program's name and skips it, so the command word is
  // put back in front; without it the first real argument would be lost.
  const QStringList zeile = QStringList{QStringLiteral("import-swimmers")} + argumente;
  const bool gelesen = LeseBefehlszeile(parser, zeile);
  std::optional<QString> sprachfehler;
  // The language is settled before any error is looked at, so that the messages below can use it.
  // A bad --language is only noted in sprachfehler: help still wins over it, and so does an error
  // in the options.
  const char s = a.Sprache = LeseSprache(parser, sprache, sprachfehler);
  hilfe = parser.isSet(hilfeOption);
  if (hilfe) return std::nullopt;
  if (const auto fehler = Optionsfehler(parser, zeile, gelesen, s))
    return *fehler + NachSprache(s, " (siehe --help)", " (see --help)", " (voir --help)");
  if (sprachfehler) return sprachfehler;
  const QStringList positionen = parser.positionalArguments();
  if (positionen.size() != 1)
    return NachSprache(s, "genau ein Wettkampfordner FOLDER ist anzugeben (siehe --help)",
                       "give exactly one competition FOLDER (see --help)",
                       "indiquez exactement un dossier de compétition FOLDER (voir --help)");
  // Equal means both or neither: true == true refuses two sources, false == false refuses none.
  // Past this test exactly one option is set.
  if (parser.isSet(ordner) == parser.isSet(csv))
    return NachSprache(s, "entweder --from-folder DIR oder --from-csv FILE angeben (siehe --help)",
                       "give either --from-folder DIR or --from-csv FILE (see --help)",
                       "indiquez soit --from-folder DIR soit --from-csv FILE (voir --help)");
  a.Ordner = positionen[0];
  // value() is empty for the option that was not given, which is how SchwimmerImport later tells a
  // list from a folder.
  a.AusOrdner = parser.value(ordner);
  a.AusCsv = parser.value(csv);
  a.Probe = parser.isSet(probe);
  return std::nullopt;
}

}  // namespace

// Collects all swimmers first, then adds them in one go, and prints the report only after that. A
// DateiFehler on the way therefore leaves through Falsch before any report line has gone out.
int SchwimmerImport(const QStringList& argumente, int argc, char** argv) {
  Aufruf a;
  bool hilfe = false;
  if (const auto fehler = LeseAufruf(argumente, a, hilfe)) return Falsch(*fehler);
  if (hilfe) {
    QTextStream(stdout) << Hilfetext({Aufrufzeile::SchwimmerImport}, Hilfe, a.Sprache);
    return Erfolg;
  }
  const char s = a.Sprache;
  const Befehlsordner befehlsordner(a.Ordner, argc, argv, s);
  if (!befehlsordner.Absage().isEmpty()) return Falsch(befehlsordner.Absage());
  const Pfadbruecke& ordner = befehlsordner.Ordner();
  const Dateipfade& pfade = befehlsordner.Pfade();
  // The option values are decoded text; Argumentbytes goes back to argv for them, so that a name
  // that is not UTF-8 still leads to its folder or file.
  const Pfadbruecke ausOrdner(Argumentbytes(a.AusOrdner, argc, argv));
  const Pfadbruecke ausCsv(Argumentbytes(a.AusCsv, argc, argv));
  // Messages name the paths as given, not the links that reach them.
  auto klar = [&](QString text) {
    for (const Pfadbruecke* b : {&ordner, &ausOrdner, &ausCsv})
      if (b->UeberLink()) text.replace(b->Pfad(), b->Anzeige());
    return text;
  };
  if (const auto fehler = Steuerzeichenfehler(ausOrdner.Anzeige(), s)) return Falsch(*fehler);

  // zeilen, neue and hinzugefuegt run in parallel: index i means the same swimmer in all three, so
  // none of them may be sorted or shortened alone once they are filled.
  QList<int> zeilen;  // the CSV line of each swimmer, 0 for a record of a folder
  QList<Schwimmerangaben> neue;
  QList<Mitgliederliste::Abgelehnt> abgelehnt;
  QList<bool> hinzugefuegt;
  try {
    if (!a.AusCsv.isEmpty()) {
      const Mitgliederliste::Ergebnis e = Mitgliederliste::LeseDatei(ausCsv.Pfad(), QDate::currentDate().year(), s);
      for (const Mitgliederliste::Zeile& z : e.Gute) {
        zeilen.append(z.Nummer);
        neue.append(z.Schwimmer);
      }
      abgelehnt = e.Abgelehnte;
    } else {
      if (!QFileInfo(ausOrdner.Pfad()).isDir())
        return Falsch(
            NachSprache(s, "den Ordner %1 gibt es nicht", "the folder %1 does not exist", "le dossier %1 n'existe pas")
                .arg(ausOrdner.Anzeige()));
      neue = LeseSchwimmer(Dateipfade::Binde(ausOrdner.Pfad()).EMeldung);
      SortiereWieAuswahl(neue);
      zeilen.fill(0, neue.size());
    }
    // A folder without an entry file yet gets its template, as the main screen makes it.
    if (!QFileInfo::exists(pfade.EMeldung)) {
      // Record 0 of the event's file says whether times carry hours, and the template is made to
      // match.
      const bool mitStunden = LeseSatz<TVeranstaltung>(pfade.Veranstaltung, 0).ZeitMitStunden;
      QList<TEinzelmeldung> alle{VorlageEinzel(mitStunden)};
      // Changes the list in memory, so a dry run gets the same flags for its report.
      hinzugefuegt = PlatziereSchwimmer(alle, neue, pfade.EMeldung);
      // When nobody was added nothing is written, and the folder stays without an entry file.
      if (!a.Probe && hinzugefuegt.contains(true))
        ErsetzeDatei(pfade.EMeldung, pfade.EMeldungTmp, SortierteEinzelmeldungen(alle));
    } else {
      // The last argument says whether to write; the flags come back in a dry run too.
      hinzugefuegt = FuegeSchwimmerHinzu(pfade.EMeldung, pfade.EMeldungTmp, neue, !a.Probe);
    }
  } catch (const DateiFehler& f) {
    // klar works on the untouched text: simplified() also shrinks blanks inside a path, and the
    // path would then no longer be found and replaced.
    QString text = klar(f.Meldung(s));
    text.replace(QStringLiteral("\n\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return Falsch(text.simplified());
  }

  // The rows in file order: the good ones and the refused ones mixed as they stand.
  QStringList ausgabe;
  QList<std::pair<int, QString>> zeilentexte;
  for (qsizetype i = 0; i < neue.size(); ++i)
    zeilentexte.append({zeilen[i], (hinzugefuegt[i] ? NachSprache(s, "hinzugefügt", "added", "ajouté")
                                                    : NachSprache(s, "schon vorhanden", "already there", "déjà là")) +
                                       QStringLiteral(": ") + Beschreibung(neue[i])});
  for (const Mitgliederliste::Abgelehnt& z : abgelehnt)
    zeilentexte.append({z.Nummer, NachSprache(s, "abgelehnt", "refused", "refusé") + QStringLiteral(": ") + z.Text});
  std::stable_sort(zeilentexte.begin(), zeilentexte.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  QTextStream aus(stdout);
  for (const auto& [zeile, text] : zeilentexte) {
    if (zeile > 0) aus << NachSprache(s, "Zeile %1: ", "line %1: ", "ligne %1 : ").arg(zeile);
    aus << text << '\n';
  }
  if (a.Probe)
    aus << NachSprache(s, "Probelauf: nichts geschrieben", "dry run: nothing written", "essai : rien écrit") << '\n';
  aus.flush();
  // The dry run plays no part here: it returns 1 for refused rows as well.
  return abgelehnt.isEmpty() ? Erfolg : Abgelehnt;
}
