#pragma once
// The tests' competition folders, built from records: a small one for the start and
// the main screen, the worked example of the writers (Fixtur), one for the officials and one
// for the entry dialog.
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

#include "kern/common/Zeiten.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Saetze.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Vereinsdateien.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/output/Dokumentablage.h"
#include "kern/output/Exportdaten.h"
#include "kern/export/Erstellungslauf.h"
#include "kern/output/Wettkampfmodell.h"
#include "Ordnerbau.h"
#include "Testhilfen.h"

// A small competition folder: the organiser's four files, one event per date,
// and the club file with `vereine` records (1: only the organiser's address).
inline void LegeWettkampfAn(const QString& ordner, const QStringList& daten = {QStringLiteral("01.06.2024")},
                            int vereine = 1) {
  TVeranstaltung kopf;
  kopf.Bezeichnung = QStringLiteral("Pfingstschwimmfest");
  kopf.Veranstaltungsort = QStringLiteral("Stadtbad Süd");
  Ordnersaetze s{.Kopf = {kopf}, .Wettkaempfe = {TWettkampf{}}, .Meldegelder = {TMeldegeld{10.0}}};
  for (int i = 0; i < daten.size(); ++i) {
    TWettkampf w;
    w.WkNr = QString::number(i + 1);
    w.BezeichnungD = QStringLiteral("100 m Freistil");
    w.Datum = daten[i];
    w.JahrgangVon = QStringLiteral("u.ä.");
    w.JahrgangBis = QStringLiteral("u.j.");
    s.Wettkaempfe.append(w);
    s.Meldegelder.append(TMeldegeld{4.5});
  }
  for (int i = 0; i < vereine; ++i) {
    TVerein v;
    v.Vereinsname = i == 0 ? QStringLiteral("Ausrichter SV") : QStringLiteral("SC Delphin");
    v.eMail = QStringLiteral("meldung@example.org");
    s.Vereine.append(v);
  }
  LegeOrdnerAn(ordner, s);
}

inline TKampfrichter Kampfrichter(const QString& name, int gruppe, const QList<int>& einsaetze) {
  TKampfrichter k;
  k.Name = name;
  k.Gruppe = static_cast<quint8>(gruppe);
  for (int i : einsaetze) k.Einsaetze[i] = true;
  return k;
}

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

