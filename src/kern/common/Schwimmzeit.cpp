/*
 * Converts swim times between text and one count of hundredths. Reading consumes: the helpers cut
 * what they recognise off the front of a view, so AusText succeeds only when nothing is left over,
 * and AusSatz first turns the stored form into such a text. Writing splits the count again by
 * 360000, 6000 and 100; Lenex takes Dsv's result and changes the separator.
 */
#include "kern/common/Schwimmzeit.h"

#include "kern/common/Zeiten.h"

namespace {

// The number of one or two digits (exactly `genau` when given) at the start of `t`, which it consumes.
std::optional<int> Ziffern(QStringView& t, int hoechstens, bool genau) {
  int n = 0, stellen = 0;
  // isDigit also accepts the digits of other scripts, for which subtracting '0' would give no
  // value from 0 to 9; the limit of 128 keeps them out.
  while (stellen < t.size() && stellen < hoechstens && t.at(stellen).isDigit() && t.at(stellen).unicode() < 128)
    n = n * 10 + (t.at(stellen++).unicode() - '0');
  if (stellen == 0 || (genau && stellen != hoechstens)) return std::nullopt;
  t = t.mid(stellen);
  return n;
}

bool Zeichen(QStringView& t, char c) {
  if (t.isEmpty() || t.front() != QLatin1Char(c)) return false;
  t = t.mid(1);
  return true;
}

QString Zwei(qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

std::optional<Schwimmzeit> Schwimmzeit::AusText(QStringView text) {
  QStringView t = text.trimmed();
  // groups before the comma: hours and minutes, or minutes alone
  std::optional<int> gruppen[3];
  int anzahl = 0;
  while (anzahl < 3) {
    gruppen[anzahl] = Ziffern(t, 2, anzahl > 0);
    if (!gruppen[anzahl]) return std::nullopt;
    ++anzahl;
    if (!Zeichen(t, ':')) break;
  }
  if (anzahl < 2 || !Zeichen(t, ',')) return std::nullopt;
  const std::optional<int> hundertstel = Ziffern(t, 2, true);
  if (!hundertstel || !t.isEmpty()) return std::nullopt;
  // Counted from the right, as the hours may be absent: "1:02:03,45" gives 1, 2 and 3, so ((1 * 60
  // + 2) * 60 + 3) * 100 + 45 = 372345.
  const int sekunden = *gruppen[anzahl - 1];
  const int minuten = *gruppen[anzahl - 2];
  const int stunden = anzahl == 3 ? *gruppen[0] : 0;
  if (sekunden > 59 || (anzahl == 3 && minuten > 59)) return std::nullopt;
  return Schwimmzeit(((qint64(stunden) * 60 + minuten) * 60 + sekunden) * 100 + *hundertstel);
}

std::optional<Schwimmzeit> Schwimmzeit::AusSatz(const QString& satzzeit, bool mitStunden) {
  return AusText(ZeitAusSatz(satzzeit, mitStunden));
}

QString Schwimmzeit::Dsv() const {
  const qint64 h = m_Hundertstel;
  // every entry time of a list goes through here: its eleven characters set in place
  if (h >= 0 && h < 100 * 360000) {
    QString t(11, QLatin1Char(':'));
    // 372345 splits into 1, 2, 3 and 45; part i fills places 3i and 3i + 1, which gives
    // "01:02:03,45".
    const qint64 teile[] = {h / 360000, h / 6000 % 60, h / 100 % 60, h % 100};
    for (int i = 0; i < 4; ++i) {
      t[3 * i] = QLatin1Char(char('0' + teile[i] / 10));
      t[3 * i + 1] = QLatin1Char(char('0' + teile[i] % 10));
    }
    t[8] = QLatin1Char(',');
    return t;
  }
  return Zwei(h / 360000) + QLatin1Char(':') + Zwei(h / 6000 % 60) + QLatin1Char(':') + Zwei(h / 100 % 60) +
         QLatin1Char(',') + Zwei(h % 100);
}

QString Schwimmzeit::Lenex() const {
  if (m_Hundertstel <= 0) return QStringLiteral("NT");
  QString text = Dsv();
  // Counted from the end, because hours of three or more digits move the comma to the right.
  text[text.size() - 3] = QLatin1Char('.');
  return text;
}

std::optional<QString> Schwimmzeit::Feldtext(bool mitStunden) const {
  const qint64 h = m_Hundertstel;
  const qint64 stunden = h / 360000, minuten = mitStunden ? h / 6000 % 60 : h / 6000;
  // Without hours 599999 still fits as "99:59,99", while 600000 would need 100 minutes and gives
  // none.
  if (h < 0 || (mitStunden ? stunden > 99 : minuten > 99)) return std::nullopt;
  const QString rest = QLatin1Char(':') + Zwei(h / 100 % 60) + QLatin1Char(',') + Zwei(h % 100);
  if (!mitStunden) return QStringLiteral("%1").arg(minuten, 2) + rest;
  return QStringLiteral("%1:").arg(stunden, 2) + Zwei(minuten) + rest;
}
