/*
 * Keeps both bounds as text: an open one is known by its marker and replaced by a fixed year only
 * for comparing.
 */
#include "data/Jahrgangsbereich.h"

#include "common/Sprache.h"

namespace {
const QString OffenUnten = QStringLiteral("u.ä.");
const QString OffenOben = QStringLiteral("u.j.");
}  // namespace

Jahrgangsbereich Jahrgangsbereich::AusJahren(std::optional<int> von, std::optional<int> bis) {
  return {von ? QString::number(*von) : OffenUnten, bis ? QString::number(*bis) : OffenOben};
}

bool Jahrgangsbereich::UntenOffen() const { return m_Von == OffenUnten; }
bool Jahrgangsbereich::ObenOffen() const { return m_Bis == OffenOben; }

QString Jahrgangsbereich::VonWert() const { return UntenOffen() ? QStringLiteral("1900") : m_Von; }
QString Jahrgangsbereich::BisWert() const { return ObenOffen() ? QStringLiteral("2100") : m_Bis; }

bool Jahrgangsbereich::Umfasst(const QString& jahrgang) const {
  // Text order equals number order here only because every value has four digits. With "u.ä." to
  // "1994", "1995" passes the lower test against "1900" and fails the upper one.
  return QString::compare(jahrgang, VonWert()) >= 0 && QString::compare(jahrgang, BisWert()) <= 0;
}

QString Jahrgangsbereich::Text(char s) const {
  // Both bounds open must be tested first, or the next line would print the marker "u.j." as a
  // year.
  if (UntenOffen() && ObenOffen()) return NachSprache(s, "alle Jahrgänge", "all years", "touts les annuels");
  if (UntenOffen()) return m_Bis + NachSprache(s, " und älter", " and older", " et plus vieux");
  if (ObenOffen()) return m_Von + NachSprache(s, " und jünger", " and younger", " et plus jeune");
  return m_Von + QStringLiteral(" - ") + m_Bis;
}
