/*
 * Builds a club's entries as a Lenex XML document, packs it as an .lxf and hands it to the
 * document store. The document is either a copy of the organiser's Lenex invitation with the club
 * put into its first meet, or a meet written from the competition folder's own events. Both ways
 * end in the same club part, where athletes come before relays because the relay legs refer to the
 * athlete ids given out there. While writing, the code counts what it writes; the packed bytes are
 * then parsed again and must give the same counts before the store receives them. Missing or
 * unusable input raises DateiFehler at once, so no partial document is handed on.
 */
#include "kern/export/LenexMeldung.h"

#include <algorithm>

#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "kern/club/Vereinsangaben.h"
#include "kern/common/Einstellungen.h"
#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Schwimmzeit.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Verbandscode.h"
#include "kern/common/Version.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Staffelpersonen.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/data/Wettkampftitel.h"
#include "kern/export/Lxfpaket.h"
#include "kern/export/Meldungsnamen.h"
#include "kern/output/Dokumentablage.h"
#include "kern/output/Nachschlagen.h"
#include "kern/output/Staffelklassen.h"

namespace {

using Op = DateiFehler::Operation;
using Grund = DateiFehler::Grundtext;

// Trims a stored field and turns the placeholder for "not filled in" into an empty string, so that
// Attribut leaves the attribute out instead of writing the placeholder into the XML.
QString Wert(const QString& roh) {
  const QString t = EntferneLeerzeichen(roh);
  return t == QLatin1String(Vereinsangaben::Platzhalter) ? QString() : t;
}

// Digits only, at least one: "12" passes, while "", "12a" and "-3" do not. Callers test this
// before toInt, which would turn "12a" into 0 without a word.
bool IstZahl(const QString& t) {
  static const QRegularExpression zahl(QStringLiteral("^[0-9]+$"));
  return zahl.match(t).hasMatch();
}

// The pool lengths of the stored facts as Lenex courses; none for another pool.
QString Bahn(const QString& bahnlaenge) {
  static const QMap<QString, QString> bahnen{
      {QStringLiteral("25"), QStringLiteral("SCM")},   {QStringLiteral("50"), QStringLiteral("LCM")},
      {QStringLiteral("16"), QStringLiteral("SCM16")}, {QStringLiteral("20"), QStringLiteral("SCM20")},
      {QStringLiteral("33"), QStringLiteral("SCM33")}, {QStringLiteral("FW"), QStringLiteral("OPEN")}};
  // An unlisted length yields an empty string, which SchreibeEigenes turns into an error before it
  // writes anything.
  return bahnen.value(bahnlaenge);
}

// Stroke letter of a title to the Lenex stroke. Every letter not listed becomes UNKNOWN; for 'X',
// SchreibeWettkampf adds the event's title so that the reader still learns what is swum.
QString Lage(QChar technik) {
  switch (technik.unicode()) {
    case 'F': return QStringLiteral("FREE");
    case 'R': return QStringLiteral("BACK");
    case 'B': return QStringLiteral("BREAST");
    case 'S': return QStringLiteral("FLY");
    case 'L': return QStringLiteral("MEDLEY");
    default: return QStringLiteral("UNKNOWN");
  }
}

// The form of a part-stroke exercise as the Lenex technique; three codes share KICK. An ordinary
// swim has no entry here, gets an empty string and therefore no technique attribute.
QString Technik(const QString& ausuebung) {
  static const QMap<QString, QString> techniken{
      {QStringLiteral("BE"), QStringLiteral("KICK")},  {QStringLiteral("KB"), QStringLiteral("KICK")},
      {QStringLiteral("KR"), QStringLiteral("KICK")},  {QStringLiteral("AR"), QStringLiteral("PULL")},
      {QStringLiteral("ST"), QStringLiteral("START")}, {QStringLiteral("WE"), QStringLiteral("TURN")},
      {QStringLiteral("GB"), QStringLiteral("GLIDE")}};
  return techniken.value(ausuebung);
}

// An event's sex: individual M W, X for both (Lenex A); relays m w x.
QString Wettkampfgeschlecht(char byte) {
  // Case matters for the mixed sex: 'x' gives X, but 'X' falls to the default and gives A.
  // SchreibeStaffeln lowers a team's letter first for this reason.
  switch (byte) {
    case 'M':
    case 'm': return QStringLiteral("M");
    case 'W':
    case 'w': return QStringLiteral("F");
    case 'x': return QStringLiteral("X");
    default: return QStringLiteral("A");
  }
}

// A bound of a team class as a number, the lower (`oben` false) or the upper; -1 for
// an open one: "0", a letter, the upper side of "100+".
int Grenze(QString text, bool oben) {
  // "100+" as a lower bound loses its plus and gives 100, as an upper bound it gives -1. "120"
  // gives 120 on either side. "0" and "A" both come out of toInt as 0 and so count as open.
  if (text.endsWith(QLatin1Char('+'))) {
    if (oben) return -1;
    text.chop(1);
  }
  const int zahl = text.toInt();
  return zahl > 0 ? zahl : -1;
}

// Name "Nachname, Vorname": split at the first comma.
std::pair<QString, QString> Namensteile(const QString& name) {
  // Without a comma the whole text is the last name and the first name stays empty. Only the first
  // comma splits, so a later one remains in the first name.
  const QString n = Wert(name);
  const qsizetype komma = n.indexOf(QLatin1Char(','));
  if (komma < 0) return {n, QString()};
  return {n.left(komma).trimmed(), n.mid(komma + 1).trimmed()};
}

// Totals kept by the writer and worked out afresh by PruefeGeschrieben. The defaulted comparison
// covers all fields, so a field added here must be counted on both sides. Meldungen holds
// individual and relay entries together.
struct Zaehler {
  int Athleten = 0, Staffeln = 0, Kampfrichter = 0, Meldungen = 0, Positionen = 0;
  bool operator==(const Zaehler&) const = default;
};

// Writes one document and is meant for one call of Bilde: output, counters and athlete ids pile up
// in the members and are not reset. It keeps references to the export data and a pointer to the
// invitation, so both must outlive it.
class Schreiber {
 public:
  Schreiber(const Exportdaten& daten, const LenexDatei* ausschreibung)
      : m_Daten(daten), m_W(daten.Wettkampf()), m_Ausschreibung(ausschreibung), m_Xml(&m_Lef) {
    m_Xml.setAutoFormatting(true);
    m_Xml.setAutoFormattingIndent(2);
  }

