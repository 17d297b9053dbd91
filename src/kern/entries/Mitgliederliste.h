#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "kern/entries/Schwimmerbestand.h"

// The club's member list as a spreadsheet saves it as CSV: separator ";", "," or
// tab, UTF-8 (with or without BOM) or Windows-1252, a header row in German,
// English or French or columns the user chooses. A file that is UTF-8 stays UTF-8:
// a row in it that is not is refused by itself.
namespace Mitgliederliste {

enum class Feld { Familienname, Vorname, Jahrgang, Geschlecht, Namenzusatz };
constexpr int FeldAnzahl = 5;

// Column of each field, 0-based; -1 for none (only the suffix may be missing).
struct Spalten {
  int Index[FeldAnzahl] = {-1, -1, -1, -1, -1};
  int& operator[](Feld f) { return Index[int(f)]; }
  int operator[](Feld f) const { return Index[int(f)]; }
  bool Vollstaendig() const;
};

enum class Grund {
  ZuWenigSpalten,
  FamiliennameFehlt,
  VornameFehlt,
  JahrgangUngueltig,
  GeschlechtUnbekannt,
  FamiliennameZuLang,
  VornameZuLang,
  Raute,
  NichtDarstellbar,
  Steuerzeichen,
  Semikolon,
  Randabstand,
  KeinUtf8  // a row of a UTF-8 file that is not UTF-8
};

struct Zeile {
  int Nummer = 0;  // line number in the file, from 1
  Schwimmerangaben Schwimmer;
};
struct Abgelehnt {
  int Nummer = 0;
  Grund Ursache = Grund::ZuWenigSpalten;
  QString Text;  // the reason in plain words, in the language asked for
};

struct Tabelle {
  QChar Trenner;
  bool Utf8 = true;
  QList<QStringList> Zeilen;  // the rows as read
  QList<int> Nummern;         // the line each row starts on
  QList<bool> Fremd;          // the row holds a line not in the file's encoding
};

struct Ergebnis {
  QList<Zeile> Gute;
  QList<Abgelehnt> Abgelehnte;
};

// The rows of the file's bytes: encoding and separator detected, quotes honoured.
Tabelle Zerlege(const QByteArray& bytes);
// The columns a header row names; fields not found stay -1.
Spalten ErkenneKopfzeile(const QStringList& zeile);
// The rows from index `erste` on, each a swimmer or refused with its reason. `jahr`
// is this year, the latest year of birth allowed. Blank rows are passed over.
Ergebnis Werte(const Tabelle& t, const Spalten& s, qsizetype erste, int jahr, char sprache);
QString Grundtext(Grund g, char sprache);

// The file at `pfad` read by its header row. A file that cannot be read, or whose
// first row names no family name, first name, year and sex, raises DateiFehler.
Ergebnis LeseDatei(const QString& pfad, int jahr, char sprache);

}  // namespace Mitgliederliste
