/*
 * Turns a checked meet definition into the records of a competition folder and puts that folder on
 * disk. Lies and AusListe go from file to list to definition, AusDefinition joins in with a ready
 * definition, and both ways end in Abbildung::Bilde, which fills Dateien. Reading, checking and
 * mapping share one Liste for their findings; an error there ends the chain and leaves Dateien
 * empty or incomplete. Schreibe does not test this itself, so the caller has to ask HatFehler
 * first. It builds a new folder beside the target and renames it, or writes under a lock into a
 * folder that holds other files.
 */
#include "kern/dsv/Ausschreibungsimport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSysInfo>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "kern/common/Cp1252.h"
#include "kern/common/Sprache.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Jahrgangsbereich.h"
#include "kern/data/Ordnersperre.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Vereinsdateien.h"
#include "kern/data/Wettkampftitel.h"
#include "kern/dsv/DsvSchema.h"
#include "kern/data/Wettkampfordner.h"

namespace {

using Art = DsvBefund::Art;
using Grund = DsvBefund::Grundtext;
using Wettkampf = Wettkampfdefinition::Wettkampf;

// Capacities in characters, handed to Feld. AltersklassenLaenge is the length of one class name;
// how many classes fit comes from the size of the record's array in Ereignis.
constexpr int TitelLaenge = 40, AdressLaenge = 40, AltersklassenLaenge = 20;  // TStaffelmeldung::Altersklasse
// Measured against the whole distance, starters times metres: 4 x 400 = 1600 passes it, 4 x 200 =
// 800 and a single 1500 do not. Bilde tests it as Meter > 1500 / Starter, so 400 > 375 in the
// first case.
constexpr int Stundengrenze = 1500;  // metres beyond which a time may pass the hour

// The mapping's findings go to the list, so that the user reads them with the file's own.
class Abbildung {
 public:
  // Both arguments are kept as references and m_Wertungen holds pointers into d.Wertungen, so the
  // definition must outlive this object and stay unchanged meanwhile. AusListe and AusDefinition
  // build it as a temporary over their own members and call Bilde at once.
  Abbildung(const Wettkampfdefinition& d, DsvListe& liste) : m_D(d), m_Liste(liste) {
    for (const auto& w : d.Wertungen) m_Wertungen[{w.Wettkampf, w.Art}].append(&w);
    // Collected before any event is mapped, so a final finds its heat wherever the two stand in
    // the file.
    for (const Wettkampf& w : d.Wettkaempfe)
      if (w.Art == QLatin1Char('V')) m_Vorlaeufe.insert(w.Nummer);
  }
  Organisatordateien Bilde();

 private:
  void Warne(int zeile, const Grund& grund) { m_Liste.Melde(zeile, Art::Warnung, grund); }
  // `text` fitted to a field of `kapazitaet` Windows-1252 characters, with a warning for each change.
  QString Feld(const QString& text, int kapazitaet, int zeile, const QString& feld);
  TWettkampf Ereignis(const Wettkampf& w);
  void Jahrgaenge(const Wettkampf& w, TWettkampf& satz);
  QList<double> Gelder(const QList<TWettkampf>& saetze, const QList<const Wettkampf*>& quelle, double& pauschale);
  int Jahr(const Wettkampf& w) const;

