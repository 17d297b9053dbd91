/*
 * Builds a small competition in memory and writes it out as the program's data files. The helper
 * functions fill single records; Fixtur puts them together in its constructor, and Schreibe()
 * turns them into files. A test can change the members in between, and the files then carry the
 * change. The lists keep a leading record 0, so entries refer to events by position in the list
 * and not by event number. Schreibe() also changes the program's global folder and header record,
 * so two fixtures should not be used side by side.
 */
#pragma once
// A small competition folder built from records, for the writer tests.
#include <QDir>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

#include "data/Programmzustand.h"
#include "common/Zeiten.h"
#include "data/Meldedateien.h"
#include "data/Satzdatei.h"
#include "output/Exportdaten.h"

// Gives all three languages the same title and leaves the years open, so a writer's output does
// not depend on them.
inline TWettkampf Wettkampf(const QString& nr, const QString& titel, int abschnitt, const QString& datum,
                            char geschlecht, bool nichtMeldbar = false) {
  TWettkampf w;
  w.WkNr = nr;
  w.BezeichnungD = w.BezeichnungE = w.BezeichnungF = titel;
  w.Abschnitt = static_cast<quint8>(abschnitt);
  w.Datum = datum;
  w.Geschlecht = geschlecht;
  w.NichtMeldbar = nichtMeldbar;
  w.JahrgangVon = QStringLiteral("u.ä.");
  w.JahrgangBis = QStringLiteral("u.j.");
  return w;
}

using Belegung = std::initializer_list<std::pair<int, const char*>>;

// Clears every slot, then fills from the front, so a record that had entries before keeps none of
// them. There may be no more pairs than slots, as the index is not checked. mitStunden affects
// only the zero time of empty slots; the given times are stored as written and have to be in the
// matching format.
inline void SetzeBelegung(TMeldungen& m, Belegung belegung, bool mitStunden = false) {
  for (TMeldung& s : m) s = {0, NullSatzzeit(mitStunden)};
  int i = 0;
  // The first value of a pair is the event's position in the list: {3, ...} means the event
  // numbered 12 in this fixture.
  for (const auto& [index, zeit] : belegung) m[i++] = {static_cast<qint16>(index), QString::fromUtf8(zeit)};
}

inline TEinzelmeldung Schwimmer(const QString& familienname, const QString& vorname, const QString& pass,
                                const QString& jahrgang, char geschlecht, Belegung belegung) {
  TEinzelmeldung s;
  s.Familienname = familienname;
  s.Vorname = vorname;
  s.WkPass = pass;
  s.Jahrgang = jahrgang;
  s.Geschlecht = geschlecht;
  SetzeBelegung(s.Meldungen, belegung);
  return s;
}

// The sex is fixed to 'M'; a test that needs another one sets it afterwards.
inline TStaffelmeldung Staffel(int nummer, const QString& altersklasse, Belegung belegung) {
  TStaffelmeldung s;
  s.StaffelNummer = static_cast<quint8>(nummer);
  s.Altersklasse = altersklasse;
  s.Geschlecht = 'M';
  SetzeBelegung(s.Meldungen, belegung);
  return s;
}

// The section numbers index Einsaetze directly, so {1, 3} sets elements 1 and 3.
inline TKampfrichter Kampfrichter(const QString& name, int gruppe, std::initializer_list<int> abschnitte) {
  TKampfrichter k;
  k.Name = name;
  k.Gruppe = static_cast<quint8>(gruppe);
  for (int a : abschnitte) k.Einsaetze[a] = true;
  return k;
}

inline TVerein Verein(const QString& name, const QString& verband, const QString& id) {
  TVerein v;
  v.Vereinsname = name;
  v.Verband = verband;
  v.VereinsID = id;
  v.Ansprechpartner = QStringLiteral("Erika Muster");
  v.Strasse = QStringLiteral("Hauptstraße 1");
  v.PLZ = QStringLiteral("12345");
  v.Ort = QStringLiteral("Musterstadt");
  v.Land = QStringLiteral("Deutschland");
  v.Telefon = QStringLiteral("0123 4567");
  v.Fax = QStringLiteral("0123 4568");
  v.eMail = QStringLiteral("info@sv-musterstadt.de");
  return v;
}

