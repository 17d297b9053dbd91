#pragma once
#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

// A swim time in hundredths of a second, and each form it is written in: the text a
// time field and the lists show (" 1:23,45", without hours up to 99 minutes, or
// " 1:02:03,45"), the entry records' 8 characters (Zeiten.h) and the federation's
// "HH:MM:SS,hh".
class Schwimmzeit {
 public:
  constexpr Schwimmzeit() = default;
  constexpr explicit Schwimmzeit(qint64 hundertstel) : m_Hundertstel(hundertstel) {}

  // "[H:]M:SS,hh" with one or two digits for hours and minutes, blanks around it:
  // " 1:23,45", "75:30,00", " 1:02:03,45", "01:15:30,00". None for any other text and
  // for seconds, or minutes behind hours, beyond 59.
  static std::optional<Schwimmzeit> AusText(QStringView text);
  // The stored time of an entry slot; none as AusText.
  static std::optional<Schwimmzeit> AusSatz(const QString& satzzeit, bool mitStunden);

  constexpr qint64 Hundertstel() const { return m_Hundertstel; }
  constexpr bool IstNull() const { return m_Hundertstel == 0; }

  // "HH:MM:SS,hh"; more digits for 100 hours or more.
  QString Dsv() const;
  // Lenex's "HH:MM:SS.hh"; "NT" for no time (zero).
  QString Lenex() const;
  // The text of a time field: " 1:23,45" (all minutes, at most 99) or " 1:02:03,45"
  // (at most 99 hours); none where the form cannot hold the time.
  std::optional<QString> Feldtext(bool mitStunden) const;

  constexpr auto operator<=>(const Schwimmzeit&) const = default;

 private:
  qint64 m_Hundertstel = 0;
};