  QByteArray Bilde() {
    // Events and heading are loaded before either branch, because the club part reads them
    // whichever way the meet is written.
    m_Wettkaempfe = m_W.Wettkaempfe();
    m_Kopf = m_W.Kopf();
    if (m_Ausschreibung && !m_Ausschreibung->Veranstaltungen().isEmpty())
      KopiereAusschreibung();
    else
      SchreibeEigenes();
    return m_Lef;
  }

  // Meaningful only after Bilde; before that all counts are zero.
  const Zaehler& Gezaehlt() const { return m_Zahl; }

 private:
  // Leaves out an attribute without a value. Where the code calls writeAttribute directly instead,
  // the attribute appears even when its value is empty.
  void Attribut(const char* name, const QString& wert) {
    if (!wert.isEmpty()) m_Xml.writeAttribute(QLatin1String(name), wert);
  }
  // Numbers are written whatever their value, so the -1 of an open age bound does reach the file.
  void Attribut(const char* name, int wert) { m_Xml.writeAttribute(QLatin1String(name), QString::number(wert)); }

  // Reports a fact that the input lacks, hence the operation "read" and the path of the input file
  // at fault. Being noreturn, it lets callers go on after a check without a branch for the bad
  // case.
  [[noreturn]] void Fehler(const QString& pfad, const Grund& grund) const { throw DateiFehler(pfad, Op::Lesen, grund); }

  void SchreibeHersteller() {
    m_Xml.writeStartElement(QStringLiteral("CONSTRUCTOR"));
    Attribut("name", QStringLiteral("QEL-Transfer"));
    Attribut("registration", Wert(m_W.Verein().Vereinsname));
    m_Xml.writeAttribute(QStringLiteral("version"), QLatin1String(QelVersionstext));
    m_Xml.writeStartElement(QStringLiteral("CONTACT"));
    m_Xml.writeAttribute(QStringLiteral("email"), Einstellungen::ErzeugerKontakt());
    m_Xml.writeEndElement();
    m_Xml.writeEndElement();
  }

