#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

// What a club program takes of a Lenex 3 file (invitation, entries, results), in
// Lenex's own values: times in hundredths (-1 = no time), courses, sexes, strokes,
// rounds and statuses as the format's words, ids as numbers. No window, no mapping
// to the federation's lists yet. `Zeile` is the XML line where the element's start
// tag ends, for the findings of whoever builds on it.

struct LenexKontakt {
  QString Name, Strasse, Strasse2, Plz, Ort, Land, Telefon, Mobil, Fax, Email, Internet;
};

// FEE: in MEET or SESSION with its type (CLUB, ATHLETE, RELAY, TEAM, LATEENTRY.*),
// in an EVENT per entry (a type there is kept as written).
struct LenexGebuehr {
  QString Typ;
  qint64 Cent = 0;
  QString Waehrung;
  int Zeile = 0;
};

struct LenexSchwimmart {
  int Strecke = 0;        // metres (yards in a yard course)
  int Staffelanzahl = 1;  // swimmers; 1 for an individual event
  QString Lage;           // FREE, BACK, BREAST, FLY, MEDLEY, IMRELAY, UNKNOWN, …
  QString Technik;        // empty = the whole stroke; KICK, PULL, …
  QString Name;
};

// AGEGROUP: ages, -1 = no bound on that side.
struct LenexAltersgruppe {
  int Id = 0;
  int AlterMin = -1, AlterMax = -1;
  QString Geschlecht;  // empty, M, F, X, A
  QString Berechnung;  // relays: SINGLE (empty = SINGLE) or TOTAL
  QString Name;
  int Zeile = 0;
};

struct LenexWettkampf {
  int EventId = 0;
  int Nummer = 0;
  QString Geschlecht = QStringLiteral("A");  // A, M, F, X
  QString Runde = QStringLiteral("TIM");     // TIM, PRE, FIN, …
  int VorlaufId = 0;                         // preveventid; 0 = none (the round that takes entries)
  QString Typ;                               // empty or MASTERS
  LenexSchwimmart Art;
  bool HatGebuehr = false;
  LenexGebuehr Gebuehr;
  QList<LenexAltersgruppe> Altersgruppen;
  QList<int> Pflichtzeitlisten;  // TIMESTANDARDREF@timestandardlistid
  int Zeile = 0;
};

struct LenexAbschnitt {
  int Nummer = 0;
  QDate Datum;
  QTime Beginn, Einlass, Kampfrichtersitzung;  // daytime, warmupfrom, officialmeeting
  QString Name;
  QString Bahn;  // the session's own course; empty = the meet's
  QList<LenexGebuehr> Gebuehren;
  QList<LenexWettkampf> Wettkaempfe;
  int Zeile = 0;
};

struct LenexStaffelposition {
  int Nummer = 0;  // leg 1, 2, …; -1 = reserve
  int AthletId = 0;
  QString Status;
  int Zeile = 0;
};

struct LenexMeldung {
  int EventId = 0;
  qint64 Hundertstel = -1;  // entrytime; -1 = NT
  QString Bahn;             // entrycourse
  int AltersgruppeId = 0;   // 0 = none named
  QString Status;           // empty, EXH, RJC, SICK, WDR, DNS
  QList<LenexStaffelposition> Positionen;
  int Zeile = 0;
};

struct LenexErgebnis {
  int ResultId = 0;
  int EventId = 0;
  qint64 Hundertstel = -1;  // swimtime; -1 = NT or 00:00:00.00
  QString Status;           // empty = valid; EXH, DSQ, DNS, DNF, SICK, WDR
  QList<LenexStaffelposition> Positionen;
  int Zeile = 0;

  // A swim that counts as a time: valid or exhibition, and a time above zero.
  bool IstZeit() const { return Hundertstel > 0 && (Status.isEmpty() || Status == QLatin1String("EXH")); }
};

struct LenexAthlet {
  int Id = 0;
  QString Nachname, Vorname, Namenszusatz;  // nameprefix: "van den"
  QString Geschlecht;                       // M or F
  QDate Geburtsdatum;                       // invalid when missing
  QString Lizenz;                           // license, else license_dsv
  QString Nation;
  QList<LenexMeldung> Meldungen;
  QList<LenexErgebnis> Ergebnisse;
  int Zeile = 0;
};

struct LenexStaffel {
  int Nummer = 0;
  QString Geschlecht;  // M, F, X
  int AlterMin = -1, AlterMax = -1, AltersummeMin = -1, AltersummeMax = -1;
  QString Name;
  QList<LenexMeldung> Meldungen;
  QList<LenexErgebnis> Ergebnisse;
  int Zeile = 0;
};

struct LenexKampfrichter {
  int Id = 0;
  QString Nachname, Vorname, Geschlecht, Stufe, Lizenz, Nation;
  int Zeile = 0;
};

struct LenexVerein {
  QString Name, Code, Nation, Region, Typ;
  LenexKontakt Kontakt;
  QList<LenexAthlet> Athleten;
  QList<LenexStaffel> Staffeln;
  QList<LenexKampfrichter> Kampfrichter;
  int Zeile = 0;
};

struct LenexVeranstaltung {
  QString Name, Ort, Nation;
  QString Bahn;         // course; empty when every session names its own
  QString Zeitmessung;  // timing
  QDate Meldeschluss;
  QTime Meldeschlusszeit;
  QDate AbmeldungBis;                                   // withdrawuntil
  int MaxMeldungenAthlet = 0, MaxMeldungenStaffel = 0;  // 0 = no limit given
  QString Altersdatumtyp;                               // AGEDATE@type: YEAR, DATE, …
  QDate Altersdatum;
  QString Veranstalter, Ausrichter;  // organizer, hostclub
  QDate NachweisVon, NachweisBis;    // QUALIFY from, until
  LenexKontakt Kontakt;
  QList<LenexGebuehr> Gebuehren;
  QList<LenexAbschnitt> Abschnitte;
  QList<LenexVerein> Vereine;
  int Zeile = 0;

  // The course of `abschnitt`: its own, else the meet's.
  QString BahnVon(const LenexAbschnitt& abschnitt) const { return abschnitt.Bahn.isEmpty() ? Bahn : abschnitt.Bahn; }
  // The event with `eventid` and its session, or nullptrs.
  const LenexWettkampf* Wettkampf(int eventid, const LenexAbschnitt** abschnitt = nullptr) const;
};

struct LenexPflichtzeit {
  LenexSchwimmart Art;
  qint64 Hundertstel = -1;
};

struct LenexPflichtzeitliste {
  int Id = 0;
  QString Name, Bahn, Geschlecht;
  QString Typ = QStringLiteral("MAXIMUM");
  bool HatAltersgruppe = false;
  LenexAltersgruppe Altersgruppe;  // missing = open
  QList<LenexPflichtzeit> Zeiten;
  int Zeile = 0;
};

struct LenexHersteller {
  QString Name, Registrierung, Version;
  LenexKontakt Kontakt;
};
