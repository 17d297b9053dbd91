/*
 * Turns a JSON description of a competition into the files of a competition folder.
 * LeseBeschreibung loads the file and merges it over the one its "Grundlage" names;
 * ErstelleWettkampf takes the merged object, reads it section by section and only then writes. The
 * header is read before the events, since it decides the time format, and the events before
 * swimmers, teams and officials, which are checked against the Wettkampfliste. Errors are raised
 * as std::runtime_error with the place in the description.
 */
#include "Wettkampfbeschreibung.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

#include "Beschreibungseintrag.h"
#include "Ordnerbau.h"
#include "kern/common/Texthilfen.h"
#include "kern/common/Zeiten.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Jahrgangsbereich.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Organisatordateien.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Vereinsdateien.h"
#include "kern/data/Wettkampfdaten.h"
#include "kern/data/Wettkampfordner.h"

namespace {

[[noreturn]] void Wirf(const QString& text) { throw std::runtime_error(text.toStdString()); }

// These lists are what Beschreibungseintrag accepts: a key newly read below must be added here
// too, or descriptions using it are refused. "Grundlage" is not among them because
// LeseBeschreibung takes it out while merging.
const QStringList kOben = {"Veranstaltung", "Pauschale", "Wettkaempfe", "Ausrichter",
                           "Verein",        "Schwimmer", "Staffeln",    "Kampfrichter"};
const QStringList kVeranstaltung = {"Bezeichnung", "Veranstaltungsort", "MaxEinzelmeldungen", "ZeitMitStunden"};
const QStringList kWettkampf = {"WkNr",        "BezeichnungD",  "BezeichnungE", "BezeichnungF",
                                "Abschnitt",   "Datum",         "Geschlecht",   "JahrgangVon",
                                "JahrgangBis", "Altersklassen", "NichtMeldbar", "Meldegeld"};
const QStringList kVerein = {"Vereinsname", "Verband", "Ansprechpartner", "Strasse",  "PLZ", "Ort", "Land",
                             "Telefon",     "Fax",     "eMail",           "VereinsID"};
const QStringList kSchwimmer = {"Familienname", "Vorname", "WkPass", "Jahrgang", "Geschlecht", "Meldungen"};
const QStringList kStaffel = {"StaffelNummer", "Altersklasse", "Geschlecht", "Meldungen"};
const QStringList kMeldung = {"Wettkampf", "Zeit"};
const QStringList kKampfrichter = {"Name", "Gruppe", "Abschnitte"};

// What the entries and officials are checked against.
struct Wettkampfliste {
  QList<TWettkampf> Saetze{TWettkampf{}};  // record 0 is no event
  QList<int> Abschnittsliste;              // the sections in the order the officials dialog lists them
  QStringList Altersklassen;               // of all relay events
  bool MitStunden = false;

