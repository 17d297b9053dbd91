#pragma once
#include <QChar>
#include <QString>
#include <QStringList>

// The sex as the records hold it in one byte: M, W, X (mixed, teams only) or D
// (diverse); an event of relays holds its letter in lower case; 0 is none. Its item
// in the entry dialog's selector (male, female, for teams mixed, and diverse where
// the folder has events for it), its word in each language and its letter in each
// of the federation's formats.
class Geschlechtsangabe {
 public:
  constexpr explicit Geschlechtsangabe(char byte = 0) : m_Byte(byte) {}
  // The byte of the selector's item `index`; none for no item or one beyond the mode's.
  static Geschlechtsangabe AusIndex(int index, bool einzelmodus);
  // A word of a members' list: M, W, F, männlich, weiblich, male, female, homme, femme
  // in any case; none for any other.
  static Geschlechtsangabe AusWort(const QString& wort);

  constexpr char Byte() const { return m_Byte; }
  // Whether the byte is an event's of relays (lower case).
  constexpr bool Staffelereignis() const { return m_Byte >= 'a' && m_Byte <= 'z'; }
  // The item of a swimmer's (M W D) or a team's (M W X D) selector; -1 where the mode has none.
  int Index(bool einzelmodus) const;
  // The item an event of this byte asks for in the mode: -1 for any sex, -2 for an
  // event the mode never offers (an individual event to teams, a relay event to swimmers).
  int GeforderterIndex(bool einzelmodus) const;

  // The selector's items in the language 'D', 'E' or 'F'; diverse last when `divers`.
  static QStringList Auswahl(bool einzelmodus, char sprache, bool divers = false);
  // male, female, diverse, or mixed for X and for any other byte (such an event is open to all).
  QString Wort(char sprache) const;
  // The letter of an event in the entry file (5) and the club entry lists (7, 8):
  // upper case; format 7 knows no D (diverse) events and has X for them. A person's
  // letter is Buchstabe(8) in both lists.
  QChar Buchstabe(int format) const;

 private:
  char m_Byte;
};
