#pragma once
#include <QChar>
#include <QString>
#include <QStringList>

// The sex as the records hold it in one byte: M, W or X (mixed, teams only); an
// event of relays holds its letter in lower case; 0 is none. Its item in the entry
// dialog's selector (male, female and, for teams, mixed), its word in each language
// and its letter in each of the federation's formats.
class Geschlechtsangabe {
 public:
  constexpr explicit Geschlechtsangabe(char byte = 0) : m_Byte(byte) {}
  // The byte of the selector's item `index`; none for no item or one beyond the mode's.
  static Geschlechtsangabe AusIndex(int index, bool einzelmodus);
  // A word of a members' list: M, W, F, männlich, weiblich, male, female, homme, femme
  // in any case; none for any other.
  static Geschlechtsangabe AusWort(const QString& wort);

  constexpr char Byte() const { return m_Byte; }
  // The item of a swimmer's (M W) or a team's (M W X) selector; -1 where the mode has none.
  int Index(bool einzelmodus) const;
  // The item an event of this byte asks for in the mode: -1 for any sex, -2 for an
  // event the mode never offers (an individual event to teams, a relay event to swimmers).
  int GeforderterIndex(bool einzelmodus) const;

  // The selector's items in the language 'D', 'E' or 'F'.
  static QStringList Auswahl(bool einzelmodus, char sprache);
  // male, female, or mixed for X and for any other byte (such an event is open to both).
  QString Wort(char sprache) const;
  // The letter of the entry file (5) and the club entry lists (7, 8): upper case;
  // format 7 knows no D (diverse) and has X for it.
  QChar Buchstabe(int format) const;

 private:
  char m_Byte;
};