  // The invitation as it came, with this program as CONSTRUCTOR and the club's
  // entries as the first meet's only CLUB.
  void KopiereAusschreibung() {
    // Just the first meet takes the club's entries, so its year and its events alone are looked
    // up.
    const LenexVeranstaltung& meet = m_Ausschreibung->Veranstaltungen().first();
    m_Meetjahr = Meetjahr(meet);
    // Events that follow from a preliminary (VorlaufId not 0) are passed over, and of several
    // rounds with one number the first stays. The map keeps addresses inside the invitation's
    // lists, which must therefore stay unchanged while the writer works.
    for (const LenexAbschnitt& a : meet.Abschnitte)
      for (const LenexWettkampf& w : a.Wettkaempfe)
        if (w.VorlaufId == 0 && !m_Ereignisse.contains(w.Nummer)) m_Ereignisse.insert(w.Nummer, &w);
    QXmlStreamReader leser(m_Ausschreibung->Inhalt());
    int meets = 0;
    while (!leser.atEnd()) {
      leser.readNext();
      if (leser.isStartDocument()) {
        // The declaration is written anew and not copied: the writer puts out UTF-8, whatever
        // encoding the invitation declared.
        m_Xml.writeStartDocument();
      } else if (leser.isDTD() || leser.isProcessingInstruction() || leser.isComment()) {
      } else if (leser.isCharacters()) {
        // Whitespace between elements is dropped because the writer indents by itself; copying it
        // would mix two layouts.
        if (!leser.isWhitespace()) m_Xml.writeCurrentToken(leser);
      } else if (leser.isStartElement() && (leser.name() == QLatin1String("CONSTRUCTOR") ||
                                            (leser.name() == QLatin1String("CLUBS") && m_InMeet))) {
        // After the skip the reader stands on the end tag of the same element, so name() still
        // tells which of the two was skipped. CONSTRUCTOR is replaced on the spot; for CLUBS
        // nothing is written yet, since the club follows at the end of the meet.
        leser.skipCurrentElement();
        if (leser.name() == QLatin1String("CONSTRUCTOR")) SchreibeHersteller();
      } else if (leser.isStartElement() && leser.name() == QLatin1String("MEET")) {
        // True for the first MEET only. In a later meet the flag is false, so its CLUBS element is
        // copied like any other.
        m_InMeet = ++meets == 1;
        m_Xml.writeCurrentToken(leser);
      } else if (leser.isEndElement() && leser.name() == QLatin1String("MEET")) {
        // The club goes in just before the closing tag, which works whether or not the invitation
        // had a CLUBS element of its own.
        if (m_InMeet) SchreibeVerein();
        m_InMeet = false;
        m_Xml.writeCurrentToken(leser);
      } else {
        m_Xml.writeCurrentToken(leser);
      }
    }
    m_Xml.writeEndDocument();
  }

  // The year ages are counted in: AGEDATE's, else the first session's.
  static int Meetjahr(const LenexVeranstaltung& meet) {
    // Without an age date, the first session in document order that has a valid date decides, not
    // the earliest one. 0 means that no date was found.
    if (meet.Altersdatum.isValid()) return meet.Altersdatum.year();
    for (const LenexAbschnitt& a : meet.Abschnitte)
      if (a.Datum.isValid()) return a.Datum.year();
    return 0;
  }

