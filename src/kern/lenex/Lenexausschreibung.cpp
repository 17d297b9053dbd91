/*
 * Turns the first meet of a Lenex file that has been read into a competition definition and wraps
 * it, with the findings, as an import. The header is converted first because it fixes the age day
 * from which later steps work out years of birth; then come the meet's fees and, session by
 * session, the events with their classes, fees and qualifying times. What the definition cannot
 * hold is dropped or replaced with a warning, while a file without a meet or without a usable
 * event yields an error. The last function picks between this path and the other import format.
 */
#include "kern/lenex/Lenexausschreibung.h"

#include <QHash>

#include "kern/common/Schwimmzeit.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/lenex/Lenexzuordnung.h"

namespace {

using Art = DsvBefund::Art;
using Grund = DsvBefund::Grundtext;
using D = Wettkampfdefinition;

// Carries one conversion from start to end. It keeps only references to the file and to the
// caller's findings, so both must outlive it. Bilde is the entry; the other methods fill the
// definition passed to them, and Jahre depends on the age day that Kopf stores.
class Umsetzung {
 public:
  Umsetzung(const LenexDatei& datei, QList<DsvBefund>& befunde) : m_Datei(datei), m_Befunde(befunde) {}
  D Bilde();

 private:
  void Warne(int zeile, Grund grund) { DsvBefund::Fuege(m_Befunde, zeile, Art::Warnung, std::move(grund)); }
  void Kopf(const LenexVeranstaltung& m, D& d);
  void Gebuehren(const QList<LenexGebuehr>& gebuehren, D& d);
  void Wettkampf(const LenexVeranstaltung& m, const LenexAbschnitt& a, const LenexWettkampf& e, D& d);
  void Pflichtzeiten(const LenexWettkampf& e, const D::Wettkampf& w, const QString& bahn, D& d);
  D::Klasse Jahre(int alterMin, int alterMax) const;

