/*
 * Converts class bounds between free text, the two stored texts and comparable years.
 * LeseKlassengrenzen takes numbers and direction words out of a text, AusText maps them onto the
 * stored texts, and Text words them in a chosen language. An open bound is stored as a marker,
 * which VonWert and BisWert replace by a year before Umfasst compares.
 */
#include "kern/data/Jahrgangsbereich.h"

#include <QRegularExpression>

#include "kern/common/Sprache.h"

namespace {
const QString OffenUnten = QStringLiteral("u.ä.");
const QString OffenOben = QStringLiteral("u.j.");
}  // namespace

Jahrgangsbereich Jahrgangsbereich::AusJahren(std::optional<int> von, std::optional<int> bis) {
  return {von ? QString::number(*von) : OffenUnten, bis ? QString::number(*bis) : OffenOben};
}

std::optional<Klassengrenzen> LeseKlassengrenzen(const QString& text, int stellen) {
  // Digits on either side are ruled out, so with `stellen` 4 the text "12010" yields no number,
  // not 1201 or 2010.
  const QRegularExpression zahl(QStringLiteral("(?<![0-9])([0-9]{%1})(?![0-9])").arg(stellen));
  QList<int> zahlen;
  for (auto it = zahl.globalMatch(text); it.hasNext();) zahlen.append(it.next().captured(1).toInt());
  static const QRegularExpression juenger(QStringLiteral("\\b(u\\.|und)\\s*jünger\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression aelter(QStringLiteral("\\b(u\\.|und)\\s*älter\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
  const bool j = juenger.match(text).hasMatch(), a = aelter.match(text).hasMatch();
  if (zahlen.isEmpty() || zahlen.size() > 2 || (j && a) || ((j || a) && zahlen.size() == 2)) return std::nullopt;
  Klassengrenzen g;
  // A single number is both first and last and so fills both bounds; "2010/2009" becomes 2009 to
  // 2010.
  g.Unten = std::min(zahlen.first(), zahlen.last());
  g.Oben = std::max(zahlen.first(), zahlen.last());
  using R = Klassengrenzen::Richtung;
  g.Art = j ? R::UndJuenger : a ? R::UndAelter : zahlen.size() == 2 ? R::Bereich : R::Genau;
  return g;
}

std::optional<Jahrgangsbereich> Jahrgangsbereich::AusText(const QString& text) {
  // This wording holds no digits, so LeseKlassengrenzen would refuse it.
  if (text == Jahrgangsbereich(OffenUnten, OffenOben).Text('D')) return Jahrgangsbereich(OffenUnten, OffenOben);
  const std::optional<Klassengrenzen> g = LeseKlassengrenzen(text, 4);
  if (!g) return std::nullopt;
  switch (g->Art) {
    case Klassengrenzen::Richtung::UndJuenger: return AusJahren(g->Unten, std::nullopt);
    // Older means earlier years: "1995 und älter" is open below and ends at 1995.
    case Klassengrenzen::Richtung::UndAelter: return AusJahren(std::nullopt, g->Oben);
    default: return AusJahren(g->Unten, g->Oben);
  }
}

bool Jahrgangsbereich::UntenOffen() const { return m_Von == OffenUnten; }
bool Jahrgangsbereich::ObenOffen() const { return m_Bis == OffenOben; }

QString Jahrgangsbereich::VonWert() const { return UntenOffen() ? QStringLiteral("1900") : m_Von; }
QString Jahrgangsbereich::BisWert() const { return ObenOffen() ? QStringLiteral("2100") : m_Bis; }

bool Jahrgangsbereich::Umfasst(const QString& jahrgang) const {
  // Text order equals number order only because both sides have four digits; an empty year sorts
  // before "1900".
  return QString::compare(jahrgang, VonWert()) >= 0 && QString::compare(jahrgang, BisWert()) <= 0;
}

QString Jahrgangsbereich::Text(char s) const {
  if (UntenOffen() && ObenOffen()) return NachSprache(s, "alle Jahrgänge", "all years", "touts les annuels");
  if (UntenOffen()) return m_Bis + NachSprache(s, " und älter", " and older", " et plus vieux");
  if (ObenOffen()) return m_Von + NachSprache(s, " und jünger", " and younger", " et plus jeune");
  return m_Von + QStringLiteral(" - ") + m_Bis;
}