  // A meet of the folder's own files: WkTitel.Dat's events with their numbers as
  // eventids, in their sections (a section's date is that of its first event).
  void SchreibeEigenes() {
    const Listengrundlage& g = m_Daten.Grundlage;
    const QString bahn = Bahn(g.Angaben.Bahnlaenge);
    // Checked before the first element is written, since a meet made here has to state its course.
    if (bahn.isEmpty())
      Fehler(m_W.Angabendatei(),
             Grund("Für die Lenex-Meldung fehlt die Bahnlänge (25, 50, 16, 20, 33 oder FW).",
                   "The Lenex entries lack the pool length (25, 50, 16, 20, 33 or FW).",
                   "Il manque la longueur du bassin à l'inscription Lenex (25, 50, 16, 20, 33 ou FW)."));
    const QList<Listenabschnitt> abschnitte = AbschnitteAus(m_Wettkaempfe);
    for (const Listenabschnitt& a : abschnitte) {
      // The earliest year counts, with 0 standing for "not set yet": sections on 31.12.2024 and
      // 01.01.2025 give 2024. The year must be known before SchreibeVerein, where relay ages are
      // worked out from it.
      const int jahr = QDate::fromString(a.Datum, QStringLiteral("dd.MM.yyyy")).year();
      if (m_Meetjahr == 0 || jahr < m_Meetjahr) m_Meetjahr = jahr;
    }
    m_Xml.writeStartDocument();
    m_Xml.writeStartElement(QStringLiteral("LENEX"));
    m_Xml.writeAttribute(QStringLiteral("version"), QStringLiteral("3.0"));
    SchreibeHersteller();
    m_Xml.writeStartElement(QStringLiteral("MEETS"));
    m_Xml.writeStartElement(QStringLiteral("MEET"));
    m_Xml.writeAttribute(QStringLiteral("name"), Wert(m_Kopf.Bezeichnung));
    m_Xml.writeAttribute(QStringLiteral("city"), Wert(m_Kopf.Veranstaltungsort));
    m_Xml.writeAttribute(QStringLiteral("nation"), QStringLiteral("GER"));
    m_Xml.writeAttribute(QStringLiteral("course"), bahn);
    // Any other timing text matches none of the three tests and leaves the attribute out.
    if (g.Angaben.Zeitmessung == QLatin1String("AUTOMATISCH")) Attribut("timing", QStringLiteral("AUTOMATIC"));
    if (g.Angaben.Zeitmessung == QLatin1String("HALBAUTOMATISCH")) Attribut("timing", QStringLiteral("SEMIAUTOMATIC"));
    if (g.Angaben.Zeitmessung == QLatin1String("HANDZEIT")) Attribut("timing", QStringLiteral("MANUAL3"));
    m_Xml.writeStartElement(QStringLiteral("SESSIONS"));
    for (const Listenabschnitt& a : abschnitte) {
      m_Xml.writeStartElement(QStringLiteral("SESSION"));
      Attribut("number", a.Nummer);
      m_Xml.writeAttribute(QStringLiteral("date"),
                           QDate::fromString(a.Datum, QStringLiteral("dd.MM.yyyy")).toString(Qt::ISODate));
      Attribut("daytime", g.Angaben.Anfangszeiten.value(a.Nummer));
      m_Xml.writeStartElement(QStringLiteral("EVENTS"));
      // Record 0 is not an event, so the loop starts at 1. Events that take no entries are left
      // out, and each remaining one is listed under the section it names.
      for (qsizetype i = 1; i < m_Wettkaempfe.size(); ++i)
        if (!m_Wettkaempfe[i].NichtMeldbar && m_Wettkaempfe[i].Abschnitt == a.Nummer) SchreibeWettkampf(i);
      m_Xml.writeEndElement();
      m_Xml.writeEndElement();
    }
    m_Xml.writeEndElement();
    SchreibeVerein();
    m_Xml.writeEndElement();
    m_Xml.writeEndElement();
    m_Xml.writeEndElement();
    m_Xml.writeEndDocument();
  }

  void SchreibeWettkampf(qsizetype i) {
    const TWettkampf& w = m_Wettkaempfe[i];
    const int nummer = EventId(i);
    const Strecke s = StreckeAusTitel(w.BezeichnungD);
    m_Xml.writeStartElement(QStringLiteral("EVENT"));
    Attribut("eventid", nummer);
    Attribut("number", nummer);
    Attribut("gender", Wettkampfgeschlecht(w.Geschlecht));
    Attribut("round", QStringLiteral("TIM"));
    m_Xml.writeStartElement(QStringLiteral("SWIMSTYLE"));
    Attribut("distance", s.Meter);
    Attribut("relaycount", s.Starter);
    Attribut("stroke", Lage(s.Technik));
    Attribut("technique", Technik(s.Ausuebung));
    // The stroke is UNKNOWN in this case, so the title is the only description of the event.
    if (s.Technik == QLatin1Char('X')) Attribut("name", Wert(w.BezeichnungD));
    m_Xml.writeEndElement();
    m_Xml.writeEndElement();
  }

  // The eventid an entry in WkTitel.Dat's event `index` names.
  int EventId(qsizetype index) const {
    // Takes a valid index; SchreibeMeldung checks it beforehand. With event number "12", a meet
    // made from the folder's files gives 12 itself, while an invitation whose event 12 has eventid
    // 1045 gives 1045.
    const QString nummer = Wert(m_Wettkaempfe.at(index).WkNr);
    if (!IstZahl(nummer))
      Fehler(m_W.Pfade().Wettkampf,
             Grund::Aus("Die Wettkampfnummer „%1“ ist keine Zahl; Lenex nennt Wettkämpfe mit Zahlen.",
                        "The event number \"%1\" is not a number; Lenex names events by numbers.",
                        "Le numéro d'épreuve « %1 » n'est pas un nombre ; Lenex désigne les épreuves par des nombres.",
                        nummer));
    if (!m_Ausschreibung) return nummer.toInt();
    const LenexWettkampf* w = m_Ereignisse.value(nummer.toInt());
    // An event that the invitation's first meet does not list would leave the entry pointing
    // nowhere, so the whole document is given up.
    if (!w)
      Fehler(QDir(m_W.Ordner()).filePath(QLatin1String(Wettkampfordner::Datei::AusschreibungLenex)),
             Grund::Aus("Die Lenex-Ausschreibung hat keinen Wettkampf %1.", "The Lenex invitation has no event %1.",
                        "L'invitation Lenex n'a pas d'épreuve %1.", nummer));
    return w->EventId;
  }