  // Returns the position in `Saetze`, which is also the WkIndex of an entry. 0 can mean "not
  // found" because record 0 is no event. Both numbers pass through EntferneLeerzeichen, so
  // differences it removes do not matter.
  int Index(const QString& nummer) const {
    for (int i = 1; i < Saetze.size(); ++i)
      if (EntferneLeerzeichen(Saetze[i].WkNr) == EntferneLeerzeichen(nummer)) return i;
    return 0;
  }
};

// Text with capacity 1 and `pflicht` set returns exactly one character, so contains() tests a
// single letter and at(0) exists.
char Buchstabe(const Beschreibungseintrag& e, const char* schluessel, const QString& erlaubt) {
  const QString t = e.Text(schluessel, 1, true);
  if (!erlaubt.contains(t)) e.Fehler(QStringLiteral("\"%1\" must be one of %2").arg(schluessel, erlaubt));
  return t.at(0).toLatin1();
}

// An empty `ohneGrenze` makes the year mandatory, as for swimmers: "2008" passes, "08" does not.
// Otherwise `ohneGrenze` is the wording of an open bound, accepted as input and used when the key
// is missing.
QString Jahrgang(const Beschreibungseintrag& e, const char* schluessel, const QString& ohneGrenze) {
  const QString t = e.Text(schluessel, 4, ohneGrenze.isEmpty());
  if (t.isEmpty() && !ohneGrenze.isEmpty()) return ohneGrenze;
  static const QRegularExpression vierZiffern(QStringLiteral("^[0-9]{4}$"));
  if (!vierZiffern.match(t).hasMatch() && t != ohneGrenze)
    e.Fehler(ohneGrenze.isEmpty()
                 ? QStringLiteral("\"%1\" must be a year of four digits").arg(schluessel)
                 : QStringLiteral("\"%1\" must be a year of four digits or \"%2\"").arg(schluessel, ohneGrenze));
  return t;
}

TVeranstaltung LeseKopf(const Beschreibungseintrag& e) {
  TVeranstaltung v;
  v.Bezeichnung = e.Text("Bezeichnung", 70, true);
  v.Veranstaltungsort = e.Text("Veranstaltungsort", TVeranstaltung::OrtKapazitaet, true);
  // The range 0 to 255 is that of the quint8, so the cast loses nothing; a missing key gives 0.
  v.MaxEinzelmeldungen = static_cast<quint8>(e.Ganzzahl("MaxEinzelmeldungen", 0, 255, false));
  v.ZeitMitStunden = e.Wahrheit("ZeitMitStunden");
  return v;
}

// Serves both the organiser and the entering club; only the name is required, and other missing
// keys become empty texts.
TVerein LeseVerein(const Beschreibungseintrag& e) {
  TVerein v;
  v.Vereinsname = e.Text("Vereinsname", 40, true);
  v.Verband = e.Text("Verband", 3, false);
  v.Ansprechpartner = e.Text("Ansprechpartner", 40, false);
  v.Strasse = e.Text("Strasse", 40, false);
  v.PLZ = e.Text("PLZ", 40, false);
  v.Ort = e.Text("Ort", 40, false);
  v.Land = e.Text("Land", 40, false);
  v.Telefon = e.Text("Telefon", 40, false);
  v.Fax = e.Text("Fax", 40, false);
  v.eMail = e.Text("eMail", 40, false);
  v.VereinsID = e.Text("VereinsID", 4, false);
  return v;
}

// `liste` holds just the events read so far, which is what the checks for repeated numbers and
// section order compare with. `e` is not const because it is renamed on the way.
TWettkampf LeseWettkampf(Beschreibungseintrag& e, const Wettkampfliste& liste) {
  TWettkampf w;
  w.WkNr = e.Text("WkNr", 4, true);
  // From here on messages say "event 12" instead of "event at place 3".
  e.Umbenennen(QStringLiteral("event %1").arg(EntferneLeerzeichen(w.WkNr)));
  if (liste.Index(w.WkNr) != 0) e.Fehler(QStringLiteral("the event number is used twice"));
  w.BezeichnungD = e.Text("BezeichnungD", 40, true);
  // A missing translation falls back to the German title, but a key that is present with null or a
  // blank text is an error, as Text is called with `pflicht`.
  w.BezeichnungE = e.Hat("BezeichnungE") ? e.Text("BezeichnungE", 40, true) : w.BezeichnungD;
  w.BezeichnungF = e.Hat("BezeichnungF") ? e.Text("BezeichnungF", 40, true) : w.BezeichnungD;
  w.Abschnitt = static_cast<quint8>(e.Ganzzahl("Abschnitt", 1, 255, true));
  // Equal sections may follow each other: 1, 1, 3 is accepted, while 1, 3, 2 stops at the third
  // event. LeseWettkaempfe needs this order to collect each section once.
  if (w.Abschnitt < liste.Saetze.last().Abschnitt)
    e.Fehler(QStringLiteral("section %1 follows section %2: events must come in ascending order of sections")
                 .arg(w.Abschnitt)
                 .arg(liste.Saetze.last().Abschnitt));
  w.Datum = e.Text("Datum", 10, true);
  // The calendar is checked as well as the form: "31.02.2026" has ten characters but is no valid
  // date.
  if (w.Datum.size() != 10 || !QDate::fromString(w.Datum, QStringLiteral("dd.MM.yyyy")).isValid())
    e.Fehler(QStringLiteral("\"Datum\" must be a date dd.mm.yyyy, not \"%1\"").arg(w.Datum));
  // Upper case stands for an individual event, lower case for a relay; later checks tell the two
  // apart by the case alone.
  w.Geschlecht = Buchstabe(e, "Geschlecht", QStringLiteral("MWXmwx"));
  const Jahrgangsbereich offen = Jahrgangsbereich::AusJahren(std::nullopt, std::nullopt);
  w.JahrgangVon = Jahrgang(e, "JahrgangVon", offen.VonText());
  w.JahrgangBis = Jahrgang(e, "JahrgangBis", offen.BisText());
  // These are strings, so the comparison goes by text; for years of four digits that is the order
  // of the numbers.
  const QString von = Jahrgangsbereich::Von(w).VonWert(), bis = Jahrgangsbereich::Von(w).BisWert();
  if (von > bis) e.Fehler(QStringLiteral("\"JahrgangVon\" %1 lies after \"JahrgangBis\" %2").arg(von, bis));
  // The limit of 20 also bounds the copy into the record below.
  const QStringList klassen = e.Texte("Altersklassen", 20, 30);
  if (!klassen.isEmpty() && QChar(w.Geschlecht).isUpper())
    e.Fehler(QStringLiteral("only relay events (\"Geschlecht\" m, w or x) have age classes"));
  std::copy(klassen.begin(), klassen.end(), w.Altersklassen.begin());
  w.NichtMeldbar = e.Wahrheit("NichtMeldbar");
  return w;
}

// Fills `gelder` alongside: the fee at position i belongs to the event at i + 1 of `Saetze`, since
// the fees have no record 0. A missing "Meldegeld" is entered as 0 to keep both in step.
Wettkampfliste LeseWettkaempfe(const QJsonArray& array, QList<double>& gelder, bool mitStunden) {
  Wettkampfliste liste;
  liste.MitStunden = mitStunden;
  for (qsizetype i = 0; i < array.size(); ++i) {
    Beschreibungseintrag e = EintragAus(array, i, QStringLiteral("event at place %1").arg(i + 1), kWettkampf);
    const TWettkampf w = LeseWettkampf(e, liste);
    gelder.append(e.Betrag("Meldegeld"));
    // As sections only ascend, comparing with the last one is enough to leave out repeats: 1, 1, 3
    // gives {1, 3}.
    if (liste.Abschnittsliste.isEmpty() || w.Abschnitt > liste.Abschnittsliste.last())
      liste.Abschnittsliste.append(w.Abschnitt);
    if (QChar(w.Geschlecht).isLower())
      for (const QString& k : w.Altersklassen)
        if (!k.isEmpty()) liste.Altersklassen.append(k);
    // Appended last, so that LeseWettkampf did not find the event's own number as a duplicate.
    liste.Saetze.append(w);
  }
  return liste;
}

// The entry plaetze of a swimmer (staffel false) or a relay team, in ascending event order.
TMeldungen LeseMeldungen(const Beschreibungseintrag& e, const Wettkampfliste& liste, bool staffel) {
  const QJsonArray array = e.Liste("Meldungen", false);
  // Must precede the loop, which writes to `plaetze` by position without a further check.
  if (array.size() > 20) e.Fehler(QStringLiteral("at most 20 entries fit"));
  TMeldungen plaetze;
  // Unused slots keep event 0, which is no event, and the zero time in the competition's format.
  plaetze.fill({0, NullSatzzeit(liste.MitStunden)});
  // A single first digit needs a leading space: " 1:23,45" matches, "1:23,45" does not. Seconds
  // end at 59, and so do the minutes in the form with hours.
  static const QRegularExpression kurz(QStringLiteral("^( [0-9]|[0-9]{2}):[0-5][0-9],[0-9]{2}$"));
  static const QRegularExpression lang(QStringLiteral("^( [0-9]|[0-9]{2}):[0-5][0-9]:[0-5][0-9],[0-9]{2}$"));
  for (qsizetype k = 0; k < array.size(); ++k) {
    // The name grows to, for example, "swimmer 3 (Meier, Anna), entry 2", so a message leads to
    // the exact place.
    const Beschreibungseintrag m = EintragAus(array, k, e.Name() + QStringLiteral(", entry %1").arg(k + 1), kMeldung);
    const QString nummer = m.Text("Wettkampf", 4, true);
    const int index = liste.Index(nummer);
    if (index == 0) m.Fehler(QStringLiteral("there is no event %1").arg(nummer));
    const TWettkampf& w = liste.Saetze[index];
    // For a swimmer `staffel` is false, so a lower-case event raises the error and is called a
    // relay event; for a team it is the other way round.
    if (QChar(w.Geschlecht).isLower() != staffel)
      m.Fehler(QStringLiteral("event %1 is %2 event").arg(nummer, staffel ? "an individual" : "a relay"));
    if (w.NichtMeldbar) m.Fehler(QStringLiteral("event %1 takes no entries").arg(nummer));
    QString zeit = m.Text("Zeit", 11, false);
    // A missing or empty time becomes the zero time, which then passes the same pattern check as a
    // given one.
    if (zeit.isEmpty()) zeit = NullZeittext(liste.MitStunden);
    if (!(liste.MitStunden ? lang : kurz).match(zeit).hasMatch())
      m.Fehler(QStringLiteral("\"Zeit\" must be a time like \"%1\", not \"%2\"")
                   .arg(liste.MitStunden ? QStringLiteral(" 1:02:03,45") : QStringLiteral(" 1:23,45"), zeit));
    plaetze[k] = {static_cast<qint16>(index), ZeitInSatz(zeit, liste.MitStunden)};
  }
  // Sorts only the filled slots; with the whole array the unused ones, whose index is 0, would
  // move to the front. Entries for the same event keep the order of the description.
  std::stable_sort(plaetze.begin(), plaetze.begin() + array.size(),
                   [](const TMeldung& a, const TMeldung& b) { return a.WkIndex < b.WkIndex; });
  return plaetze;
}

QList<TEinzelmeldung> LeseSchwimmer(const QJsonArray& array, const Wettkampfliste& liste) {
  QList<TEinzelmeldung> saetze{VorlageEinzel(liste.MitStunden)};
  for (qsizetype i = 0; i < array.size(); ++i) {
    Beschreibungseintrag e = EintragAus(array, i, QStringLiteral("swimmer %1").arg(i + 1), kSchwimmer);
    TEinzelmeldung s;
    // Taken before the append: the template is record 0, so the first swimmer gets number 1, equal
    // to the position in the list.
    s.Satznummer = static_cast<qint16>(saetze.size());
    s.Familienname = e.Text("Familienname", 25, true);
    s.Vorname = e.Text("Vorname", 25, true);
    e.Umbenennen(QStringLiteral("swimmer %1 (%2, %3)").arg(i + 1).arg(s.Familienname, s.Vorname));
    s.WkPass = e.Text("WkPass", 25, false);
    // The empty third argument makes the year mandatory and allows no open bound.
    s.Jahrgang = Jahrgang(e, "Jahrgang", {});
    s.Geschlecht = Buchstabe(e, "Geschlecht", QStringLiteral("MW"));
    s.Meldungen = LeseMeldungen(e, liste, false);
    saetze.append(s);
  }
  return saetze;
}

QList<TStaffelmeldung> LeseStaffeln(const QJsonArray& array, const Wettkampfliste& liste) {
  QList<TStaffelmeldung> saetze{VorlageStaffel(liste.MitStunden)};
  for (qsizetype i = 0; i < array.size(); ++i) {
    Beschreibungseintrag e = EintragAus(array, i, QStringLiteral("relay team %1").arg(i + 1), kStaffel);
    TStaffelmeldung s;
    // Counted as for swimmers, with the template as record 0.
    s.Satznummer = static_cast<qint16>(saetze.size());
    s.StaffelNummer = static_cast<quint8>(e.Ganzzahl("StaffelNummer", 1, 99, true));
    s.Altersklasse = e.Text("Altersklasse", 20, true);
    e.Umbenennen(QStringLiteral("relay team %1 (%2 %3)").arg(i + 1).arg(s.StaffelNummer).arg(s.Altersklasse));
    // The text must equal an age class of some relay event exactly, including upper and lower
    // case.
    if (!liste.Altersklassen.contains(s.Altersklasse))
      e.Fehler(QStringLiteral("no relay event has the age class \"%1\"").arg(s.Altersklasse));
    // Teams carry upper-case letters, unlike the relay events they enter.
    s.Geschlecht = Buchstabe(e, "Geschlecht", QStringLiteral("MWX"));
    s.Meldungen = LeseMeldungen(e, liste, true);
    saetze.append(s);
  }
  return saetze;
}

QList<TKampfrichter> LeseKampfrichter(const QJsonArray& array, const Wettkampfliste& liste) {
  QList<TKampfrichter> saetze{PlatzhalterKampfrichter()};
  for (qsizetype i = 0; i < array.size(); ++i) {
    Beschreibungseintrag e = EintragAus(array, i, QStringLiteral("official %1").arg(i + 1), kKampfrichter);
    TKampfrichter k;
    k.Name = e.Text("Name", 30, true);
    e.Umbenennen(QStringLiteral("official %1 (%2)").arg(i + 1).arg(k.Name));
    k.Gruppe = static_cast<quint8>(e.Ganzzahl("Gruppe", 1, 3, true));
    const QJsonArray abschnitte = e.Liste("Abschnitte", true);
    if (abschnitte.isEmpty()) e.Fehler(QStringLiteral("\"Abschnitte\" names no section"));
    for (const QJsonValue& a : abschnitte) {
      // Officials are stored by the position of the section, not its number: with sections {1, 3},
      // section 3 goes to slot 2. toInt(-1) yields -1 for anything but a whole number; that is not
      // in the list, so `platz` becomes 0 and is refused.
      const int platz = liste.Abschnittsliste.indexOf(a.toInt(-1)) + 1;
      if (platz < 1 || platz > 255 || !a.isDouble())
        e.Fehler(QStringLiteral("the competition has no section %1").arg(a.toVariant().toString()));
      k.Einsaetze[platz] = true;
    }
    saetze.append(k);
  }
  return saetze;
}

}  // namespace

