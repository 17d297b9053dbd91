/*
 * Interprets a federation code from its text alone: a leading "#" marks a regional federation, and
 * what follows is parsed anew at each call.
 */
#include "kern/common/Verbandscode.h"

#include <algorithm>

Verbandscode Verbandscode::Landesverband(int nummer) {
  return Verbandscode(QStringLiteral("#%1").arg(nummer, 2, 10, QLatin1Char('0')));
}

bool Verbandscode::IstLandesverband() const { return m_Text.startsWith(QLatin1Char('#')); }

bool Verbandscode::IstNation() const {
  return m_Text.size() == 3 && std::all_of(m_Text.begin(), m_Text.end(),
                                           [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); });
}

std::optional<int> Verbandscode::Tabellennummer() const {
  if (!IstLandesverband()) return std::nullopt;
  bool zahl = false;
  // "#17" gives 17 here and 18 in Lsv; a lone "#" leaves no digits and so no number.
  const int n = m_Text.mid(1, 2).toInt(&zahl);
  return zahl ? std::optional<int>(n) : std::nullopt;
}

int Verbandscode::Lsv() const { return IstLandesverband() ? Tabellennummer().value_or(0) + 1 : 0; }

QString Verbandscode::Nation() const { return IstLandesverband() ? QStringLiteral("GER") : m_Text; }