  // Null when there is no invitation. SchreibeMeldung asks only after EventId has succeeded, so
  // with an invitation the number is known to be in the map.
  const LenexWettkampf* Ereignis(qsizetype index) const {
    return m_Ausschreibung ? m_Ereignisse.value(Wert(m_Wettkaempfe.at(index).WkNr).toInt()) : nullptr;
  }

  void SchreibeVerein() {
    const TVerein v = m_W.Verein();
    const Verbandscode verband(v.Verband);
    // Set before the athletes and officials are written, as both repeat the club's nation.
    m_Nation = Wert(verband.Nation());
    m_Xml.writeStartElement(QStringLiteral("CLUBS"));
    m_Xml.writeStartElement(QStringLiteral("CLUB"));
    m_Xml.writeAttribute(QStringLiteral("name"), Wert(v.Vereinsname));
    const QString code = Wert(v.VereinsID);
    // A club id that is not purely digits is left out instead of being written as a code.
    if (IstZahl(code)) Attribut("code", code);
    Attribut("nation", m_Nation);
    if (verband.IstLandesverband()) Attribut("region", verband.Lsv());
    m_Xml.writeStartElement(QStringLiteral("CONTACT"));
    Attribut("name", Wert(v.Ansprechpartner));
    Attribut("street", Wert(v.Strasse));
    Attribut("zip", Wert(v.PLZ));
    Attribut("city", Wert(v.Ort));
    Attribut("phone", Wert(v.Telefon));
    Attribut("fax", Wert(v.Fax));
    Attribut("email", Wert(v.eMail));
    m_Xml.writeEndElement();
    // Must run before SchreibeStaffeln: it fills m_Athletids, without which every relay leg would
    // look like one without a swimmer and be dropped.
    SchreibeAthleten();
    SchreibeStaffeln(v);
    SchreibeKampfrichter();
    m_Xml.writeEndElement();
    m_Xml.writeEndElement();
  }

  // A team's legs in one event: position number and athleteid.
  using Positionen = QList<std::pair<int, int>>;

  void SchreibeMeldung(const TMeldung& slot, const QString& pfad, qint64 satz, const QString& klasse = {},
                       const Positionen& positionen = {}) {
    // Guards the unchecked list accesses that follow, in EventId and Ereignis. File and record
    // number go along so that the error can name the place.
    PruefeWettkampfIndex(slot.WkIndex, m_Wettkaempfe.size(), pfad, satz);
    m_Xml.writeStartElement(QStringLiteral("ENTRY"));
    Attribut("eventid", EventId(slot.WkIndex));
    // A stored time that cannot be read does not stop the run; the entry then carries the text of
    // a default Schwimmzeit.
    m_Xml.writeAttribute(QStringLiteral("entrytime"),
                         Schwimmzeit::AusSatz(slot.Meldezeit, m_Kopf.ZeitMitStunden).value_or(Schwimmzeit()).Lenex());
    // a team's class is the name of one of the event's age groups
    if (const LenexWettkampf* w = Ereignis(slot.WkIndex); w && !klasse.isEmpty())
      for (const LenexAltersgruppe& g : w->Altersgruppen)
        if (g.Name.trimmed() == klasse) {
          // The first age group of that name wins. If none matches, the entry goes without
          // agegroupid, which is not an error.
          Attribut("agegroupid", g.Id);
          break;
        }
    // No legs, no element: individual entries and a team's further entries in the same event come
    // here with an empty list.
    if (!positionen.isEmpty()) {
      m_Xml.writeStartElement(QStringLiteral("RELAYPOSITIONS"));
      for (const auto& [nummer, athlet] : positionen) {
        m_Xml.writeStartElement(QStringLiteral("RELAYPOSITION"));
        Attribut("athleteid", athlet);
        Attribut("number", nummer);
        m_Xml.writeEndElement();
        ++m_Zahl.Positionen;
      }
      m_Xml.writeEndElement();
    }
    m_Xml.writeEndElement();
    ++m_Zahl.Meldungen;
  }