// The worked example's competition: events 3 and 5 in section 1, event 12 in
// section 2; the club SV Musterstadt (4711, "#17") with one official, one
// swimmer and one team.
struct Fixtur {
  // The folder is deleted together with the fixture, so the fixture has to outlive any use of the
  // paths Schreibe() returns.
  QTemporaryDir ordner;
  TVeranstaltung kopf;
  QList<TWettkampf> wettkaempfe;  // record 0 included
  // Runs parallel to wettkaempfe: element i is the fee of event i. A test that adds an event has
  // to add a fee as well.
  QList<double> gebuehren;        // record 0 the flat fee
  TVerein veranstalter = Verein(QStringLiteral("Ausrichter SC"), QStringLiteral("#05"), QStringLiteral("1234"));
  TVerein verein = Verein(QStringLiteral("SV Musterstadt"), QStringLiteral("#17"), QStringLiteral("4711"));
  QList<TKampfrichter> kampfrichter;
  QList<TEinzelmeldung> schwimmer;
  QList<TStaffelmeldung> staffeln;

  Fixtur() {
    kopf.Bezeichnung = QStringLiteral("Pokalschwimmen 2007");
    kopf.Veranstaltungsort = QStringLiteral("Musterstadt");
    // Position 1 is event 3, position 2 event 5 and position 3 event 12. Positions and numbers
    // differ, so a writer that mixes them up is noticed.
    wettkaempfe = {TWettkampf{},
                   Wettkampf(QStringLiteral("3"), QStringLiteral("100 m Freistil"), 1, QStringLiteral("12.05.2007"), 'W'),
                   Wettkampf(QStringLiteral("5"), QStringLiteral("4x100 m Freistil"), 1, QStringLiteral("12.05.2007"), 'm'),
                   Wettkampf(QStringLiteral("12"), QStringLiteral("4x50 m Lagen"), 2, QStringLiteral("13.05.2007"), 'x')};
    gebuehren = {20.0, 5.0, 12.5, 10.0};
    // Record 0 of the officials is a name of 30 blanks in group 0; the real official follows at
    // position 1.
    kampfrichter = {Kampfrichter(QString(30, QLatin1Char(' ')), 0, {}),
                    Kampfrichter(QStringLiteral("Muster, Erika"), 1, {1, 3})};
    // By position the swimmer is entered in events 3 and 12, and the team below in event 5.
    schwimmer = {VorlageEinzel(false),
                 Schwimmer(QStringLiteral("Muster"), QStringLiteral("Max"), QStringLiteral("123456"),
                           QStringLiteral("1995"), 'M', {{1, " 1:12,45"}, {3, " 0:31,50"}})};
    staffeln = {VorlageStaffel(false), Staffel(1, QStringLiteral("Jugend A"), {{2, " 2:10,00"}})};
  }

  // Writes the files, points the program at the folder and returns the run's data.
  Exportdaten Schreibe() {
    // Has to come first, because the paths used below are the program's own and must already lead
    // into the temporary folder.
    Programm::SetzeProgrammordner(ordner.path());
    const Dateipfade& p = Programm::Pfade;
    ErsetzeDatei(p.Veranstaltung, p.Veranstaltung + ".tmp", QList<TVeranstaltung>{kopf});
    ErsetzeDatei(p.Wettkampf, p.Wettkampf + ".tmp", wettkaempfe);
    QList<TMeldegeld> geld;
    for (double g : gebuehren) geld.append(TMeldegeld{g});
    ErsetzeDatei(p.Meldegeld, p.Meldegeld + ".tmp", geld);
    // The organiser is record 0 of the club file and the entering club record 1.
    ErsetzeDatei(p.Verein, p.Verein + ".tmp", QList<TVerein>{veranstalter, verein});
    ErsetzeDatei(p.Kari, p.Kari + ".tmp", kampfrichter);
    ErsetzeDatei(p.EMeldung, p.EMeldung + ".tmp", schwimmer);
    ErsetzeDatei(p.SMeldung, p.SMeldung + ".tmp", staffeln);
    // The header is kept in memory as well as in the file, so both have to be set to the same
    // record.
    Programm::Kopfsatz = kopf;
    // mkpath also succeeds when the folder exists, so Schreibe() can be called again after a
    // change.
    QDir(ordner.path()).mkpath(QStringLiteral("Export"));
    Exportdaten d;
    d.Exportordner = ordner.path() + QStringLiteral("/Export");
    d.Exportname = QStringLiteral("070513-Musterstadt-Me-SVMusterstadt");
    d.Vereinsteil = QStringLiteral("SVMusterstadt");
    return d;
  }
};
