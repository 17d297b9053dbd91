#pragma once
#include <QString>
#include <optional>

#include "kern/data/Saetze.h"

// A class's bounds as people write them, of years of birth or of masters' ages:
// one number ("2010": that one), two ("2009/2010", "2009 - 2010": from the lower to
// the higher), or one with "u. jünger"/"und jünger" or "u. älter"/"und älter".
struct Klassengrenzen {
  enum class Richtung { Genau, Bereich, UndJuenger, UndAelter };
  Richtung Art = Richtung::Genau;
  int Unten = 0, Oben = 0;  // equal unless a range
};
// The numbers of `stellen` digits in `text` read as bounds; none when there are none
// or more than two, or when "jünger"/"älter" stands beside two.
std::optional<Klassengrenzen> LeseKlassengrenzen(const QString& text, int stellen);

// The years of birth an event admits, as TWettkampf's JahrgangVon and JahrgangBis
// hold them: four digits each, or "u.ä." ("and older") below and "u.j." ("and
// younger") above for an open bound.
class Jahrgangsbereich {
 public:
  Jahrgangsbereich(QString von, QString bis) : m_Von(std::move(von)), m_Bis(std::move(bis)) {}
  static Jahrgangsbereich Von(const TWettkampf& w) { return {w.JahrgangVon, w.JahrgangBis}; }
  // From years; none stands for an open bound.
  static Jahrgangsbereich AusJahren(std::optional<int> von, std::optional<int> bis);
  // From what Text() writes, or a class's years as LeseKlassengrenzen reads them.
  static std::optional<Jahrgangsbereich> AusText(const QString& text);

  // The stored texts.
  const QString& VonText() const { return m_Von; }
  const QString& BisText() const { return m_Bis; }
  bool UntenOffen() const;
  bool ObenOffen() const;
  // The bounds as compared, as text: an open one is 1900 below and 2100 above.
  QString VonWert() const;
  QString BisWert() const;
  // Whether a year of birth as the records hold it (four digits) lies within.
  bool Umfasst(const QString& jahrgang) const;
  // "1990 - 1995", "1995 and older", "1990 and younger", "all years" in the language 'D', 'E' or 'F'.
  QString Text(char sprache) const;

 private:
  QString m_Von, m_Bis;
};