  void SchreibeAthleten() {
    const QString& pfad = m_W.Einzeldatei.Pfad();
    const QList<TEinzelmeldung>& schwimmer = m_W.Schwimmer();
    m_Xml.writeStartElement(QStringLiteral("ATHLETES"));
    for (qsizetype i = 1; i < schwimmer.size(); ++i) {
      const TEinzelmeldung& s = schwimmer[i];
      // Skipped before an id is given out, so the ids stay gapless and equal to the count.
      if (IstVorlagekopie(s)) continue;
      const QString name = SchwimmerVollname(s);
      const QChar geschlecht = Geschlechtsangabe(s.Geschlecht).Buchstabe(8);
      if (geschlecht != QLatin1Char('M') && geschlecht != QLatin1Char('W'))
        Fehler(pfad, Grund::Aus("%1: Lenex kennt für Schwimmer nur männlich und weiblich.",
                                "%1: Lenex knows only male and female swimmers.",
                                "%1 : Lenex ne connaît que des nageurs masculins et féminins.", name));
      const QString jahrgang = Wert(s.Jahrgang);
      // The year has to be exactly four digits, because a birthdate is built from it below; "12"
      // or an empty field ends the run with the swimmer's name in the message.
      if (jahrgang.size() != 4 || !IstZahl(jahrgang))
        Fehler(pfad, Grund::Aus("%1: Lenex braucht den Jahrgang.", "%1: Lenex needs the year of birth.",
                                "%1 : Lenex exige l'année de naissance.", name));
      m_Xml.writeStartElement(QStringLiteral("ATHLETE"));
      // The counter doubles as the id, so ids run from 1. That leaves 0 free to mean "no such
      // athlete" when PositionenIn looks one up.
      Attribut("athleteid", ++m_Zahl.Athleten);
      m_Athletids.insert(Beinschwimmer::Von(s).Schluessel(), m_Zahl.Athleten);
      const Schwimmernamen namen = NamenDes(s);
      m_Xml.writeAttribute(QStringLiteral("lastname"), namen.Familienname);
      m_Xml.writeAttribute(QStringLiteral("firstname"), namen.Vorname);
      Attribut("nameprefix", namen.Zusatz);
      m_Xml.writeAttribute(QStringLiteral("gender"),
                           geschlecht == QLatin1Char('M') ? QStringLiteral("M") : QStringLiteral("F"));
      // Only the year is known, so 2012 is written as 2012-01-01.
      m_Xml.writeAttribute(QStringLiteral("birthdate"), jahrgang + QStringLiteral("-01-01"));
      const QString pass = Wert(s.WkPass);
      // A number made of zeros alone stands for no licence and is left out.
      if (IstZahl(pass) && pass.toLongLong() != 0) Attribut("license", pass);
      Attribut("nation", m_Nation);
      // one who swims relays only stands here without ENTRIES
      const bool gemeldet =
          std::any_of(s.Meldungen.begin(), s.Meldungen.end(), [](const TMeldung& m) { return m.WkIndex > 0; });
      if (gemeldet) {
        m_Xml.writeStartElement(QStringLiteral("ENTRIES"));
        // A swimmer's slots may have gaps; those with index 0 are unused. The record number i is
        // passed on for the index check.
        for (const TMeldung& slot : s.Meldungen)
          if (slot.WkIndex > 0) SchreibeMeldung(slot, pfad, i);
        m_Xml.writeEndElement();
      }
      m_Xml.writeEndElement();
    }
    m_Xml.writeEndElement();
  }

