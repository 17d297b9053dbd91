/*
 * Builds the club's entry list as named elements with values ended by ";", and announces the list
 * files of an export to the document store. SchreibeMeldelisten goes through the wanted formats,
 * leaves format 5 to SchreibeDsvDatei and has the others made by a Schreiber, whose bytes are read
 * back and checked. The Schreiber prefers the meet definition for the meet, its sections and
 * events, and falls back to the competition's records. Swimmers come before teams, because the
 * relay legs refer to ids given out with the swimmers.
 */
#include "kern/export/DsvMeldeliste.h"

#include <QDir>
#include <QHash>
#include <algorithm>

#include "kern/common/Einstellungen.h"
#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Schwimmzeit.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Verbandscode.h"
#include "kern/common/Version.h"
#include "kern/club/Vereinsangaben.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Staffelpersonen.h"
#include "kern/data/Wettkampftitel.h"
#include "kern/dsv/Vereinsmeldeliste.h"
#include "kern/export/DsvDatei.h"
#include "kern/export/Meldungsnamen.h"
#include "kern/officials/Abschnittsliste.h"
#include "kern/output/Dokumentablage.h"
#include "kern/output/Exportname.h"
#include "kern/output/Nachschlagen.h"
#include "kern/output/Staffelklassen.h"

