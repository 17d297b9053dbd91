/*
 * Fills a folder with an invented competition whose content depends only on the given counts and
 * texts, so equal parameters give equal records. Events come first, because swimmers and teams
 * take their entries from lists of event positions sorted by sex and relay. Each record list
 * starts with a record 0 that is no real entry, which makes list position, record number and event
 * index agree. LegeOrdnerAn writes the lists together at the end; the remarks follow into the
 * folder it returns.
 */
#include "Testwettkampf.h"

#include "kern/common/Zeiten.h"
#include "kern/data/Bemerkungen.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Vereinsdateien.h"
#include "Ordnerbau.h"

namespace {

const QString Staffelklasse = QStringLiteral("Jugend A");

// Derives a time from `i` that stays in range: minutes 1 to 5, seconds 10 to 59, hundredths 00 to
// 99. For i = 7 the text is " 3:17,07"; the leading space fills the tens place of the minutes.
QString Zeit(int i) {
  return ZeitInSatz(QStringLiteral(" %1:%2,%3").arg(1 + i % 5).arg(10 + i % 50).arg(i % 100, 2, 10, QLatin1Char('0')),
                    false);
}

// Entries in the events `passende` (WkIndex values), cycling from position `start`.
template <class T>
T MitMeldungen(T satz, int anzahl, const QList<int>& passende, int start) {
  // The test for an empty list also keeps the modulo below from dividing by zero. Slots after the
  // last entry keep what the template put there.
  for (int k = 0; k < qMin(anzahl, 20) && !passende.isEmpty(); ++k) {
    satz.Meldungen[k].WkIndex = static_cast<qint16>(passende[(start + k) % passende.size()]);
    satz.Meldungen[k].Meldezeit = Zeit(start + k);
  }
  return satz;
}

}  // namespace