  const LenexDatei& m_Datei;
  QList<DsvBefund>& m_Befunde;
  QDate m_Altersdatum;  // ages are counted on this day (31 December for ages by year)
};

// The three MANUAL values fall together by their prefix, as the target has one word for hand
// timing. Any other value, an empty one too, gives an empty string without a warning.
QString Zeitmessung(const QString& timing) {
  if (timing == QLatin1String("AUTOMATIC")) return QStringLiteral("AUTOMATISCH");
  if (timing == QLatin1String("SEMIAUTOMATIC")) return QStringLiteral("HALBAUTOMATISCH");
  if (timing.startsWith(QLatin1String("MANUAL"))) return QStringLiteral("HANDZEIT");
  return {};
}

// Fills the fields that hold for the whole meet and sets m_Altersdatum as a side effect, so it has
// to run before anything that calls Jahre.
void Umsetzung::Kopf(const LenexVeranstaltung& m, D& d) {
  d.Bezeichnung = m.Name.trimmed();
  d.Ort = m.Ort.trimmed();
  d.ZeileVeranstaltung = m.Zeile;
  QString kurs = m.Bahn;
  // The meet's own course wins; without one, the first session that names a course decides. With
  // no course on the meet and sessions "", "LCM", "SCM", the result is LCM and the third session
  // is warned about. Sessions without a course are passed over.
  for (const LenexAbschnitt& a : m.Abschnitte) {
    if (kurs.isEmpty()) kurs = a.Bahn;
    if (!a.Bahn.isEmpty() && a.Bahn != kurs)
      Warne(a.Zeile,
            Grund::Aus("SESSION %1 hat die Bahn %2; der Wettkampf hält eine Bahnlänge, die von %3.",
                       "SESSION %1 has the course %2; the competition holds one pool length, that of %3.",
                       "SESSION %1 a le bassin %2 ; la compétition n'a qu'une longueur de bassin, celle de %3.",
                       QString::number(a.Nummer), a.Bahn, kurs));
  }
  d.Bahnlaenge = DsvBahn(kurs);
  if (d.Bahnlaenge == QLatin1String("X") && !kurs.isEmpty())
    Warne(m.Zeile,
          Grund::Aus("Die Bahn %1 hat keine Bahnlänge der Wettkampfdateien; sie wird als X (andere) übernommen.",
                     "The course %1 has no pool length of the competition files; it is taken as X (other).",
                     "Le bassin %1 n'a pas de longueur des fichiers de compétition ; il est repris comme X (autre).",
                     kurs));
  d.Zeitmessung = Zeitmessung(m.Zeitmessung);
  d.MeldeschlussDatum = m.Meldeschluss;
  // A deadline with a date but no time lasts to the end of that day, 23:59. Without a valid date
  // the time stays unset, even if the file gives one.
  if (m.Meldeschluss.isValid())
    d.MeldeschlussUhrzeit =
        (m.Meldeschlusszeit.isValid() ? m.Meldeschlusszeit : QTime(23, 59)).toString(QStringLiteral("HH:mm"));
  d.Ausrichter = m.Ausrichter.trimmed();
  d.Veranstalter = m.Veranstalter.trimmed();
  const LenexKontakt& k = m.Kontakt;
  // The values follow the member order of the address structure, so a new member there shifts
  // them. The second street line is joined with a comma, and the mobile number stands in only
  // where there is no telephone number.
  d.Meldeadresse = {k.Name, k.Strasse2.isEmpty() ? k.Strasse : k.Strasse + QStringLiteral(", ") + k.Strasse2,
                    k.Plz,  k.Ort,
                    k.Land, k.Telefon.isEmpty() ? k.Mobil : k.Telefon,
                    k.Fax,  k.Email};
  d.ZeileMeldeadresse = m.Zeile;
  if (k.Email.isEmpty())
    Warne(m.Zeile, Grund::Aus("MEET nennt im CONTACT keine E-Mail-Adresse für die Meldung.",
                              "MEET names no e-mail address for the entries in its CONTACT.",
                              "MEET n'indique aucune adresse e-mail pour les inscriptions dans son CONTACT."));
  // Without AGEDATE ages count by year, at the first session's date.
  const bool genau = m.Altersdatumtyp == QLatin1String("DATE") && m.Altersdatum.isValid();
  if (!m.Altersdatumtyp.isEmpty() && m.Altersdatumtyp != QLatin1String("YEAR") &&
      m.Altersdatumtyp != QLatin1String("DATE"))
    Warne(m.Zeile, Grund::Aus("AGEDATE %1 ist eine nationale Regel; die Jahrgänge werden nach dem Jahr gezählt.",
                              "AGEDATE %1 is a national rule; the years of birth are counted by the year.",
                              "AGEDATE %1 est une règle nationale ; les années de naissance sont comptées par année.",
                              m.Altersdatumtyp));
  // The day is taken from AGEDATE, else from the first session, else from today. In the last case
  // the years of birth depend on when the import runs.
  QDate tag = m.Altersdatum;
  if (!tag.isValid() && !m.Abschnitte.isEmpty()) tag = m.Abschnitte.first().Datum;
  if (!tag.isValid()) tag = QDate::currentDate();
  // Unless the type is DATE with a valid date, only the year of the day counts. Moving it to 31
  // December makes a person's age equal to the year minus the year of birth.
  m_Altersdatum = genau ? tag : QDate(tag.year(), 12, 31);
}

// An age range as the years of birth it admits on the age day; 0 for an open side.
D::Klasse Umsetzung::Jahre(int alterMin, int alterMax) const {
  // The oldest admitted person turns alterMax + 1 on the day after the age day, hence the extra
  // year and the added day. With 31 December 2024 and ages 11 to 12, Von is 2012 and Bis is 2013.
  // With 15 June 2024 the same ages give 2011 to 2013, since only the year of the earliest
  // birthday is kept. The upper age sets Von and the lower age sets Bis.
  D::Klasse k;
  k.Von =
      alterMax < 0 ? QStringLiteral("0") : QString::number(m_Altersdatum.addYears(-(alterMax + 1)).addDays(1).year());
  k.Bis = alterMin < 0 ? QStringLiteral("0") : QString::number(m_Altersdatum.addYears(-alterMin).year());
  return k;
}

// Serves both the meet's fees and those of each session. All go into the same list, so a session's
// fee no longer shows which session it came from. A foreign currency is only warned about; the
// amount is not converted.
void Umsetzung::Gebuehren(const QList<LenexGebuehr>& gebuehren, D& d) {
  for (const LenexGebuehr& g : gebuehren) {
    if (!g.Waehrung.isEmpty() && g.Waehrung != QLatin1String("EUR"))
      Warne(g.Zeile,
            Grund::Aus("FEE %1: die Währung %2 wird als Euro übernommen.", "FEE %1: the currency %2 is taken as euros.",
                       "FEE %1 : la devise %2 est reprise en euros.", g.Typ, g.Waehrung));
    const QString typ = g.Typ == QLatin1String("CLUB")    ? QStringLiteral("Meldegeldpauschale")
                        : g.Typ == QLatin1String("RELAY") ? QStringLiteral("Staffelmeldegeld")
                                                          : g.Typ;  // the import names what it cannot hold
    // The 0 stands where an event's own fee carries the event number.
    d.Meldegelder.append({typ, g.Cent, 0, g.Zeile});
  }
}

// Adds one qualifying time for each list the event names, provided the list exists, is of type
// MAXIMUM and has a time for the event's style. A list that fails one of these is warned about and
// skipped, and the next one is still tried. Number and round are read from w, so both must be set
// before the call.
void Umsetzung::Pflichtzeiten(const LenexWettkampf& e, const D::Wettkampf& w, const QString& bahn, D& d) {
  for (int id : e.Pflichtzeitlisten) {
    const auto& listen = m_Datei.Pflichtzeitlisten();
    const auto liste =
        std::find_if(listen.cbegin(), listen.cend(), [&](const LenexPflichtzeitliste& l) { return l.Id == id; });
    if (liste == listen.cend()) {
      Warne(e.Zeile, Grund::Aus("EVENT %1 nennt die TIMESTANDARDLIST %2, die die Datei nicht hat.",
                                "EVENT %1 names the TIMESTANDARDLIST %2, which the file does not hold.",
                                "EVENT %1 désigne la TIMESTANDARDLIST %2, absente du fichier.",
                                QString::number(e.EventId), QString::number(id)));
      continue;
    }
    if (liste->Typ != QLatin1String("MAXIMUM")) {
      Warne(liste->Zeile, Grund::Aus("TIMESTANDARDLIST \"%1\" (%2) ist keine Pflichtzeit und wird nicht geprüft.",
                                     "TIMESTANDARDLIST \"%1\" (%2) is no qualifying time and is not checked.",
                                     "TIMESTANDARDLIST « %1 » (%2) n'est pas un temps limite et n'est pas contrôlée.",
                                     liste->Name, liste->Typ));
      continue;
    }
    // Distance, relay count, stroke and technique must all agree, and the first match is taken.
    // The list's gender and age group are not compared with the event; they go into the result as
    // its own limits.
    const auto zeit = std::find_if(liste->Zeiten.cbegin(), liste->Zeiten.cend(), [&](const LenexPflichtzeit& z) {
      return z.Art.Strecke == e.Art.Strecke && z.Art.Staffelanzahl == e.Art.Staffelanzahl && z.Art.Lage == e.Art.Lage &&
             z.Art.Technik == e.Art.Technik;
    });
    // Zero or less counts as no time, in keeping with the -1 that LenexZeitInHundertstel gives for
    // "NT". The end check has to stand first, since the iterator may not be dereferenced there.
    if (zeit == liste->Zeiten.cend() || zeit->Hundertstel <= 0) {
      Warne(liste->Zeile, Grund::Aus("TIMESTANDARDLIST \"%1\" hat keine Zeit für EVENT %2.",
                                     "TIMESTANDARDLIST \"%1\" has no time for EVENT %2.",
                                     "TIMESTANDARDLIST « %1 » n'a pas de temps pour l'EVENT %2.", liste->Name,
                                     QString::number(e.EventId)));
      continue;
    }
    if (!liste->Bahn.isEmpty() && liste->Bahn != bahn)
      Warne(liste->Zeile,
            Grund::Aus("TIMESTANDARDLIST \"%1\" gilt für die Bahn %2, EVENT %3 wird auf %4 geschwommen; die Zeit "
                       "wird geprüft, wie sie steht.",
                       "TIMESTANDARDLIST \"%1\" is for the course %2, EVENT %3 is swum in %4; the time is "
                       "checked as it stands.",
                       "TIMESTANDARDLIST « %1 » vaut pour le bassin %2, l'EVENT %3 se nage en %4 ; le temps est "
                       "contrôlé tel quel.",
                       liste->Name, liste->Bahn, QString::number(e.EventId), bahn));
    D::Pflichtzeit p;
    p.Wettkampf = w.Nummer;
    p.Art = w.Art;
    // A list without an age group gets Jahre(-1, -1), which is "0" on both sides and so open to
    // all years.
    p.Bereich =
        liste->HatAltersgruppe ? Jahre(liste->Altersgruppe.AlterMin, liste->Altersgruppe.AlterMax) : Jahre(-1, -1);
    p.Zeit = Schwimmzeit(zeit->Hundertstel).Dsv();
    const QChar g = DsvGeschlecht(liste->Geschlecht);
    // X sets no limit, so the field keeps its default.
    if (g != QLatin1Char('X')) p.Geschlecht = g;
    p.Zeile = liste->Zeile;
    d.Pflichtzeiten.append(p);
  }
}

// Converts one event with all that hangs on it: classes, its own fee and qualifying times. These
// refer to the event by number, and classes and times by round as well, so both are settled before
// the first of them is added.
void Umsetzung::Wettkampf(const LenexVeranstaltung& m, const LenexAbschnitt& a, const LenexWettkampf& e, D& d) {
  const QString name = QStringLiteral("EVENT %1").arg(e.EventId);
  const std::optional<Strecke> strecke = DsvStrecke(e.Art);
  // The style must survive being written as an event title and read back, or it could not be
  // recognised again from the title. The 'D' only fills the title's gender; the comparison looks
  // at the style alone.
  if (!strecke || StreckeAusTitel(Wettkampftitel(*strecke, 'D')) != *strecke) {
    Warne(e.Zeile, Grund::Aus("%1 (%2 %3 %4) hat keine Schwimmart der Wettkampfdateien und wird nicht übernommen.",
                              "%1 (%2 %3 %4) has no swim style of the competition files and is not taken.",
                              "%1 (%2 %3 %4) n'a pas de nage des fichiers de compétition et n'est pas repris.", name,
                              QString::number(e.Art.Strecke), e.Art.Lage, e.Art.Technik));
    // Leaving here, before anything is appended, keeps classes, fees and times of a dropped event
    // out of the definition.
    return;
  }
  D::Wettkampf w;
  w.Nummer = e.Nummer;
  w.Abschnitt = a.Nummer;
  w.Starter = strecke->Starter;
  w.Meter = strecke->Meter;
  w.Technik = strecke->Technik;
  w.Ausuebung = strecke->Ausuebung;
  w.Geschlecht = DsvGeschlecht(e.Geschlecht);
  w.Zeile = e.Zeile;
  if (const std::optional<QChar> runde = DsvRunde(e.Runde)) {
    w.Art = *runde;
  } else {
    // The event is kept under F so that its classes and times still have a round to refer to.
    w.Art = QLatin1Char('F');
    Warne(e.Zeile,
          Grund::Aus("%1: die Runde %2 kennen die Wettkampfdateien nicht; sie nimmt keine Meldungen an.",
                     "%1: the competition files know no round %2; it takes no entries.",
                     "%1 : les fichiers de compétition ne connaissent pas le tour %2 ; il ne prend pas d'inscriptions.",
                     name, e.Runde));
  }
  // The file links to the earlier round by event id, while the definition wants its number and
  // round. The search covers the whole meet, as that round may lie in another session. If the id
  // is not found, both fields keep their defaults.
  if (e.VorlaufId > 0)
    if (const LenexWettkampf* vorlauf = m.Wettkampf(e.VorlaufId)) {
      w.QualiNummer = vorlauf->Nummer;
      w.QualiArt = DsvRunde(vorlauf->Runde).value_or(QLatin1Char('V'));
    }
  if (!e.Typ.isEmpty())
    Warne(e.Zeile, Grund::Aus("%1 ist vom Typ %2; die Wettkampfdateien halten ihn als gewöhnlichen Wettkampf.",
                              "%1 is of type %2; the competition files hold it as an ordinary event.",
                              "%1 est du type %2 ; les fichiers de compétition le tiennent pour une épreuve ordinaire.",
                              name, e.Typ));
  for (const LenexAltersgruppe& g : e.Altersgruppen) {
    D::Wertung wertung;
    wertung.Wettkampf = w.Nummer;
    wertung.Art = w.Art;
    // A negative id becomes 0; cast directly, -1 would wrap round to 4294967295.
    wertung.Id = static_cast<quint32>(qMax(0, g.Id));
    if (w.IstStaffel() && g.Berechnung == QLatin1String("TOTAL")) {
      // A sum of ages names the class and sets no years.
      wertung.Bereich.Altersklasse = true;
      // A lowest total of 100 gives "100+", and an open lower side gives "0+". The upper limit is
      // not carried over.
      wertung.Bereich.Von = QString::number(qMax(0, g.AlterMin)) + QLatin1Char('+');
    } else {
      wertung.Bereich = Jahre(g.AlterMin, g.AlterMax);
    }
    const QChar gg = DsvGeschlecht(g.Geschlecht);
    if (gg != QLatin1Char('X')) wertung.Geschlecht = gg;
    wertung.Name = g.Name.trimmed();
    // A class without a name is called after its years of birth, not its ages: 11 to 12 with 31
    // December 2024 as the age day becomes "2012 - 2013". Open on both sides, it is "offen".
    if (wertung.Name.isEmpty())
      wertung.Name = g.AlterMin < 0 && g.AlterMax < 0
                         ? QStringLiteral("offen")
                         : QStringLiteral("%1 - %2").arg(wertung.Bereich.Von, wertung.Bereich.Bis);
    wertung.Zeile = g.Zeile;
    d.Wertungen.append(wertung);
  }
  // Unlike the meet's fees, this one carries the event's number, which ties it to that event.
  if (e.HatGebuehr) d.Meldegelder.append({QStringLiteral("Wkmeldegeld"), e.Gebuehr.Cent, w.Nummer, e.Gebuehr.Zeile});
  Pflichtzeiten(e, w, m.BahnVon(a), d);
  d.Wettkaempfe.append(w);
}

D Umsetzung::Bilde() {
  D d;
  if (m_Datei.Veranstaltungen().isEmpty()) {
    DsvBefund::Fuege(
        m_Befunde, 0, Art::Fehler,
        Grund::Aus("Die Lenex-Datei enthält keine Veranstaltung (MEET).", "The Lenex file holds no meet (MEET).",
                   "Le fichier Lenex ne contient aucune compétition (MEET)."));
    return d;
  }
  const LenexVeranstaltung& m = m_Datei.Veranstaltungen().first();
  for (qsizetype i = 1; i < m_Datei.Veranstaltungen().size(); ++i)
    Warne(m_Datei.Veranstaltungen()[i].Zeile,
          Grund::Aus("Ein Wettkampfordner hält eine Veranstaltung; MEET \"%1\" wird nicht übernommen.",
                     "A competition folder holds one meet; MEET \"%1\" is not taken.",
                     "Un dossier de compétition contient une compétition ; MEET « %1 » n'est pas repris.",
                     m_Datei.Veranstaltungen()[i].Name));
  Kopf(m, d);
  Gebuehren(m.Gebuehren, d);
  for (const LenexAbschnitt& a : m.Abschnitte) {
    // A session without a valid start time is kept, with an empty string for the time.
    d.Abschnitte.append({a.Nummer, a.Datum, a.Beginn.isValid() ? a.Beginn.toString(QStringLiteral("HH:mm")) : QString(),
                         false, a.Zeile});
    Gebuehren(a.Gebuehren, d);
    for (const LenexWettkampf& e : a.Wettkaempfe) Wettkampf(m, a, e, d);
  }
  // Checked after the loop because Wettkampf may have dropped every event over its style. The
  // definition is still returned with its header and sessions; the error among the findings marks
  // it as unusable.
  if (d.Wettkaempfe.isEmpty())
    DsvBefund::Fuege(
        m_Befunde, m.Zeile, Art::Fehler,
        Grund::Aus("MEET \"%1\" hat keinen Wettkampf, den die Wettkampfdateien halten können.",
                   "MEET \"%1\" has no event the competition files can hold.",
                   "MEET « %1 » n'a aucune épreuve que les fichiers de compétition puissent contenir.", m.Name));
  return d;
}

}  // namespace