inline void SetzeBelegung(TMeldungen& m, Belegung belegung, bool mitStunden = false) {
  for (TMeldung& s : m) s = {0, NullSatzzeit(mitStunden)};
  int i = 0;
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

inline TStaffelmeldung Staffel(int nummer, const QString& altersklasse, Belegung belegung) {
  TStaffelmeldung s;
  s.StaffelNummer = static_cast<quint8>(nummer);
  s.Altersklasse = altersklasse;
  s.Geschlecht = 'M';
  SetzeBelegung(s.Meldungen, belegung);
  return s;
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
  QTemporaryDir ordner;
  TVeranstaltung kopf;
  QList<TWettkampf> wettkaempfe;  // record 0 included
  QList<double> gebuehren;        // record 0 the flat fee
  TVerein veranstalter = Verein(QStringLiteral("Ausrichter SC"), QStringLiteral("#05"), QStringLiteral("1234"));
  TVerein verein = Verein(QStringLiteral("SV Musterstadt"), QStringLiteral("#17"), QStringLiteral("4711"));
  QList<TKampfrichter> kampfrichter;
  QList<TEinzelmeldung> schwimmer;
  QList<TStaffelmeldung> staffeln;

  Fixtur() {
    kopf.Bezeichnung = QStringLiteral("Pokalschwimmen 2007");
    kopf.Veranstaltungsort = QStringLiteral("Musterstadt");
    wettkaempfe = {
        TWettkampf{},
        Wettkampf(QStringLiteral("3"), QStringLiteral("100 m Freistil"), 1, QStringLiteral("12.05.2007"), 'W'),
        Wettkampf(QStringLiteral("5"), QStringLiteral("4x100 m Freistil"), 1, QStringLiteral("12.05.2007"), 'm'),
        Wettkampf(QStringLiteral("12"), QStringLiteral("4x50 m Lagen"), 2, QStringLiteral("13.05.2007"), 'x')};
    gebuehren = {20.0, 5.0, 12.5, 10.0};
    kampfrichter = {PlatzhalterKampfrichter(), Kampfrichter(QStringLiteral("Muster, Erika"), 1, {1, 3})};
    schwimmer = {VorlageEinzel(false),
                 Schwimmer(QStringLiteral("Muster"), QStringLiteral("Max"), QStringLiteral("123456"),
                           QStringLiteral("1995"), 'M', {{1, " 1:12,45"}, {3, " 0:31,50"}})};
    staffeln = {VorlageStaffel(false), Staffel(1, QStringLiteral("Jugend A"), {{2, " 2:10,00"}})};
  }

  // Writes the files and returns the run's data, which names them.
  Exportdaten Schreibe() {
    QList<TMeldegeld> geld;
    for (double g : gebuehren) geld.append(TMeldegeld{g});
    const Wettkampfordner w = LegeOrdnerAn(ordner.path(), {.Kopf = {kopf},
                                                           .Wettkaempfe = wettkaempfe,
                                                           .Meldegelder = geld,
                                                           .Vereine = {veranstalter, verein},
                                                           .Kari = kampfrichter,
                                                           .Schwimmer = schwimmer,
                                                           .Staffeln = staffeln});
    QDir(ordner.path()).mkpath(QStringLiteral("Export"));
    return Daten(Wettkampfmodell::Lies(w.Ordner()));
  }

  // The same competition as a model in memory, of the folder `ordnerpfad` (else the
  // fixture's): no file is written, and none is read.
  Wettkampfmodell Modell(const QString& ordnerpfad = {}) const {
    QList<TMeldegeld> geld;
    for (double g : gebuehren) geld.append(TMeldegeld{g});
    Wettkampfmodell m;
    m.SetzeOrdner(ordnerpfad.isEmpty() ? ordner.path() : ordnerpfad);
    const Dateipfade& p = m.Pfade();
    m.Veranstaltungsdatei = Satzbestand<TVeranstaltung>::Aus(p.Veranstaltung, {kopf});
    m.Wettkampfdatei = Satzbestand<TWettkampf>::Aus(p.Wettkampf, wettkaempfe);
    m.Meldegelddatei = Satzbestand<TMeldegeld>::Aus(p.Meldegeld, geld);
    m.Vereinsdatei = Satzbestand<TVerein>::Aus(p.Verein, {veranstalter, verein});
    m.Kampfrichterdatei = Satzbestand<TKampfrichter>::Aus(p.Kari, kampfrichter);
    m.Einzeldatei = Satzbestand<TEinzelmeldung>::Aus(p.EMeldung, schwimmer);
    m.Staffeldatei = Satzbestand<TStaffelmeldung>::Aus(p.SMeldung, staffeln);
    return m;
  }

  // The run's data of `modell` under the worked example's names.
  Exportdaten Daten(const Wettkampfmodell& modell) const {
    Exportdaten d;
    d.Modell = std::make_shared<const Wettkampfmodell>(modell);
    d.Exportordner = ordner.path() + QStringLiteral("/Export");
    d.Exportname = QStringLiteral("070513-Musterstadt-Me-SVMusterstadt");
    d.Vereinsteil = QStringLiteral("SVMusterstadt");
    return d;
  }
};

// Documents kept in memory by name, for writers that work without any folder.
struct Speicherablage : Dokumentablage {
  QMap<QString, QByteArray> Dokumente;
  void Lege(const QString& name, QByteArray inhalt) override { Dokumente.insert(name, std::move(inhalt)); }
};

// The worked example as a model in memory whose folder does not exist: a writer that
// looked for a file there would find none.
inline Exportdaten OhneDateien(const Fixtur& f) {
  return f.Daten(f.Modell(f.ordner.path() + QStringLiteral("/nicht-da")));
}

// The files of `d`'s competition changed: the model read again, as the programs do.
inline void LiesNeu(Exportdaten& d) {
  d.Modell = std::make_shared<const Wettkampfmodell>(Wettkampfmodell::Lies(d.Wettkampf().Ordner()));
}

// A run as the programs make it: the competition in `ordner` read, then the run.
inline Laufergebnis LaufeIn(const QString& ordner, const Laufparameter& p) {
  Wettkampfmodell modell = Wettkampfmodell::Lies(ordner);
  return FuehreErstellungslaufAus(modell, p);
}

// A writer's documents as loose files in the Export folder of `d`.
template <class Schreiber>
void SchreibeLose(Schreiber schreiber, const Exportdaten& d) {
  Ordnerablage ablage(d.Exportordner);
  schreiber(d, ablage);
}

// A program folder with WkTitel.Dat (one event per given section number, the
// section's date "dd.05.2027") and Kari.Dat (the placeholder and the given officials).
struct Kampfrichterordner {
  QTemporaryDir ordner;
  Wettkampfordner wettkampf;  // opened on `ordner`

  explicit Kampfrichterordner(const QList<int>& abschnitte, const QList<TKampfrichter>& kampfrichter = {}) {
    QList<TWettkampf> wettkaempfe{TWettkampf{}};
    for (int a : abschnitte) {
      TWettkampf w;
      w.WkNr = QString::number(wettkaempfe.size());
      w.Abschnitt = static_cast<quint8>(a);
      w.Datum = QStringLiteral("%1.05.2027").arg(a, 2, 10, QLatin1Char('0'));
      wettkaempfe.append(w);
    }
    QList<TKampfrichter> kari{PlatzhalterKampfrichter()};
    kari.append(kampfrichter);
    wettkampf = LegeOrdnerAn(ordner.path(), {.Wettkaempfe = wettkaempfe, .Kari = kari});
  }

  QString Pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }

  QByteArray Kari() const { return LeseBytes(Pfad("Kari.Dat")); }
};