void ErstelleTestwettkampf(const QString& ordner, const Testwettkampf& t) {
  TVeranstaltung kopf;
  kopf.Bezeichnung = QStringLiteral("Internationales Pfingstschwimmen");
  kopf.Veranstaltungsort = t.Veranstaltungsort;
  kopf.MaxEinzelmeldungen = 20;

  // Record 0 is a placeholder, so event i stands at position i. `gelder` must grow in step, one
  // fee for each event.
  QList<TWettkampf> wettkaempfe{TWettkampf{}};
  QList<TMeldegeld> gelder{TMeldegeld{10.0}};
  static const char* const lagen[] = {"Freistil", "Brust", "Rücken", "Schmetterling", "Lagen"};
  for (int i = 1; i <= t.Wettkaempfe; ++i) {
    TWettkampf w;
    w.WkNr = QString::number(i);
    // For i = 1 this gives "100 m Brust", for i = 4 "50 m Lagen".
    w.BezeichnungD = QStringLiteral("%1 m %2").arg(50 * (1 + i % 4)).arg(QString::fromUtf8(lagen[i % 5]));
    w.BezeichnungE = w.BezeichnungF = w.BezeichnungD;
    // Spreads the events over up to four sections in ascending order: with 10 events, 1 to 3 fall
    // in section 1, 4 and 5 in 2, 6 to 8 in 3, 9 and 10 in 4.
    w.Abschnitt = static_cast<quint8>(1 + (i - 1) * 4 / qMax(1, t.Wettkaempfe));
    w.Datum = i == t.Wettkaempfe ? t.LetztesDatum : QStringLiteral("12.05.2007");
    // Odd events are for men, even ones for women; the swimmers below rely on this parity.
    w.Geschlecht = i % 2 ? 'M' : 'W';
    w.JahrgangVon = QStringLiteral("u.ä.");
    w.JahrgangBis = QStringLiteral("u.j.");
    wettkaempfe << w;
    gelder << TMeldegeld{2.5 + i % 3};
  }
  // The teams' own events after the swimmers', in the last section, so that every
  // entry fits its swimmer or team; titled as a meet definition's import titles
  // them, which the club entry list can describe too.
  const int staffelWettkaempfe = t.Staffeln > 0 ? qBound(1, t.MeldungenJeMeldung, 20) : 0;
  // There are as many relay events as a team has entries, so no team enters one twice. With 10
  // events and 2 entries each, these are events 11 and 12.
  for (int i = t.Wettkaempfe + 1; i <= t.Wettkaempfe + staffelWettkaempfe; ++i) {
    TWettkampf w;
    w.WkNr = QString::number(i);
    w.BezeichnungD = QStringLiteral("4x50 m %1").arg(QString::fromUtf8(lagen[i % 5]));
    w.BezeichnungE = w.BezeichnungF = w.BezeichnungD;
    w.Abschnitt = wettkaempfe.last().Abschnitt;
    w.Datum = t.LetztesDatum;
    // The lower-case letter marks a relay event and sends it to `staffel` in the sorting below.
    w.Geschlecht = 'm';
    w.JahrgangVon = QStringLiteral("u.ä.");
    w.JahrgangBis = QStringLiteral("u.j.");
    w.Altersklassen[0] = Staffelklasse;
    wettkaempfe << w;
    gelder << TMeldegeld{2.5 + i % 3};
  }
  QList<int> maenner, frauen, staffel;
  // Starts at 1 to skip the placeholder; the lists hold positions in `wettkaempfe`, which serve as
  // WkIndex.
  for (int i = 1; i < wettkaempfe.size(); ++i)
    (wettkaempfe[i].Geschlecht == 'M' ? maenner : wettkaempfe[i].Geschlecht == 'W' ? frauen : staffel) << i;

  TVerein veranstalter;
  veranstalter.Vereinsname = QStringLiteral("SG Veranstalter");
  veranstalter.Verband = QStringLiteral("#17");
  veranstalter.eMail = t.VeranstalterMail;
  TVerein verein;
  verein.Vereinsname = t.Vereinsname;
  verein.Verband = QStringLiteral("#17");
  verein.Ansprechpartner = QStringLiteral("Erika Muster");
  verein.Ort = QStringLiteral("Musterstadt");
  verein.eMail = QStringLiteral("verein@musterstadt.example");
  verein.VereinsID = QStringLiteral("4711");

  QList<TEinzelmeldung> schwimmer{VorlageEinzel(false)};
  for (int i = 1; i <= t.Schwimmer; ++i) {
    TEinzelmeldung m = VorlageEinzel(false);
    m.Satznummer = static_cast<qint16>(i);
    m.Familienname = QStringLiteral("Muster%1").arg(i);
    m.Vorname = QStringLiteral("Max");
    m.WkPass = QString::number(100000 + i);
    m.Jahrgang = QString::number(1990 + i % 15);
    // the sex of the event the swimmer starts on, then on through that sex's events
    const int erster = 1 + i % qMax(1, t.Wettkaempfe);
    // With 10 events, swimmer 2 starts on event 3: odd, so 'M', at position 1 of {1, 3, 5, 7, 9};
    // two entries give events 3 and 5. Without events the list is empty, indexOf yields -1 and
    // MitMeldungen enters nothing.
    m.Geschlecht = erster % 2 ? 'M' : 'W';
    const QList<int>& passende = m.Geschlecht == 'M' ? maenner : frauen;
    schwimmer << MitMeldungen(m, t.MeldungenJeMeldung, passende, int(passende.indexOf(erster)));
  }

  QList<TStaffelmeldung> staffeln{VorlageStaffel(false)};
  for (int i = 1; i <= t.Staffeln; ++i) {
    TStaffelmeldung m = VorlageStaffel(false);
    m.Satznummer = static_cast<qint16>(i);
    m.StaffelNummer = static_cast<quint8>(1 + i % 9);  // the entry file's one digit
    m.Altersklasse = Staffelklasse;
    staffeln << MitMeldungen(m, t.MeldungenJeMeldung, staffel, i - 1);
  }

  QList<TKampfrichter> kari{PlatzhalterKampfrichter()};
  for (int i = 1; i <= t.Kampfrichter; ++i) {
    TKampfrichter k;
    k.Name = QStringLiteral("Kampfrichter %1").arg(i);
    k.Gruppe = static_cast<quint8>(1 + i % 3);
    // Everyone serves in slot 1 and most in a second one: official 1 also in slot 2, while for
    // official 4 both indices are 1.
    k.Einsaetze[1] = k.Einsaetze[1 + i % 4] = true;
    kari << k;
  }

  // The organiser must be record 0 of the clubs and the entering club record 1.
  const Wettkampfordner w = LegeOrdnerAn(ordner, {.Kopf = {kopf},
                                                  .Wettkaempfe = wettkaempfe,
                                                  .Meldegelder = gelder,
                                                  .Vereine = {veranstalter, verein},
                                                  .Kari = kari,
                                                  .Schwimmer = schwimmer,
                                                  .Staffeln = staffeln});
  Bemerkungen::Schreibe(w.Pfade().Bemerk, t.Bemerkungen);
}
