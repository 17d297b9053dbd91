/*
 * Turns the text of a swim time into hundredths of a second and holds the word lists for attribute
 * values. The time goes through a strict check of its form before any arithmetic, so the result
 * tells a real time, an explicit "no time" and unreadable text apart.
 */
#include "kern/lenex/LenexWerte.h"

namespace {

// Returns -1 as soon as a character is not an ASCII digit, so signs, blanks and other scripts'
// digits fail. It has no overflow check and gives 0 for an empty view; the caller passes two
// characters at a time.
int Ziffern(QStringView t) {
  int wert = 0;
  for (QChar c : t) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    wert = wert * 10 + (c.unicode() - '0');
  }
  return wert;
}

}  // namespace

std::optional<qint64> LenexZeitInHundertstel(QStringView text) {
  // Must come before the length check, which would turn "NT" away as malformed.
  if (text == u"NT") return -1;
  // Fixed length: "HH:MM:SS.hh".
  if (text.size() != 11 || text[2] != QLatin1Char(':') || text[5] != QLatin1Char(':') || text[8] != QLatin1Char('.'))
    return std::nullopt;
  const int h = Ziffern(text.mid(0, 2)), m = Ziffern(text.mid(3, 2)), s = Ziffern(text.mid(6, 2)),
            hs = Ziffern(text.mid(9, 2));
  // Hours may run to 99, while minutes and seconds stop at 59.
  if (h < 0 || m < 0 || s < 0 || hs < 0 || m > 59 || s > 59) return std::nullopt;
  // "00:01:02.34" gives ((0 * 60 + 1) * 60 + 2) * 100 + 34 = 6234.
  const qint64 hundertstel = ((qint64(h) * 60 + m) * 60 + s) * 100 + hs;
  return hundertstel == 0 ? -1 : hundertstel;
}

namespace Lenexwerte {
// These lists are built at program start, so static initialisers in other source files must not
// rely on them.
const QStringList Bahnen{"LCM", "SCM", "SCY", "SCM16", "SCM20", "SCM33", "SCY20", "SCY27", "SCY33", "SCY36", "OPEN"};
const QStringList Lagen{"FREE",           "BACK",      "BREAST",   "FLY",         "MEDLEY",          "IMRELAY",
                        "UNKNOWN",        "GER.APH",   "APNEA",    "BIFINS",      "DYNAMIC",         "DYNAMIC_BIFINS",
                        "DYNAMIC_NOFINS", "IMMERSION", "MULTIPLE", "SPEED_APNEA", "SPEED_ENDURANCE", "STATIC",
                        "SURFACE"};
const QStringList Techniken{"KICK", "PULL", "GLIDE", "DIVE", "START", "TURN"};
const QStringList Runden{"TIM", "PRE", "SEM", "QUA",       "FIN",     "SOP",
                         "SOS", "SOQ", "FHT", "TIMETRIAL", "GER.RES", "EXTRAHEATS"};
const QStringList Zeitmessungen{"AUTOMATIC", "SEMIAUTOMATIC", "MANUAL3", "MANUAL2", "MANUAL1"};
const QStringList Altersdatumtypen{"YEAR", "DATE", "POR", "CAN.FNQ", "LUX"};
const QStringList Gebuehrtypen{"CLUB", "ATHLETE", "RELAY", "TEAM", "LATEENTRY.INDIVIDUAL", "LATEENTRY.RELAY"};
const QStringList Meldestatus{"EXH", "RJC", "SICK", "WDR", "DNS"};
const QStringList Ergebnisstatus{"EXH", "DSQ", "DNS", "DNF", "SICK", "WDR"};
const QStringList Positionsstatus{"DSQ", "DNF"};
const QStringList Vereinstypen{"CLUB", "NATIONALTEAM", "REGIONALTEAM", "UNATTACHED"};
const QStringList Pflichtzeittypen{"MAXIMUM", "MINIMUM", "DEFAULT"};
}  // namespace Lenexwerte