// The 288 bytes of a record, laid out by hand: length byte and name (ASCII),
// group at 31, section flags from 32.
inline QByteArray Satzbytes(const QByteArray& name, int gruppe, const QList<int>& einsaetze) {
  QByteArray b(288, '\0');
  b[0] = static_cast<char>(name.size());
  b.replace(1, name.size(), name);
  b[31] = static_cast<char>(gruppe);
  for (int i : einsaetze) b[32 + i] = 1;
  return b;
}

inline QByteArray PlatzhalterBytes() {
  QByteArray b(288, '\0');
  b[0] = 30;
  b.replace(1, 30, QByteArray(30, ' '));
  return b;
}

// A program folder for the entry dialog: Veranst.Tit, WkTitel.Dat (record 0 and
// the given events), MeldGeld.Dat to match, and both entry files holding the
// template and the given records as they are (Satznummer included), so that a
// test can lay out damaged files too.
struct Meldeordner {
  QTemporaryDir ordner;
  Wettkampfordner wettkampf;  // opened on `ordner`, its header the one written

  explicit Meldeordner(const QList<TWettkampf>& wettkaempfe, const QList<TEinzelmeldung>& schwimmer = {},
                       const QList<TStaffelmeldung>& staffeln = {}, int maxEinzelmeldungen = 0) {
    TVeranstaltung kopf;
    kopf.Bezeichnung = QStringLiteral("Pokalschwimmen");
    kopf.Veranstaltungsort = QStringLiteral("Bonn");
    kopf.MaxEinzelmeldungen = static_cast<quint8>(maxEinzelmeldungen);
    QList<TWettkampf> alle{TWettkampf{}};
    alle.append(wettkaempfe);
    QList<TEinzelmeldung> e{VorlageEinzel(false)};
    e.append(schwimmer);
    QList<TStaffelmeldung> s{VorlageStaffel(false)};
    s.append(staffeln);
    wettkampf = LegeOrdnerAn(ordner.path(), {.Kopf = {kopf},
                                             .Wettkaempfe = alle,
                                             .Meldegelder = QList<TMeldegeld>(alle.size(), TMeldegeld{5.5}),
                                             .Schwimmer = e,
                                             .Staffeln = s});
  }

  QString Pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }
};

// An event; `geschlecht` M W X individual, m w x relay.
inline TWettkampf Wettkampf(const char* nummer, char geschlecht, const char* von = "u.ä.", const char* bis = "u.j.",
                            const QStringList& altersklassen = {}) {
  TWettkampf w;
  w.WkNr = QString::fromUtf8(nummer);
  w.BezeichnungD = w.BezeichnungE = w.BezeichnungF = QStringLiteral("100 m Freistil");
  w.Abschnitt = 1;
  w.Datum = QStringLiteral("17.04.2027");
  w.Geschlecht = geschlecht;
  w.JahrgangVon = QString::fromUtf8(von);
  w.JahrgangBis = QString::fromUtf8(bis);
  for (int i = 0; i < altersklassen.size() && i < 20; ++i) w.Altersklassen[i] = altersklassen[i];
  return w;
}

// A live swimmer at `position` with entries for the given event positions.
inline TEinzelmeldung Schwimmer(int position, const char* familienname, const char* vorname, const char* jahrgang,
                                char geschlecht, const QList<int>& wkIndizes = {}) {
  TEinzelmeldung s = VorlageEinzel(false);
  s.Satznummer = static_cast<qint16>(position);
  s.Familienname = QString::fromUtf8(familienname);
  s.Vorname = QString::fromUtf8(vorname);
  s.Jahrgang = QString::fromUtf8(jahrgang);
  s.Geschlecht = geschlecht;
  for (int i = 0; i < wkIndizes.size(); ++i)
    s.Meldungen[i] = {static_cast<qint16>(wkIndizes[i]), QStringLiteral(" 1:05,30")};
  return s;
}

inline TStaffelmeldung Staffel(int position, int nummer, const QString& altersklasse, char geschlecht,
                               const QList<int>& wkIndizes = {}) {
  TStaffelmeldung s = VorlageStaffel(false);
  s.Satznummer = static_cast<qint16>(position);
  s.StaffelNummer = static_cast<quint8>(nummer);
  s.Altersklasse = altersklasse;
  s.Geschlecht = geschlecht;
  for (int i = 0; i < wkIndizes.size(); ++i)
    s.Meldungen[i] = {static_cast<qint16>(wkIndizes[i]), QStringLiteral(" 2:05,30")};
  return s;
}