  void SchreibeStaffeln(const TVerein& v) {
    const QString& pfad = m_W.Staffeldatei.Pfad();
    const QList<TStaffelmeldung>& staffeln = m_W.Staffeln();
    m_Xml.writeStartElement(QStringLiteral("RELAYS"));
    for (qsizetype i = 1; i < staffeln.size(); ++i) {
      const TStaffelmeldung& st = staffeln[i];
      if (IstVorlagekopie(st)) continue;
      QList<int> nummern;
      // The range test is needed here because the list is read before PruefeWettkampfIndex runs
      // further down. A bad index is merely passed over at this point and raises its error there.
      for (const TMeldung& slot : st.Meldungen)
        if (slot.WkIndex > 0 && slot.WkIndex < m_Wettkaempfe.size())
          nummern << Wert(m_Wettkaempfe[slot.WkIndex].WkNr).toInt();
      const Staffelklasse k =
          KlasseDerStaffel(st.Altersklasse, m_Daten.Grundlage.Definition, nummern, m_Daten.Grundlage.Angaben.Klassen);
      // years of birth become ages in the meet's year; a masters class bounds the sum of ages
      int alterMin = -1, alterMax = -1, summeMin = -1, summeMax = -1;
      // A class of type AK bounds the sum of the team's ages and is taken as it stands: "100" to
      // "119" gives 100 and 119. The single-age bounds then stay at -1.
      if (k.Typ == QLatin1String("AK")) {
        summeMin = Grenze(k.Von, false);
        summeMax = Grenze(k.Bis, true);
      } else {
        // The bounds change sides, since the later year of birth is the younger swimmer. For years
        // 2010 to 2012 and a meet in 2024, agemin is 2024 - 2012 = 12 and agemax is 2024 - 2010 =
        // 14. An open bound is not subtracted and stays -1.
        if (Grenze(k.Bis, true) > 0) alterMin = m_Meetjahr - Grenze(k.Bis, true);
        if (Grenze(k.Von, false) > 0) alterMax = m_Meetjahr - Grenze(k.Von, false);
      }
      m_Xml.writeStartElement(QStringLiteral("RELAY"));
      Attribut("number", st.StaffelNummer);
      // Lowered first so that a mixed team gives X; Wettkampfgeschlecht would turn a capital 'X'
      // into A.
      m_Xml.writeAttribute(QStringLiteral("gender"),
                           Wettkampfgeschlecht(char(QChar::fromLatin1(st.Geschlecht).toLower().toLatin1())));
      Attribut("agemin", alterMin);
      Attribut("agemax", alterMax);
      Attribut("agetotalmin", summeMin);
      Attribut("agetotalmax", summeMax);
      m_Xml.writeAttribute(QStringLiteral("name"),
                           Wert(v.Vereinsname) + QLatin1Char(' ') + QString::number(st.StaffelNummer));
      const QList<Staffelperson> beine = Staffelpersonen::Von(m_W.Beine(), Mannschaft::Von(st));
      // Starts empty for each team and holds event numbers, not slots. A team entered twice in
      // event 12 gets its legs under the first entry, and the second is written without
      // RELAYPOSITIONS.
      QStringList mitBeinen;
      m_Xml.writeStartElement(QStringLiteral("ENTRIES"));
      for (const TMeldung& slot : st.Meldungen)
        if (slot.WkIndex > 0) {
          PruefeWettkampfIndex(slot.WkIndex, m_Wettkaempfe.size(), pfad, i);
          // the legs go under the team's first entry of their event, as in the DSV list
          const QString nummer = Wert(m_Wettkaempfe[slot.WkIndex].WkNr);
          Positionen positionen;
          if (!mitBeinen.contains(nummer)) {
            mitBeinen << nummer;
            positionen = PositionenIn(beine, nummer);
          }
          SchreibeMeldung(slot, pfad, i, Wert(st.Altersklasse), positionen);
        }
      m_Xml.writeEndElement();
      m_Xml.writeEndElement();
      ++m_Zahl.Staffeln;
    }
    m_Xml.writeEndElement();
  }

  // The legs in event `nummer` whose swimmer is one of the athletes: an emptied leg has none.
  Positionen PositionenIn(const QList<Staffelperson>& beine, const QString& nummer) const {
    // Swimmers are matched by the key SchreibeAthleten stored. A key not found gives 0, which is
    // no athlete's id, so that leg is left out while the others keep their own position numbers.
    Positionen positionen;
    for (const Staffelperson& b : beine)
      if (const int athlet = m_Athletids.value(b.Schwimmer.Schluessel()); b.WkNr == nummer && athlet > 0)
        positionen.append({b.Position, athlet});
    return positionen;
  }

  void SchreibeKampfrichter() {
    // Slot 0 repeats group 1 as the fallback: a group above 3 is written as WKR instead of reading
    // past the end of the array.
    static const char* const gruppen[] = {"WKR", "WKR", "AUS", "SCH"};  // the groups 1..3 of Kari.Dat
    const QList<TKampfrichter>& kampfrichter = m_W.Kampfrichter();
    m_Xml.writeStartElement(QStringLiteral("OFFICIALS"));
    for (qsizetype k = 1; k < kampfrichter.size(); ++k) {
      const auto [nachname, vorname] = Namensteile(kampfrichter[k].Name);
      m_Xml.writeStartElement(QStringLiteral("OFFICIAL"));
      Attribut("officialid", ++m_Zahl.Kampfrichter);
      m_Xml.writeAttribute(QStringLiteral("lastname"), nachname);
      m_Xml.writeAttribute(QStringLiteral("firstname"), vorname);
      Attribut("grade", QLatin1String(gruppen[kampfrichter[k].Gruppe <= 3 ? kampfrichter[k].Gruppe : 0]));
      Attribut("nation", m_Nation);
      m_Xml.writeEndElement();
    }
    m_Xml.writeEndElement();
  }

