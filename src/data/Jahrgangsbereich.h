#pragma once
#include <QString>
#include <optional>

#include "data/Saetze.h"

// The years of birth an event admits, as TWettkampf's JahrgangVon and JahrgangBis
// hold them: four digits each, or "u.ä." ("and older") below and "u.j." ("and
// younger") above for an open bound.
class Jahrgangsbereich {
 public:
  Jahrgangsbereich(QString von, QString bis) : m_Von(std::move(von)), m_Bis(std::move(bis)) {}
  static Jahrgangsbereich Von(const TWettkampf& w) { return {w.JahrgangVon, w.JahrgangBis}; }
  // From years; none stands for an open bound.
  static Jahrgangsbereich AusJahren(std::optional<int> von, std::optional<int> bis);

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