void ErstelleWettkampf(const QJsonObject& beschreibung, const QString& ordner) {
  // The message names the remedy here; otherwise the key would be reported as merely unknown.
  if (beschreibung.contains(QStringLiteral("Grundlage")))
    Wirf(QStringLiteral("description: \"Grundlage\" names another file; read the description with LeseBeschreibung"));
  // Everything is read and checked first, so a bad description writes nothing.
  const Beschreibungseintrag oben(beschreibung, QStringLiteral("description"), kOben);
  const TVeranstaltung kopf = LeseKopf(oben.Objekt("Veranstaltung", QStringLiteral("Veranstaltung"), kVeranstaltung));
  Organisatordateien organisator;
  organisator.Kopf = kopf;
  organisator.Pauschale = oben.Betrag("Pauschale");
  const Wettkampfliste liste =
      LeseWettkaempfe(oben.Liste("Wettkaempfe", true), organisator.Meldegelder, kopf.ZeitMitStunden);
  // Drops the placeholder, so that events and fees start together at position 0.
  organisator.Wettkaempfe = liste.Saetze.mid(1);
  organisator.Ausrichter = LeseVerein(oben.Objekt("Ausrichter", QStringLiteral("Ausrichter"), kVerein));
  const bool mitVerein = oben.Hat("Verein");
  const TVerein verein = mitVerein ? LeseVerein(oben.Objekt("Verein", QStringLiteral("Verein"), kVerein)) : TVerein{};
  // A missing list and an empty one differ: the readers return at least record 0, so "Schwimmer":
  // [] still writes a file, while without the key these flags make sure that none is written.
  const bool mitSchwimmern = oben.Hat("Schwimmer"), mitStaffeln = oben.Hat("Staffeln"),
             mitKampfrichtern = oben.Hat("Kampfrichter");
  const auto schwimmer = LeseSchwimmer(oben.Liste("Schwimmer", false), liste);
  const auto staffeln = LeseStaffeln(oben.Liste("Staffeln", false), liste);
  const auto kampfrichter = LeseKampfrichter(oben.Liste("Kampfrichter", false), liste);

  if (!QDir().mkpath(ordner)) Wirf(QStringLiteral("the folder %1 cannot be created").arg(ordner));
  // the organiser's files as a meet definition's import writes them, the club's by the builder
  SchreibeOrganisatordateien(ordner, organisator);
  // Header, events and fees are left empty here, so the builder does not touch those files. The
  // clubs are written as a pair, organiser as record 0 and entering club as record 1.
  LegeOrdnerAn(ordner, {.Vereine = mitVerein ? QList<TVerein>{organisator.Ausrichter, verein} : QList<TVerein>{},
                        .Kari = mitKampfrichtern ? kampfrichter : QList<TKampfrichter>{},
                        .Schwimmer = mitSchwimmern ? schwimmer : QList<TEinzelmeldung>{},
                        .Staffeln = mitStaffeln ? staffeln : QList<TStaffelmeldung>{}});
}