// Findings are added to the caller's list, which is not cleared, so those from reading the file
// can stay in front. The converter lives only for this call, so its references do not outlast the
// arguments.
Wettkampfdefinition LenexAlsDefinition(const LenexDatei& datei, QList<DsvBefund>& befunde) {
  return Umsetzung(datei, befunde).Bilde();
}

// Reads, converts and packs the result. A DateiFehler from LeseDatei passes through to the caller,
// whereas faults in the content come back as findings.
Ausschreibungsimport LenexImport(const QString& pfad) {
  const LenexDatei datei = LenexDatei::LeseDatei(pfad);
  QList<DsvBefund> befunde = datei.Befunde();
  Wettkampfdefinition d;
  // After a reading error the conversion is skipped, as the structures may be incomplete. The
  // empty definition still goes on, together with the findings that explain it.
  if (!datei.HatFehler()) d = LenexAlsDefinition(datei, befunde);
  DsvListe liste;
  // Reading and conversion findings are carried over in order, with line and severity, into the
  // list type that AusDefinition takes.
  for (const DsvBefund& b : befunde) liste.Melde(b.Zeile, b.Schwere, b.Grund);
  // Inhalt is the unpacked XML, so for a zipped file the import gets the text inside it and not
  // the archive.
  return Ausschreibungsimport::AusDefinition(
      std::move(d), std::move(liste), QString::fromLatin1(Wettkampfordner::Datei::AusschreibungLenex), datei.Inhalt());
}

// Erkennt decides by name or content, so a Lenex file with an unusual ending still takes the Lenex
// path. Whatever it does not recognise goes to the other reader, which then has to report files of
// neither kind.
Ausschreibungsimport LiesAusschreibung(const QString& pfad) {
  return LenexDatei::Erkennt(pfad) ? LenexImport(pfad) : Ausschreibungsimport::Lies(pfad);
}