  const Wettkampfdefinition& m_D;
  DsvListe& m_Liste;
  QHash<QPair<int, QChar>, QList<const Wettkampfdefinition::Wertung*>> m_Wertungen;  // by event and round
  QSet<int> m_Vorlaeufe;                                                             // numbers that have a heat
};

// Each character that does not fit is swapped for one "?", so the length stays the same, and the
// cut comes afterwards. The first warning quotes the original text, the second the text as it will
// be stored. Both are warnings, so a long name does not stop the import.
QString Abbildung::Feld(const QString& text, int kapazitaet, int zeile, const QString& feld) {
  QString ergebnis = text;
  bool ersetzt = false;
  for (QChar& c : ergebnis)
    if (Cp1252::Code(c) < 0) {
      c = QLatin1Char('?');
      ersetzt = true;
    }
  if (ersetzt)
    Warne(
        zeile,
        Grund::Aus("%1: Zeichen, die die Wettkampfdateien nicht halten können, werden zu \"?\": \"%2\"",
                   "%1: characters the competition files cannot hold become \"?\": \"%2\"",
                   "%1 : les caractères que les fichiers de compétition ne peuvent contenir deviennent « ? » : « %2 »",
                   feld, text));
  if (ergebnis.size() > kapazitaet) {
    ergebnis.truncate(kapazitaet);
    Warne(zeile, Grund::Aus("%1 ist länger als %2 Zeichen und wird gekürzt zu \"%3\".",
                            "%1 is longer than %2 characters and is cut to \"%3\".",
                            "%1 dépasse %2 caractères et est raccourci en « %3 ».", feld, QString::number(kapazitaet),
                            ergebnis));
  }
  return ergebnis;
}

// The year against which ages are counted comes from the event's own section, so sections on
// either side of New Year count differently. Without a section that has a valid date the current
// year stands in, and the result then depends on the day of the import.
int Abbildung::Jahr(const Wettkampf& w) const {
  const auto* a = m_D.SucheAbschnitt(w.Abschnitt);
  return a && a->Datum.isValid() ? a->Datum.year() : QDate::currentDate().year();
}

// A year of birth as the event file writes it; empty for no limit.
QString Jahrtext(int jahr) { return jahr >= 1000 && jahr <= 9999 ? QString::number(jahr) : QString(); }

// The widest range of the event's WERTUNG lines. JG gives years directly, a masters
// age AK gives the years of an age reached in the meet's year (an age class covers
// five years); 0 (and 9999) is no limit.
void Abbildung::Jahrgaenge(const Wettkampf& w, TWettkampf& satz) {
  // An open side outweighs the numbers: one class without a limit there opens it for the whole
  // event. Classes 2008 to 2010 and 2012 to open give von = min(2008, 2012) = 2008 and offenBis =
  // true, so the event has 2008 as its lower limit and no upper one.
  bool offenVon = false, offenBis = false, gesehen = false;
  // Start values that the first real year replaces through qMin and qMax.
  int von = 9999, bis = 0;
  // Looked up by number and round, so a heat and a final of the same number can have different
  // limits.
  for (const auto* eine : m_Wertungen.value({w.Nummer, w.Art})) {
    const auto& wertung = *eine;
    const auto& k = wertung.Bereich;
    // A class without an upper end is a single value; its text then stands for both ends in the
    // test for "+".
    const QString maxText = k.Bis.isEmpty() ? k.Von : k.Bis;
    const std::optional<Wettkampfdefinition::Klasse::Jahre> jahre = k.Jahrgaenge(Jahr(w));
    // a relay's sum of ages names the class and sets no years; other text is worth a word
    const bool summe = k.Von.endsWith(QLatin1Char('+')) || maxText.endsWith(QLatin1Char('+'));
    // A class that yields no years still counts below with both sides open, so it lifts the limits
    // of the whole event. That is why the user is told.
    if (!jahre && k.Altersklasse && !summe)
      Warne(wertung.Zeile,
            Grund::Aus("WERTUNG \"%1\": die Altersklasse %2 setzt keine Jahrgangsgrenze.",
                       "WERTUNG \"%1\": the age class %2 sets no year limit.",
                       "WERTUNG « %1 » : la catégorie d'âge %2 ne fixe aucune limite d'année.", wertung.Name, k.Von));
    // Jahrtext also empties a year outside 1000 to 9999, so a limit of 0 ends up as open.
    const QString jahrVon = jahre && jahre->Von ? Jahrtext(*jahre->Von) : QString();  // empty: open
    const QString jahrBis = jahre && jahre->Bis ? Jahrtext(*jahre->Bis) : QString();
    gesehen = true;
    if (jahrVon.isEmpty())
      offenVon = true;
    else
      von = qMin(von, jahrVon.toInt());
    if (jahrBis.isEmpty())
      offenBis = true;
    else
      bis = qMax(bis, jahrBis.toInt());
  }
  // Without the test of gesehen, an event that has no WERTUNG line would hand on the start values
  // 9999 and 0 as its limits.
  const Jahrgangsbereich bereich =
      Jahrgangsbereich::AusJahren(!gesehen || offenVon ? std::nullopt : std::optional(von),
                                  !gesehen || offenBis ? std::nullopt : std::optional(bis));
  satz.JahrgangVon = bereich.VonText();
  satz.JahrgangBis = bereich.BisText();
}

TWettkampf Abbildung::Ereignis(const Wettkampf& w) {
  TWettkampf satz;
  const QString name = QStringLiteral("WETTKAMPF %1").arg(w.Nummer);
  satz.WkNr = QString::number(w.Nummer);
  const Strecke strecke{w.Starter, w.Meter, w.Technik, w.Ausuebung};
  // The titles are composed from the distance and stroke, once per language, so one event can
  // raise up to three warnings about length.
  satz.BezeichnungD = Feld(Wettkampftitel(strecke, 'D'), TitelLaenge, w.Zeile, name);
  satz.BezeichnungE = Feld(Wettkampftitel(strecke, 'E'), TitelLaenge, w.Zeile, name);
  satz.BezeichnungF = Feld(Wettkampftitel(strecke, 'F'), TitelLaenge, w.Zeile, name);
  // The narrowing to one byte relies on Bilde, which refuses section numbers above 255 before it
  // calls this method.
  satz.Abschnitt = static_cast<quint8>(w.Abschnitt);
  if (const auto* a = m_D.SucheAbschnitt(w.Abschnitt)) satz.Datum = a->Datum.toString(QStringLiteral("dd.MM.yyyy"));
  const char geschlecht = w.Geschlecht.toLatin1();
  // The case of the letter carries the relay: 'M' is stored as 'm' when the event is one.
  satz.Geschlecht = w.IstStaffel() ? static_cast<char>(QChar::fromLatin1(geschlecht).toLower().toLatin1()) : geschlecht;
  Jahrgaenge(w, satz);
  // A final, semi-final or qualified round is entered through its heat; a club
  // enters no final, semi-final or swim-off even where it names no heat.
  const bool hatVorlauf = w.Art != QLatin1Char('V') && m_Vorlaeufe.contains(w.Nummer);
  // With event 5 present as heat 'V' and final 'F', m_Vorlaeufe holds 5 and the final is closed to
  // entries. The heat is left out of hatVorlauf, or it would close itself.
  satz.NichtMeldbar = !w.IstMeldeRunde() || w.QualiNummer > 0 || hatVorlauf;
  // Warned about just where neither a qualifying number nor a heat of the same number tells the
  // user which event to enter instead.
  if (!w.IstMeldeRunde() && w.QualiNummer == 0 && !hatVorlauf)
    Warne(w.Zeile,
          Grund::Aus("%1 %2 nennt keinen Qualifikationswettkampf; Finale, Halbfinale und Stechen nehmen keine "
                     "Meldungen an.",
                     "%1 %2 names no qualifying event; finals, semi-finals and swim-offs take no entries.",
                     "%1 %2 ne désigne aucune épreuve qualificative ; finales, demi-finales et barrages ne prennent "
                     "pas d'inscriptions.",
                     name, QString(w.Art)));
  if (w.IstStaffel()) {
    int k = 0;
    for (const auto* eine : m_Wertungen.value({w.Nummer, w.Art})) {
      const auto& wertung = *eine;
      const QString klasse =
          Feld(wertung.Name, AltersklassenLaenge, wertung.Zeile, QStringLiteral("WERTUNG \"%1\"").arg(wertung.Name));
      // Compared as stored, after the cut: two names that share their first 20 characters become
      // one class. A repeated name is passed over before the test for a full array, so it raises
      // no warning about the limit.
      if (std::find(satz.Altersklassen.begin(), satz.Altersklassen.end(), klasse) != satz.Altersklassen.end()) continue;
      // k counts the filled places and is also the next free one. Leaving the loop here gives one
      // warning for all the classes that are left over.
      if (k == static_cast<int>(satz.Altersklassen.size())) {
        Warne(wertung.Zeile,
              Grund::Aus("%1 hat mehr als 20 Wertungen; \"%2\" und die weiteren werden nicht übernommen.",
                         "%1 has more than 20 WERTUNG classes; \"%2\" and the further ones are not taken.",
                         "%1 a plus de 20 WERTUNG ; « %2 » et les suivantes ne sont pas reprises.", name, klasse));
        break;
      }
      satz.Altersklassen[k++] = klasse;
    }
  }
  return satz;
}

// Two decimals and a decimal comma in all three languages: 1250 gives "12,50".
QString Betragstext(qint64 cent) {
  return QString::number(cent / 100.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool GleicherTyp(const QString& typ, const char* name) {
  return typ.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// `saetze` and `quelle` run in parallel: entry i of both is the same event, and so is entry i of
// the result. The flat fee goes out through `pauschale` and is not spread over the events.
QList<double> Abbildung::Gelder(const QList<TWettkampf>& saetze, const QList<const Wettkampf*>& quelle,
                                double& pauschale) {
  // Fees per event are kept in whole cents and become euros when the result is filled.
  qint64 einzel = 0, staffel = 0;
  pauschale = 0;
  QHash<int, qint64> proWettkampf;
  for (const auto& m : m_D.Meldegelder) {
    if (GleicherTyp(m.Typ, "Meldegeldpauschale")) {
      // Format 8 says per club; format 7's text reads "per entry", but the makers of
      // real format-7 files mean per club too (beside a fee of 0,00 per event).
      pauschale += m.Cent / 100.0;
    } else if (GleicherTyp(m.Typ, "Einzelmeldegeld")) {
      einzel = m.Cent;
    } else if (GleicherTyp(m.Typ, "Staffelmeldegeld")) {
      staffel = m.Cent;
    } else if (GleicherTyp(m.Typ, "Wkmeldegeld")) {
      // A repeat with the same amount passes silently; a different amount is reported, and the
      // insert below keeps the first.
      if (proWettkampf.contains(m.Wettkampf) && proWettkampf.value(m.Wettkampf) != m.Cent)
        Warne(m.Zeile, Grund::Aus("Für den Wettkampf %1 steht ein zweites Meldegeld; das erste gilt.",
                                  "Event %1 has a second fee; the first one holds.",
                                  "L'épreuve %1 a un deuxième droit d'engagement ; le premier vaut.",
                                  QString::number(m.Wettkampf)));
      if (!proWettkampf.contains(m.Wettkampf)) proWettkampf.insert(m.Wettkampf, m.Cent);
    } else {
      Warne(m.Zeile,
            Grund::Aus("Das Meldegeld \"%1\" (%2 €) kann die Meldegeldtabelle nicht halten; es wird nicht berechnet. "
                       "Zahlen Sie es, wie die Ausschreibung sagt.",
                       "The fee \"%1\" (%2 €) cannot be held by the fee table; it is not charged. "
                       "Pay it as the invitation says.",
                       "Le droit « %1 » (%2 €) ne peut pas figurer dans la table des droits ; il n'est pas compté. "
                       "Payez-le comme l'invitation l'indique.",
                       m.Typ, Betragstext(m.Cent)));
    }
  }
  QList<double> gelder;
  for (qsizetype i = 0; i < saetze.size(); ++i) {
    const Wettkampf& w = *quelle[i];
    // A fee of the event's own goes before the general one, even when it is 0: with
    // Einzelmeldegeld 500 and a Wkmeldegeld of 0 for event 3, event 3 costs 0.00 and the other
    // single events 5.00. The key is the number alone, so all rounds of an event get the same fee.
    const qint64 cent = proWettkampf.value(w.Nummer, w.IstStaffel() ? staffel : einzel);
    gelder.append(cent / 100.0);
  }
  return gelder;
}

Organisatordateien Abbildung::Bilde() {
  Organisatordateien o;
  const int z = m_D.ZeileVeranstaltung;
  o.Kopf.Bezeichnung = Feld(m_D.Bezeichnung, 70, z, QStringLiteral("VERANSTALTUNG"));
  o.Kopf.Veranstaltungsort = Feld(m_D.Ort, TVeranstaltung::OrtKapazitaet, z, QStringLiteral("VERANSTALTUNG"));
  // A start value: the loop over the events can switch the hours on for a long distance, but not
  // off again.
  o.Kopf.ZeitMitStunden = m_D.Bahnlaenge == QLatin1String("FW");

  // Events in the order of their sections, as the program's readers expect them.
  QList<const Wettkampf*> reihe;
  // Sorts pointers, not copies, so the definition keeps the order of the file. The stable sort
  // keeps that order within a section too.
  for (const Wettkampf& w : m_D.Wettkaempfe) reihe.append(&w);
  std::stable_sort(reihe.begin(), reihe.end(),
                   [](const Wettkampf* a, const Wettkampf* b) { return a->Abschnitt < b->Abschnitt; });
  for (const Wettkampf* w : reihe) {
    // Reported as an error, since a cut number would name another event. The loop goes on, so that
    // one run reports each event that does not fit.
    if (w->Nummer > 9999 || w->Abschnitt > 255) {
      m_Liste.Melde(
          w->Zeile, Art::Fehler,
          Grund::Aus(
              "Die Wettkampf- oder Abschnittsnummer passt nicht in die Wettkampfdatei (höchstens 9999 und 255).",
              "The event or section number does not fit the event file (at most 9999 and 255).",
              "Le numéro d'épreuve ou de partie ne tient pas dans le fichier des épreuves (au plus 9999 et 255)."));
      continue;
    }
    o.Wettkaempfe.append(Ereignis(*w));
    // Compared without the product, which outside values would overflow.
    if (w->Starter > 0 && w->Meter > Stundengrenze / w->Starter) o.Kopf.ZeitMitStunden = true;
  }
  // An event was refused, so the two lists no longer match by position, as Gelder needs. The list
  // holds an error by now, and the fees and the address stay unset.
  if (o.Wettkaempfe.size() != reihe.size()) return o;
  o.Meldegelder = Gelder(o.Wettkaempfe, reihe, o.Pauschale);

  const auto& a = m_D.Meldeadresse;
  // Findings about the address fields and the club name all point to the line of the MELDEADRESSE.
  const int za = m_D.ZeileMeldeadresse;
  const auto feld = [&](const QString& text, const char* name) {
    return Feld(text, AdressLaenge, za, QStringLiteral("MELDEADRESSE (%1)").arg(QLatin1String(name)));
  };
  TVerein& r = o.Ausrichter;
  // The organiser's name falls back to the Veranstalter when no Ausrichter is given.
  r.Vereinsname = Feld(m_D.Ausrichter.isEmpty() ? m_D.Veranstalter : m_D.Ausrichter, AdressLaenge, za,
                       QStringLiteral("AUSRICHTER"));
  r.Ansprechpartner = feld(a.Name, "Name");
  r.Strasse = feld(a.Strasse, "Straße");
  r.PLZ = feld(a.PLZ, "PLZ");
  r.Ort = feld(a.Ort, "Ort");
  r.Land = feld(a.Land, "Land");
  r.Telefon = feld(a.Telefon, "Telefon");
  r.Fax = feld(a.Fax, "Fax");
  r.eMail = feld(a.eMail, "E-Mail");
  return o;
}

}  // namespace

// Serves two ends: Schreibe refuses a folder that holds one of these names, and removes them again
// when writing into a used folder fails. A new file of the competition has to be added here to
// take part in both.
QStringList Wettkampfdateien() {
  QStringList namen;
  for (const char* name :
       {Wettkampfordner::Datei::Veranstaltung, Wettkampfordner::Datei::Wettkampf, Wettkampfordner::Datei::Meldegeld,
        Wettkampfordner::Datei::Verein, Wettkampfordner::Datei::EMeldung, Wettkampfordner::Datei::SMeldung,
        Wettkampfordner::Datei::Kari, Wettkampfordner::Datei::Bemerk, Wettkampfordner::Datei::AusschreibungDsv7,
        Wettkampfordner::Datei::AusschreibungDsv8, Wettkampfordner::Datei::AusschreibungLenex})
    namen.append(QString::fromLatin1(name));
  return namen;
}

Ausschreibungsimport Ausschreibungsimport::Lies(const QString& pfad) { return AusListe(DsvListe::LeseDatei(pfad)); }

Ausschreibungsimport Ausschreibungsimport::AusListe(DsvListe liste) {
  Ausschreibungsimport i;
  i.Liste = std::move(liste);
  // Name and content of the copy are set before the checks, so they are there even when the import
  // stops early.
  i.m_Kopiename = QString::fromLatin1(i.Liste.Format() >= 8 ? Wettkampfordner::Datei::AusschreibungDsv8
                                                            : Wettkampfordner::Datei::AusschreibungDsv7);
  i.m_Kopie = i.Liste.Inhalt();
  // A list whose lines were read is checked through, so that one run names every fault.
  if (i.Liste.Format() == 0) return i;
  // Gets the list itself, not a copy, so the test for errors below covers reading and checking
  // together.
  i.Definition = Wettkampfdefinition::Aus(i.Liste);
  if (i.Liste.HatFehler()) return i;
  i.Dateien = Abbildung(i.Definition, i.Liste).Bilde();
  return i;
}

// Takes the place of reading and checking for other formats. `befunde` may already hold errors;
// the definition is then kept for display, but not mapped.
Ausschreibungsimport Ausschreibungsimport::AusDefinition(Wettkampfdefinition definition, DsvListe befunde,
                                                         QString kopiename, QByteArray kopie) {
  Ausschreibungsimport i;
  i.Liste = std::move(befunde);
  i.Definition = std::move(definition);
  i.m_Kopiename = std::move(kopiename);
  i.m_Kopie = std::move(kopie);
  if (i.Liste.HatFehler()) return i;
  i.Dateien = Abbildung(i.Definition, i.Liste).Bilde();
  return i;
}

QList<DsvBefund> Ausschreibungsimport::Befunde() const {
  // Sorts a copy, so Liste keeps the order in which the findings came. Within a line the stable
  // sort keeps that order as well.
  QList<DsvBefund> b = Liste.Befunde();
  // The note that further findings are left out stays last.
  const auto ende = b.begin() + qMin<qsizetype>(b.size(), DsvListe::MaxBefunde);
  std::stable_sort(b.begin(), ende, [](const DsvBefund& x, const DsvBefund& y) { return x.Zeile < y.Zeile; });
  return b;
}

QString Ausschreibungsimport::Pauschalhinweis(char sprache) const {
  if (Dateien.Pauschale <= 0) return {};
  // Pauschale is a sum in euros held as a double, so it is rounded back to cents: 0.29 * 100 comes
  // out just below 29, and cutting it off would show 0,28.
  return NachSprache(sprache, "Meldegeldpauschale %1 € je Verein (einmal, nicht je Meldung)",
                     "flat fee (Meldegeldpauschale) %1 € per club (once, not per entry)",
                     "forfait (Meldegeldpauschale) %1 € par club (une fois, pas par inscription)")
      .arg(Betragstext(qRound64(Dateien.Pauschale * 100)));
}

namespace {

// Goes through FindeDatei instead of joining the path, so that another spelling of a name counts
// too.
bool HatWettkampfdateien(const QString& ordner) {
  const QStringList namen = Wettkampfdateien();
  return std::any_of(namen.cbegin(), namen.cend(),
                     [&](const QString& name) { return QFileInfo::exists(FindeDatei(ordner, name)); });
}

// A new competition is built beside its folder under a name of this process and then
// renamed into place: a kill leaves nothing or the whole folder, never half of one.
QString Bauvorsilbe(const QString& ordner) {
  // For a folder "Cup" on a computer "pool" and process 4711 the whole name is
  // ".Cup.qel-neu-pool-4711". The computer's name is in it because a process number says nothing
  // about a folder that another computer left on a shared drive.
  return QStringLiteral(".") + QFileInfo(ordner).fileName() + QStringLiteral(".qel-neu-") +
         QSysInfo::machineHostName() + QLatin1Char('-');
}

// It lies in the same parent as the target, because a rename does not work across file systems.
QString Bauordner(const QString& ordner) {
  return QFileInfo(ordner).dir().filePath(Bauvorsilbe(ordner) + QString::number(QCoreApplication::applicationPid()));
}

// What a killed build of this computer left beside the folder.
void EntferneBaureste(const QString& ordner) {
  const QDir oben = QFileInfo(ordner).dir();
  const QString vorsilbe = Bauvorsilbe(ordner);
  // The names begin with a dot, so Hidden is needed to list them.
  for (const QString& name : oben.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
    if (!name.startsWith(vorsilbe)) continue;
    // What follows the prefix must be a number and nothing else: for a computer "pool-2" the rest
    // would read "2-4711", which is no number, and the folder stays.
    bool zahl = false;
    const qint64 pid = name.mid(vorsilbe.size()).toLongLong(&zahl);
    // Signal 0 sends nothing and just asks whether the process exists. ESRCH means it is gone; a
    // refusal for lack of rights means it still runs, so its folder stays. The test for pid > 0
    // matters because kill takes 0 and negative numbers for process groups.
    if (zahl && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      QDir(oben.filePath(name)).removeRecursively();
  }
}

// Takes the error number as an argument, so that a caller can save errno before other calls change
// it.
DateiFehler Ordnerfehler(const QString& ordner, DateiFehler::Operation op, int fehlernummer) {
  return DateiFehler::Ordner(
      ordner, op, DateiFehler::Systemgrund(fehlernummer, QString::fromLocal8Bit(std::strerror(fehlernummer)), op));
}

}  // namespace

// Used for the building folder and for a folder already in use alike. It cleans up nothing when a
// step throws; that is left to Schreibe.
void Ausschreibungsimport::SchreibeDateien(const QString& ordner) const {
  SchreibeOrganisatordateien(ordner, Dateien);
  ErgaenzeVereinsdateien(Dateipfade::Binde(ordner), Dateien.Kopf.ZeitMitStunden, {});
  const QString kopie = QDir(ordner).filePath(Kopiename());
  Satzdatei::ErsetzeInhalt(kopie, kopie + QStringLiteral(".neu"), m_Kopie);
}

bool Ausschreibungsimport::Schreibe(const QString& pfad) const {
  const QFileInfo info(pfad);
  // An existing folder is resolved to its real path, so that a link to it stays and the folder
  // behind it is replaced. canonicalFilePath is empty for a missing path, hence the other form.
  const QString ordner = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
  if (HatWettkampfdateien(ordner)) return false;
  // Hidden and system entries count as content, since the rename at the end works only over a
  // folder that is really empty.
  const bool leer = !QFileInfo::exists(ordner) ||
                    QDir(ordner).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  if (!leer) {
    // A folder with files of its own cannot be swapped for a new one: the files go
    // into it under its lock, and go again when one fails.
    const Ordnersperre sperre(ordner);
    if (sperre.Zustand() != Ordnersperre::Stand::Gehalten) throw OrdnerBelegt(ordner, sperre);
    if (HatWettkampfdateien(ordner)) return false;  // written in the meantime
    try {
      SchreibeDateien(ordner);
    } catch (...) {
      // The check under the lock found none of these names, so what is removed here was written
      // since then; the folder's other files stay.
      for (const QString& name : Wettkampfdateien()) QFile::remove(FindeDatei(ordner, name));
      throw;
    }
    return true;
  }
  const QString oben = QFileInfo(ordner).path();
  Satzdatei::LegeOrdnerAn(oben);
  EntferneBaureste(ordner);
  const QString bau = Bauordner(ordner);
  // EntferneBaureste passes over this name, because the process with that number is the running
  // one.
  QDir(bau).removeRecursively();  // of an earlier process of the same number
  if (::mkdir(QFile::encodeName(bau).constData(), 0777) != 0)
    throw Ordnerfehler(ordner, DateiFehler::Operation::Erzeugen, errno);
  try {
    SchreibeDateien(bau);
    // An empty folder in its place is replaced; one that another import filled
    // meanwhile is left as it is.
    if (std::rename(QFile::encodeName(bau).constData(), QFile::encodeName(ordner).constData()) != 0) {
      // Saved first, because looking for the files below can change errno.
      const int fehlernummer = errno;
      // The target was filled during the build. That is the same answer as at the start, false,
      // and not an error.
      if (HatWettkampfdateien(ordner)) {
        QDir(bau).removeRecursively();
        return false;
      }
      throw Ordnerfehler(ordner, DateiFehler::Operation::Erzeugen, fehlernummer);
    }
    // The new name is an entry in the parent folder, so that folder is what has to reach the disk
    // before true is returned.
    Satzdatei::SynchronisiereOrdner(oben);
  } catch (...) {
    QDir(bau).removeRecursively();
    throw;
  }
  return true;
}