namespace {

// Calls itself for the "Grundlage" and returns an object without that key. `unterwegs` holds the
// absolute paths of the files opened so far in this chain.
QJsonObject LeseBeschreibung(const QString& datei, QStringList& unterwegs) {
  const QString pfad = QFileInfo(datei).absoluteFilePath();
  // Stops a chain such as A, B, A, and also a file that names itself, which would otherwise
  // recurse without end.
  if (unterwegs.contains(pfad)) Wirf(QStringLiteral("%1: \"Grundlage\" leads back to this file").arg(datei));
  unterwegs.append(pfad);
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) Wirf(QStringLiteral("%1: %2").arg(datei, f.errorString()));
  const QByteArray inhalt = f.readAll();
  QJsonParseError fehler;
  const QJsonDocument doc = QJsonDocument::fromJson(inhalt, &fehler);
  if (fehler.error != QJsonParseError::NoError) {
    const int zeile = inhalt.left(fehler.offset).count('\n') + 1;
    Wirf(QStringLiteral("%1, line %2: %3").arg(datei).arg(zeile).arg(fehler.errorString()));
  }
  if (!doc.isObject()) Wirf(QStringLiteral("%1: the description must be a JSON object").arg(datei));
  QJsonObject obj = doc.object();
  const QJsonValue grundlage = obj.take(QStringLiteral("Grundlage"));
  // Only a missing key ends the chain; null is refused below as not being a file name.
  if (grundlage.isUndefined()) return obj;
  if (!grundlage.isString()) Wirf(QStringLiteral("%1: \"Grundlage\" must be a file name").arg(datei));
  // A relative name counts from the folder of the file that contains it, not from the working
  // directory.
  QJsonObject basis = LeseBeschreibung(QFileInfo(pfad).dir().filePath(grundlage.toString()), unterwegs);
  // Top-level keys are replaced whole: a "Schwimmer" list here takes the place of the base's list
  // and is not added to it. In a longer chain the file nearest to the start wins.
  for (auto it = obj.constBegin(); it != obj.constEnd(); ++it) basis.insert(it.key(), it.value());
  return basis;
}

}  // namespace

// Gives each read its own empty chain, so the same file can be read again later.
QJsonObject LeseBeschreibung(const QString& datei) {
  QStringList unterwegs;
  return LeseBeschreibung(datei, unterwegs);
}
