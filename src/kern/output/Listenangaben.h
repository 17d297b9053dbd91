#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

#include "kern/data/Saetze.h"
#include "kern/dsv/Wettkampfdefinition.h"

// Which of the federation's lists a run makes, as bits.
namespace Listen {
inline constexpr int Dsv5 = 1;   // the entry file this package's organisers read
inline constexpr int Dsv7 = 2;   // the club entry list of format 7
inline constexpr int Dsv8 = 4;   // the club entry list of format 8
inline constexpr int Lenex = 8;  // the club's entries as a Lenex 3 file (.lxf)
// Those that need facts the organiser's files lack (pool length, timing, start times).
inline constexpr int MitAngaben = Dsv7 | Dsv8 | Lenex;
}  // namespace Listen

// The formats (5, 7, 8) of the Listen bits `listen`, in the order a run makes them; Lenex is none of them.
QList<int> Listenformate(int listen);

// Our own file beside the competition's files: what the organiser's files do not
// hold and the user told once, and the lists chosen. The organiser's files are
// never written for it.
inline constexpr char ListenangabenDatei[] = "QEL-Meldeliste.ini";

struct Listenangaben {
  QString Bahnlaenge;                // 16 20 25 33 50 FW X; empty: not known
  QString Zeitmessung;               // HANDZEIT AUTOMATISCH HALBAUTOMATISCH; empty: not known
  QMap<int, QString> Anfangszeiten;  // section number -> "HH:MM"
  bool Lastschrift = false;          // the club agreed that the organiser collects the fees by direct debit
  bool LastschriftGesagt = false;    // the club answered that question (default no)
  // A team class whose name tells no bounds -> "JG;2008;2010" or "AK;100+;100+", as the user told.
  QMap<QString, QString> Klassen;
  int Gewaehlt = 0;  // Listen bits the user chose; 0: none chosen

  // The file's path in `ordner`, in whatever spelling it has there.
  static QString Datei(const QString& ordner);
  // Empty values where the file or a value is missing or not one the format takes.
  static Listenangaben Lies(const QString& ordner);
  static Listenangaben LiesDatei(const QString& pfad);
  // Replaces the file at once; raises DateiFehler.
  void Schreibe(const QString& ordner) const;
};

inline const char* const Bahnlaengen[] = {"16", "20", "25", "33", "50", "FW", "X"};
inline const char* const Zeitmessungen[] = {"HANDZEIT", "AUTOMATISCH", "HALBAUTOMATISCH"};
bool IstBahnlaenge(const QString& wert);
bool IstZeitmessung(const QString& wert);
bool IstUhrzeit(const QString& wert);  // "HH:MM"

// One section of the competition: its number and the date of its events.
struct Listenabschnitt {
  int Nummer = 0;
  QString Datum;  // "dd.mm.yyyy"
};
// The sections of the events (record 0 excluded), in the order they first occur.
QList<Listenabschnitt> AbschnitteAus(const QList<TWettkampf>& wettkaempfe);

// `angaben` with what is not known guessed, for the user to confirm: a 25 m pool,
// automatic timing, the sections of one day at 09:00, 14:00 and 18:00.
Listenangaben MitVorschlaegen(Listenangaben angaben, const QList<Listenabschnitt>& abschnitte);

// The facts still missing for a list of the sections `abschnitte`.
struct Fehlangaben {
  bool Bahnlaenge = false, Zeitmessung = false;
  QList<int> Abschnitte;  // sections without a start time
  bool Keine() const { return !Bahnlaenge && !Zeitmessung && Abschnitte.isEmpty(); }
};

// What a club entry list is made of beyond the organiser's files: the kept meet
// definition where the folder was made from one, otherwise the stored facts.
struct Listengrundlage {
  std::optional<Wettkampfdefinition> Definition;  // readable and without error
  // The definition's facts where it gives them in the form the list takes, the stored ones else.
  Listenangaben Angaben;

  // Of the stored facts `angaben` and the kept definition `definition` (the model's).
  static Listengrundlage Aus(const Listenangaben& angaben, std::optional<Wettkampfdefinition> definition);
  // The sections a list names: the definition's, else those of the events `wettkaempfe` (WkTitel.Dat).
  QList<Listenabschnitt> Abschnitte(const QList<TWettkampf>& wettkaempfe) const;
  Fehlangaben Fehlend(const QList<Listenabschnitt>& abschnitte) const;
  // Whether the club is asked to agree to direct debit (format 8): where the kept
  // definition offers it, and in a folder without one, whose organiser may.
  bool BietetLastschrift() const { return !Definition || Definition->Lastschrift; }
  // Whether a run of the lists `listen` (Listen bits) must ask it first: a kept definition
  // offers it and the club has not answered. Without one it is asked with the other facts.
  bool LastschriftOffen(int listen) const {
    return (listen & Listen::Dsv8) && Definition && Definition->Lastschrift && !Angaben.LastschriftGesagt;
  }
  // Whether the definition gives the pool length, the timing, a section's start time itself.
  bool GibtBahnlaenge() const;
  bool GibtZeitmessung() const;
  bool GibtAnfangszeit(int abschnitt) const;
};