  const Exportdaten& m_Daten;
  const Wettkampfmodell& m_W;
  const LenexDatei* m_Ausschreibung;
  // Declared before m_Xml, which receives its address in the constructor; members are built in
  // this order, so the buffer exists first.
  QByteArray m_Lef;
  QXmlStreamWriter m_Xml;
  QList<TWettkampf> m_Wettkaempfe;
  TVeranstaltung m_Kopf;
  QMap<int, const LenexWettkampf*> m_Ereignisse;  // event number -> the round that takes entries
  // Set by both ways of writing the meet before the club part, and 0 until then.
  int m_Meetjahr = 0;
  QString m_Nation;
  QHash<QString, int> m_Athletids;  // a swimmer's names and year -> the athleteid
  bool m_InMeet = false;
  Zaehler m_Zahl;
};

// What the program's own reader finds in the written file, counted as the writer counted.
void PruefeGeschrieben(const QString& pfad, const QByteArray& lxf, const Zaehler& geschrieben) {
  // Parses the packed bytes, not the XML, so the packing is tested along with the content. The
  // path serves the error message only; nothing is read from disk here.
  const LenexDatei gelesen = LenexDatei::AusBytes(lxf);
  const auto fehler = [&pfad](const QString& d, const QString& e, const QString& f) {
    throw DateiFehler(pfad, Op::Schreiben,
                      Grund{QStringLiteral("Die Lenex-Datei besteht die Prüfung ihres Formats nicht: ") + d,
                            QStringLiteral("The Lenex file fails the check of its format: ") + e,
                            QStringLiteral("Le fichier Lenex ne passe pas le contrôle de son format : ") + f});
  };
  // One finding is enough to refuse the file, and the first is the one shown to the user.
  if (!gelesen.Befunde().isEmpty()) {
    const DsvBefund& b = gelesen.Befunde().first();
    fehler(b.Text('D'), b.Text('E'), b.Text('F'));
  }
  Zaehler zahl;
  for (const LenexVeranstaltung& m : gelesen.Veranstaltungen())
    for (const LenexVerein& v : m.Vereine) {
      zahl.Athleten += int(v.Athleten.size());
      zahl.Staffeln += int(v.Staffeln.size());
      zahl.Kampfrichter += int(v.Kampfrichter.size());
      for (const LenexAthlet& a : v.Athleten) zahl.Meldungen += int(a.Meldungen.size());
      for (const LenexStaffel& s : v.Staffeln)
        for (const LenexMeldung& m : s.Meldungen) {
          // Relay entries are added to the same total as individual ones, just as SchreibeMeldung
          // counts both.
          ++zahl.Meldungen;
          zahl.Positionen += int(m.Positionen.size());
        }
    }
  // Catches what is well-formed but lost on the way: 40 entries written and 39 read back ends the
  // run.
  if (!(zahl == geschrieben))
    fehler(QStringLiteral("nicht alle Meldungen wurden wieder gelesen."),
           QStringLiteral("not every entry was read back."),
           QStringLiteral("toutes les inscriptions n'ont pas été relues."));
}

}  // namespace

// Gives the bare XML, neither packed nor read back; SchreibeLenexMeldung does both. A null
// `ausschreibung` leads to a meet made from the folder's own files.
QByteArray BildeLenexMeldung(const Exportdaten& daten, const LenexDatei* ausschreibung) {
  return Schreiber(daten, ausschreibung).Bilde();
}

// Null when the folder has no copy of the invitation or the copy holds no parsed file. Otherwise
// the address of the file inside the model's copy, which the caller does not own.
const LenexDatei* LenexAusschreibung(const Wettkampfmodell& modell) {
  const auto& kopie = modell.LenexKopie();
  return kopie && kopie->Datei ? &*kopie->Datei : nullptr;
}

void SchreibeLenexMeldung(const Exportdaten& daten, Dokumentablage& ablage) {
  // Without the Lenex bit nothing is built, so missing facts such as the pool length raise no
  // error from here.
  if (!(daten.Listen & Listen::Lenex)) return;
  Schreiber schreiber(daten, LenexAusschreibung(daten.Wettkampf()));
  const QByteArray lef = schreiber.Bilde();
  QString inneres = daten.Lenexdatei;
  // The XML inside the package carries the package's name with the other ending: Meldung.lxf holds
  // Meldung.lef. Only an ending at the very end of the name is replaced.
  inneres.replace(QRegularExpression(QStringLiteral("\\.lxf$")), QStringLiteral(".lef"));
  QByteArray lxf = PackeLxf(inneres, lef);
  // Has to come before Lege, because an exception here keeps the rejected file out of the store.
  // The bytes are moved in the next step and are not used afterwards.
  PruefeGeschrieben(QDir(daten.Exportordner).filePath(daten.Lenexdatei), lxf, schreiber.Gezaehlt());
  ablage.Lege(daten.Lenexdatei, std::move(lxf));
}
