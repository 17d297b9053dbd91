/*
 * Translates Lenex keywords into the short codes of the DSV forms through constant tables that are
 * built on first use. The functions share no changing state and can be called in any order.
 * Lookups are exact and case-sensitive, and a value outside a table comes back as nullopt, X or an
 * empty QChar rather than as an error.
 */
#include "kern/lenex/Lenexzuordnung.h"

#include <QHash>

std::optional<Strecke> DsvStrecke(const LenexSchwimmart& art) {
  static const QHash<QString, QChar> lagen{
      {"FREE", 'F'}, {"BACK", 'R'}, {"BREAST", 'B'}, {"FLY", 'S'}, {"MEDLEY", 'L'}};
  static const QHash<QString, QString> techniken{{"", "GL"},      {"KICK", "BE"}, {"PULL", "AR"},
                                                 {"START", "ST"}, {"TURN", "WE"}, {"GLIDE", "GB"}};
  // Both tables are asked before value(), which returns an empty value for an unknown key and
  // would let a half-filled course through. An empty Technik is a key of its own and gives GL.
  if (art.Staffelanzahl < 1 || art.Strecke <= 0 || !lagen.contains(art.Lage) || !techniken.contains(art.Technik))
    return std::nullopt;
  Strecke s;
  s.Starter = art.Staffelanzahl;
  s.Meter = art.Strecke;
  s.Technik = lagen.value(art.Lage);
  s.Ausuebung = techniken.value(art.Technik);
  return s;
}

QString DsvBahn(const QString& kurs) {
  static const QHash<QString, QString> bahnen{{"SCM", "25"},   {"LCM", "50"},   {"SCM16", "16"},
                                              {"SCM20", "20"}, {"SCM33", "33"}, {"OPEN", "FW"}};
  return bahnen.value(kurs, QStringLiteral("X"));
}

std::optional<QChar> DsvRunde(const QString& runde) {
  static const QHash<QString, QChar> runden{{"TIM", 'E'}, {"PRE", 'V'}, {"SEM", 'Z'}, {"QUA", 'Z'},    {"FIN", 'F'},
                                            {"SOP", 'A'}, {"SOS", 'A'}, {"SOQ", 'A'}, {"GER.RES", 'N'}};
  const auto i = runden.constFind(runde);
  return i == runden.cend() ? std::nullopt : std::optional(*i);
}

QChar DsvGeschlecht(const QString& geschlecht) {
  if (geschlecht == QLatin1String("M")) return QLatin1Char('M');
  if (geschlecht == QLatin1String("F")) return QLatin1Char('W');
  if (geschlecht == QLatin1String("X") || geschlecht == QLatin1String("A")) return QLatin1Char('X');
  return {};
}