namespace {

using Op = DateiFehler::Operation;
using Grund = DateiFehler::Grundtext;

// A value as the list may hold it: no ";" (it would end the value), no line break,
// no "(*" or "*)" (a reader takes them for a comment), a field left unfilled empty.
QString Wert(const QString& roh) {
  // Trimmed first, so that a placeholder with blanks around it is still recognised as an unfilled
  // field.
  QString t = EntferneLeerzeichen(roh);
  if (t == QLatin1String(Vereinsangaben::Platzhalter)) return {};
  t.replace(QLatin1Char(';'), QLatin1Char(','));
  for (QChar& c : t)
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
  // Taking out a star can form a new pair, so one pass is not enough: "(**" becomes "(*" and then
  // "(". Each pass removes at least one star, which ends the loop.
  while (t.contains(QStringLiteral("(*")) || t.contains(QStringLiteral("*)")))
    t.replace(QStringLiteral("(*"), QStringLiteral("(")).replace(QStringLiteral("*)"), QStringLiteral(")"));
  // Trimmed again, since a line break at either end has become a blank by now.
  return t.trimmed();
}

// Plain digits 0 to 9 only, which QChar::isDigit would not ensure as it accepts digits of other
// scripts. Empty text, a sign or an inner blank make it no number.
bool IstZahl(const QString& t) {
  return !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// An entry time of the records as HH:MM:SS,hh; no time is 00:00:00,00.
QString Zeit(const QString& satzzeit, bool mitStunden) {
  return Schwimmzeit::AusSatz(satzzeit, mitStunden).value_or(Schwimmzeit()).Dsv();
}

// Makes one list. Bilde appends to the numbers, ids and bytes held in the members, so it may run
// once per object. The export data and the basis are held by reference and must outlive it.
class Schreiber {
 public:
  Schreiber(const Exportdaten& daten, const Listengrundlage& grundlage, int format)
      : m_Daten(daten),
        m_Grundlage(grundlage),
        m_Definition(grundlage.Definition ? &*grundlage.Definition : nullptr),
        m_Format(format) {}

  QByteArray Bilde() {
    const Wettkampfmodell& w = m_Daten.Wettkampf();
    m_Kopf = w.Kopf();
    m_Wettkaempfe = w.Wettkaempfe();
    // every start names its event: each number made once
    for (const TWettkampf& wk : m_Wettkaempfe) m_Nummern << Wert(wk.WkNr);
    // Needs the events loaded above and stands before the first element, so that a list lacking
    // facts fails before anything is built.
    PruefeAngaben();
    Element(u"FORMAT", {QStringLiteral("Vereinsmeldeliste"), QString::number(m_Format)});
    const TVerein verein = w.Verein();
    Element(u"ERZEUGER",
            {QStringLiteral("QEL-Transfer"), QLatin1String(QelVersionstext), Wert(Einstellungen::ErzeugerKontakt())});
    const Listenangaben& a = m_Grundlage.Angaben;
    // With a definition its own title and place are used, as they may differ from those in the
    // competition's header; course and timing come from the user's facts either way.
    const QString bezeichnung = m_Definition ? m_Definition->Bezeichnung : m_Kopf.Bezeichnung;
    const QString ort = m_Definition ? m_Definition->Ort : m_Kopf.Veranstaltungsort;
    Element(u"VERANSTALTUNG", {Wert(bezeichnung), Wert(ort), a.Bahnlaenge, a.Zeitmessung});
    SchreibeAbschnitte();
    SchreibeWettkaempfe();
    SchreibeVerein(verein);
    SchreibeKampfrichter();
    // Has to run before SchreibeStaffeln: it fills m_Schwimmerids, without which no relay leg
    // would be written.
    SchreibeSchwimmer();
    SchreibeStaffeln();
    m_Liste += "DATEIENDE\r\n";
    return m_Liste;
  }

 private:
  // Every value gets its ";", an empty one too, so positions never shift: name STARTPN with 7, 12
  // and 00:01:05,00 gives "STARTPN:7;12;00:01:05,00;". Nothing is escaped here; free text must
  // have gone through Wert.
  void Element(QStringView name, const QStringList& werte) {
    // resize(0) keeps the buffer for the next line, where clear() would give it up.
    m_Zeile.resize(0);
    m_Zeile.append(name).append(QLatin1Char(':'));
    for (const QString& w : werte) m_Zeile.append(w).append(QLatin1Char(';'));
    // The list is UTF-8, unlike the format 5 file.
    m_Liste += m_Zeile.toUtf8();
    m_Liste += "\r\n";
  }

  void PruefeAngaben() const {
    const Fehlangaben f = m_Grundlage.Fehlend(m_Grundlage.Abschnitte(m_Wettkaempfe));
    if (f.Keine()) return;
    // Gathers all that is missing into one message, so the user need not export again to learn of
    // the next gap.
    QStringList was;
    if (f.Bahnlaenge) was << QStringLiteral("Bahnlänge");
    if (f.Zeitmessung) was << QStringLiteral("Zeitmessung");
    for (int n : f.Abschnitte) was << QStringLiteral("Abschnitt %1").arg(n);
    throw DateiFehler(m_Daten.Wettkampf().Angabendatei(), Op::Lesen,
                      Grund::Aus("Für die Meldeliste im DSV-Format fehlen Angaben: %1.",
                                 "The entry list in the federation's format lacks facts: %1.",
                                 "Il manque des indications à la liste d'inscriptions au format DSV : %1.",
                                 was.join(QStringLiteral(", "))));
  }

  void SchreibeAbschnitte() {
    // The definition's sections are written whether or not the club has entries in them, and only
    // they can be marked J; those taken from the records get N. The start times come from the
    // user's facts in both cases, found by section number.
    if (m_Definition) {
      for (const Wettkampfdefinition::Abschnitt& s : m_Definition->Abschnitte)
        Element(u"ABSCHNITT", {QString::number(s.Nummer), s.Datum.toString(QStringLiteral("dd.MM.yyyy")),
                               m_Grundlage.Angaben.Anfangszeiten.value(s.Nummer),
                               s.Relativ ? QStringLiteral("J") : QStringLiteral("N")});
      return;
    }
    for (const Listenabschnitt& s : AbschnitteAus(m_Wettkaempfe))
      Element(u"ABSCHNITT", {QString::number(s.Nummer), Wert(s.Datum),
                             m_Grundlage.Angaben.Anfangszeiten.value(s.Nummer), QStringLiteral("N")});
  }

  // Format 7 knows no kicks KB and KR.
  QString Ausuebung(const QString& form) const {
    // Both kicks are written as BE below format 8, while every other form passes unchanged.
    if (m_Format < 8 && (form == QLatin1String("KB") || form == QLatin1String("KR"))) return QStringLiteral("BE");
    return form;
  }
  QString Geschlecht(char byte) const { return Geschlechtsangabe(byte).Buchstabe(m_Format); }

  void SchreibeWettkaempfe() {
    if (m_Definition) {
      // Swim-offs are arranged at the meet and no club list names them; a qualifying
      // event is named only where the list has it.
      for (const Wettkampfdefinition::Wettkampf& w : m_Definition->Wettkaempfe) {
        if (w.IstStechen()) continue;
        // The qualifying event's number and kind are written together or not at all: if the pair
        // is not found, or is a swim-off, both fields stay empty instead of pointing to an event
        // the list lacks.
        const auto* quali = w.QualiNummer > 0 ? m_Definition->Suche(w.QualiNummer, w.QualiArt) : nullptr;
        const bool mitQuali = quali && !quali->IstStechen();
        Element(
            u"WETTKAMPF",
            {QString::number(w.Nummer), QString(w.Art), QString::number(w.Abschnitt), QString::number(w.Starter),
             QString::number(w.Meter), QString(w.Technik), Ausuebung(w.Ausuebung), Geschlecht(w.Geschlecht.toLatin1()),
             mitQuali ? QString::number(w.QualiNummer) : QString(), mitQuali ? QString(w.QualiArt) : QString()});
      }
      return;
    }
    // Without a definition the records supply the events. The distance, stroke and team size are
    // read from the German title, and the kind is E throughout.
    for (qsizetype i = 1; i < m_Wettkaempfe.size(); ++i) {
      const TWettkampf& w = m_Wettkaempfe[i];
      if (w.NichtMeldbar) continue;
      const Strecke s = StreckeAusTitel(w.BezeichnungD);
      // The sex field says relay while the title gives one starter, so the two contradict each
      // other. "4x50 m" would give four and pass.
      if (Geschlechtsangabe(w.Geschlecht).Staffelereignis() && s.Starter == 1) MannschaftsgroesseFehlt(w);
      Element(u"WETTKAMPF", {Wert(w.WkNr), QStringLiteral("E"), QString::number(w.Abschnitt),
                             QString::number(s.Starter), QString::number(s.Meter), QString(s.Technik),
                             Ausuebung(s.Ausuebung), Geschlecht(w.Geschlecht), QString(), QString()});
    }
  }

  // A relay event whose title names no team size would go out as an individual one.
  [[noreturn]] void MannschaftsgroesseFehlt(const TWettkampf& w) const {
    throw DateiFehler(
        m_Daten.Wettkampf().Wettkampfdatei.Pfad(), Op::Lesen,
        Grund::Aus("Der Titel „%1“ von Wettkampf %2 nennt nicht, wie viele eine Staffel schwimmen (z. B. „4x50 m“).",
                   "The title \"%1\" of event %2 does not say how many swim in a relay (e.g. \"4x50 m\").",
                   "Le titre « %1 » de l'épreuve %2 ne dit pas combien nagent dans un relais (p. ex. « 4x50 m »).",
                   EntferneLeerzeichen(w.BezeichnungD), EntferneLeerzeichen(w.WkNr)));
  }

  void SchreibeVerein(const TVerein& v) {
    const QString id = Wert(v.VereinsID);
    const Verbandscode verband(v.Verband);
    // The contact's country is the club's nation code too: the list takes three letters, not a word.
    const QString nation = Wert(verband.Nation());
    // The club id must be a number here, so one with letters or left empty goes out as 0.
    QStringList werte{Wert(v.Vereinsname), IstZahl(id) ? id : QStringLiteral("0"), QString::number(verband.Lsv()),
                      nation};
    // The direct debit mark belongs to format 8; format 7 ends the element after the nation.
    if (m_Format >= 8) werte << (m_Grundlage.Angaben.Lastschrift ? QStringLiteral("J") : QStringLiteral("N"));
    Element(u"VEREIN", werte);
    Element(u"ANSPRECHPARTNER", {Wert(v.Ansprechpartner), Wert(v.Strasse), Wert(v.PLZ), Wert(v.Ort), nation,
                                 Wert(v.Telefon), Wert(v.Fax), Wert(v.eMail)});
  }

  void SchreibeKampfrichter() {
    const QList<TKampfrichter>& kampfrichter = m_Daten.Wettkampf().Kampfrichter();
    // Record 0 is no official, so a list of one element holds nobody.
    if (kampfrichter.size() <= 1) return;
    // Einsaetze counts places in this list, not section numbers, so the list must be built from
    // the same events as when the marks were set.
    const QList<Abschnitt> abschnitte = AbschnitteDerWettkaempfe(m_Wettkaempfe);
    static const char* const gruppen[] = {"WKR", "WKR", "AUS", "SCH"};  // the groups 1..3 of Kari.Dat
    QStringList einsaetze;
    for (qsizetype k = 1; k < kampfrichter.size(); ++k) {
      const TKampfrichter& kr = kampfrichter[k];
      // The official's record index `k` serves as the number that ties KARIABSCHNITT below to this
      // element. A group above 3 uses element 0, so 5 is written as WKR.
      QStringList werte{QString::number(k), Wert(kr.Name), QLatin1String(gruppen[kr.Gruppe <= 3 ? kr.Gruppe : 0])};
      if (m_Format >= 8) werte << QString();
      Element(u"KARIMELDUNG", werte);
    }
    // A second pass, so that every official is written before the first assignment. With sections
    // 1 and 3, a mark at Einsaetze[2] picks abschnitte[1] and writes section 3.
    for (qsizetype k = 1; k < kampfrichter.size(); ++k)
      for (qsizetype i = 1; i <= abschnitte.size() && i <= TKampfrichter::MaxAbschnitte; ++i)
        if (kampfrichter[k].Einsaetze[i])
          Element(u"KARIABSCHNITT", {QString::number(k), QString::number(abschnitte[i - 1].Nummer), QString()});
  }

  // The number an entry names its event by; a slot beyond the events is the entry file's fault.
  QString Wettkampfnummer(const TMeldung& slot, const QString& meldepfad, qint64 satz) const {
    // Throws for an index beyond the events, naming file and record. Past this line at() is within
    // range, since m_Nummern has one number per event in the same order.
    PruefeWettkampfIndex(slot.WkIndex, m_Wettkaempfe.size(), meldepfad, satz);
    return m_Nummern.at(slot.WkIndex);
  }

  void SchreibeSchwimmer() {
    const QString& pfad = m_Daten.Wettkampf().Einzeldatei.Pfad();
    const QList<TEinzelmeldung>& schwimmer = m_Daten.Wettkampf().Schwimmer();
    for (qsizetype i = 1; i < schwimmer.size(); ++i) {
      const TEinzelmeldung& s = schwimmer[i];
      if (IstVorlagekopie(s)) continue;
      // Counted up after template copies are skipped, so the ids run without gaps from 1, and the
      // teams go on from the last swimmer's.
      const QString id = QString::number(++m_Id);
      // Stored under the key that SchreibeBeine later forms from a relay leg's swimmer, as the
      // legs know names and year but no id.
      m_Schwimmerids.insert(Beinschwimmer::Von(s).Schluessel(), id);
      // A registration number that is not all digits is replaced by 0, as with the club's id.
      const QString pass = Wert(s.WkPass);
      Element(u"PNMELDUNG", {Wert(SchwimmerVollname(s)), IstZahl(pass) ? pass : QStringLiteral("0"), id,
                             Geschlechtsangabe(s.Geschlecht).Buchstabe(8), Wert(s.Jahrgang), QString(), QString(),
                             QString(), QString(), QString()});
      // The person is listed even without entries; empty slots, index 0, just add no STARTPN.
      for (const TMeldung& slot : s.Meldungen)
        if (slot.WkIndex > 0)
          Element(u"STARTPN", {id, Wettkampfnummer(slot, pfad, i), Zeit(slot.Meldezeit, m_Kopf.ZeitMitStunden)});
    }
  }

  void SchreibeStaffeln() {
    const QString& pfad = m_Daten.Wettkampf().Staffeldatei.Pfad();
    const QList<TStaffelmeldung>& staffeln = m_Daten.Wettkampf().Staffeln();
    for (qsizetype i = 1; i < staffeln.size(); ++i) {
      const TStaffelmeldung& st = staffeln[i];
      if (IstVorlagekopie(st)) continue;
      const QString id = QString::number(++m_Id);
      // The slots are read before the team's element is written, because finding its age class
      // needs the event numbers while its STARTST elements must follow it.
      QList<int> nummern;
      QStringList starts;
      for (const TMeldung& slot : st.Meldungen)
        if (slot.WkIndex > 0) {
          const QString nummer = Wettkampfnummer(slot, pfad, i);
          nummern << nummer.toInt();
          // Numbers and times alternate in one flat list, so two entries make four items: numbers
          // at 0 and 2, times at 1 and 3. The loops below step by two for that reason.
          starts << nummer << Zeit(slot.Meldezeit, m_Kopf.ZeitMitStunden);
        }
      const Staffelklasse k =
          KlasseDerStaffel(st.Altersklasse, m_Grundlage.Definition, nummern, m_Grundlage.Angaben.Klassen);
      // When the class found has no name, the age class stored with the team is written instead.
      Element(u"STMELDUNG", {QString::number(st.StaffelNummer), id, k.Typ, k.Von, k.Bis,
                             Wert(k.Name.isEmpty() ? st.Altersklasse : k.Name)});
      for (qsizetype s = 0; s + 1 < starts.size(); s += 2) Element(u"STARTST", {id, starts[s], starts[s + 1]});
      QStringList gemeldet;
      for (qsizetype s = 0; s < starts.size(); s += 2) gemeldet << starts[s];
      SchreibeBeine(st, id, gemeldet);
    }
  }

  // Each leg of the team in the events it is entered in, as far as its swimmer is in the list.
  void SchreibeBeine(const TStaffelmeldung& st, const QString& id, const QStringList& nummern) {
    // The legs are filtered to this team once and then searched for each event.
    const QList<Staffelperson> eigene = Staffelpersonen::Von(m_Daten.Wettkampf().Beine(), Mannschaft::Von(st));
    QStringList geschrieben;
    for (const QString& nummer : nummern) {
      // A team with two slots for the same event gets its legs written once, not twice.
      if (geschrieben.contains(nummer)) continue;
      geschrieben << nummer;
      for (const Staffelperson& b : eigene) {
        // Empty for a leg whose swimmer got no id in SchreibeSchwimmer; that leg is left out, as
        // the element could not point to a person in the list.
        const QString schwimmer = m_Schwimmerids.value(b.Schwimmer.Schluessel());
        if (b.WkNr == nummer && !schwimmer.isEmpty())
          Element(u"STAFFELPERSON", {id, nummer, schwimmer, QString::number(b.Position)});
      }
    }
  }

  const Exportdaten& m_Daten;
  const Listengrundlage& m_Grundlage;
  // Points into m_Grundlage and is not owned. Null means there is no definition, and the sections
  // and events are then taken from the records.
  const Wettkampfdefinition* m_Definition;
  int m_Format;
  TVeranstaltung m_Kopf;
  QList<TWettkampf> m_Wettkaempfe;
  QStringList m_Nummern;  // the events' numbers as the list writes them, by index
  QString m_Zeile;        // the element line being made, its room kept
  int m_Id = 0;           // the meet ids of swimmers and teams, one sequence so that none is given twice
  QHash<QString, QString> m_Schwimmerids;  // a swimmer's names and year -> the meet id
  QByteArray m_Liste;
};

// What meet software would say first about our list; nothing when it reads it cleanly.
void PruefeGeschrieben(const QString& pfad, const QByteArray& bytes) {
  // Reads the finished bytes back as an importer would, instead of trusting the writer. The first
  // finding that is an error stops the export; lesser findings are passed over. `pfad` serves only
  // to name the file in the message.
  DsvListe liste = DsvListe::AusBytes(bytes);
  PruefeVereinsmeldeliste(liste);
  PruefeStreng(liste);
  for (const DsvBefund& b : liste.Befunde())
    if (b.IstFehler())
      throw DateiFehler(pfad, Op::Schreiben,
                        Grund{QStringLiteral("Die Liste besteht die Prüfung ihres Formats nicht: ") + b.Text('D'),
                              QStringLiteral("The list fails the check of its format: ") + b.Text('E'),
                              QStringLiteral("La liste ne passe pas le contrôle de son format : ") + b.Text('F')});
}

}  // namespace

// A new Schreiber for every call, since its ids and bytes must start empty.
QByteArray BildeDsvMeldeliste(const Exportdaten& daten, const Listengrundlage& grundlage, int format) {
  return Schreiber(daten, grundlage, format).Bilde();
}

void SchreibeMeldelisten(const Exportdaten& daten, Dokumentablage& ablage) {
  const QList<int> formate = Listenformate(daten.Listen);
  // Listendateien is read by the same index as the formats, so position `i` must mean the same
  // list in both, format 5 included.
  for (qsizetype i = 0; i < formate.size(); ++i) {
    const int format = formate[i];
    if (format == 5) {
      // The content is handed over as a function that refers to `daten`, which must therefore live
      // until `ablage` has called it. The inner Einzelablage catches the one document
      // SchreibeDsvDatei writes, and Nimm gives its content back as the result.
      ablage.Kuendige(DsvName(daten.Exportname), [&daten] {
        Einzelablage datei;
        SchreibeDsvDatei(daten, datei);
        return datei.Nimm();
      });
      continue;
    }
    const QString& name = daten.Listendateien.at(i);
    // `format` is captured by value because it ends with this pass of the loop, and the path is
    // copied into the check. That second function gets the list made by the first and refuses it
    // by throwing.
    ablage.Kuendige(
        name, [&daten, format] { return BildeDsvMeldeliste(daten, daten.Grundlage, format); },
        [pfad = QDir(daten.Exportordner).filePath(name)](const QByteArray& liste) { PruefeGeschrieben(pfad, liste); });
  }
}
