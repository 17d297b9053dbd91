#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

#include "kern/dsv/DsvListe.h"

// A meet definition ("Wettkampfdefinitionsliste") of format 7 or 8, checked and
// typed: what the import turns into a competition folder, and what the check before
// sending reads from the kept copy. Numbers that do not parse are 0, texts trimmed.
struct Wettkampfdefinition {
  struct Abschnitt {
    int Nummer = 0;
    QDate Datum;
    QString Anfangszeit;  // "HH:MM"
    bool Relativ = false;
    int Zeile = 0;
  };
  struct Wettkampf {
    int Nummer = 0;
    QChar Art;  // V Z F E (N, A)
    int Abschnitt = 0;
    int Starter = 1;  // swimmers per team; 1 individual
    int Meter = 0;
    QChar Technik;        // F R B S L X
    QString Ausuebung;    // GL BE AR ST WE GB X KB KR
    QChar Geschlecht;     // M W X D
    QString Bestenliste;  // SW EW PA MS KG XX
    int QualiNummer = 0;  // 0: none
    QChar QualiArt;
    bool QualiFehlt = false;  // the qualifying event it names is not in the file
    int Zeile = 0;
    bool IstStaffel() const { return Starter > 1; }
    // A club enters heats and timed finals only; finals, semi-finals and swim-offs
    // are filled by the meet from earlier rounds.
    bool IstMeldeRunde() const { return Art == QLatin1Char('V') || Art == QLatin1Char('E'); }
    // A swim-off (N, or A as some programs write it) is arranged at the meet: no club list names it.
    bool IstStechen() const { return Art == QLatin1Char('N') || Art == QLatin1Char('A'); }
  };
  // A class range of WERTUNG or PFLICHTZEIT: years of birth (JG) or ages (AK).
  struct Klasse {
    bool Altersklasse = false;  // AK
    QString Von, Bis;           // as written; Bis empty = Von
    // The years of birth the range holds in the meet's year `jahr`, each bound none
    // where open: JG gives them directly (0 and 9999 open), AK the years of the ages
    // reached that year, an age class covering five years (0 open). None at all where
    // the range tells no years: a letter class, a relay's sum of ages ("100+"), text
    // that is no number.
    struct Jahre {
      std::optional<int> Von, Bis;
      bool operator==(const Jahre&) const = default;
    };
    std::optional<Jahre> Jahrgaenge(int jahr) const;
  };
  struct Wertung {
    int Wettkampf = 0;
    QChar Art;
    quint32 Id = 0;
    Klasse Bereich;
    QChar Geschlecht;  // empty: the event's
    QString Name;
    int Zeile = 0;
  };
  struct Pflichtzeit {
    int Wettkampf = 0;
    QChar Art;
    Klasse Bereich;
    QString Zeit;  // "HH:MM:SS,hh"
    QChar Geschlecht;
    int Zeile = 0;
  };
  struct Meldegeld {
    QString Typ;  // as the federation spells it: "Einzelmeldegeld" …
    qint64 Cent = 0;
    int Wettkampf = 0;  // Wkmeldegeld only
    int Zeile = 0;
  };
  struct Adresse {
    QString Name, Strasse, PLZ, Ort, Land, Telefon, Fax, eMail;
  };

  int Format = 0;
  QString Bezeichnung, Ort, Bahnlaenge, Zeitmessung;
  int ZeileVeranstaltung = 0;
  QString Ausrichter, Veranstalter;
  Adresse Meldeadresse;
  int ZeileMeldeadresse = 0;
  QDate MeldeschlussDatum;
  QString MeldeschlussUhrzeit;
  bool Lastschrift = false;
  QList<Abschnitt> Abschnitte;
  QList<Wettkampf> Wettkaempfe;  // in file order
  QList<Wertung> Wertungen;
  QList<Pflichtzeit> Pflichtzeiten;
  QList<Meldegeld> Meldegelder;

  // Checks `liste` against the federation's table of the meet definition and the
  // references between its elements; every departure becomes a finding of `liste`.
  // The result is only meaningful while `liste` has no error.
  static Wettkampfdefinition Aus(DsvListe& liste);

  // The event with this number and round, or nullptr.
  const Wettkampf* Suche(int nummer, QChar art) const;
  const Abschnitt* SucheAbschnitt(int nummer) const;
};
