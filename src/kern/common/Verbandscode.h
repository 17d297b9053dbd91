#pragma once
#include <QString>
#include <optional>

// The federation of a club as TVerein::Verband holds it: "#" and the two digits of
// one of the German regional federations in the club dialog's table ("#00" ..
// "#17", "#98" the selection team), or a nation's three capital letters ("AUT").
class Verbandscode {
 public:
  explicit Verbandscode(QString gespeichert) : m_Text(std::move(gespeichert)) {}
  // The code of the table's regional federation `nummer`: "#05".
  static Verbandscode Landesverband(int nummer);

  const QString& Text() const { return m_Text; }
  bool IstLandesverband() const;  // a "#" code, whatever follows
  bool IstNation() const;         // three capital letters
  // The table number of a "#" code; none for a nation or digits that are no number.
  std::optional<int> Tabellennummer() const;
  // The number the federation's formats give the regional federation (the table
  // number + 1, "#98" is 99); 0 for a nation.
  int Lsv() const;
  // The nation the formats name: GER for a regional federation, else the code.
  QString Nation() const;

 private:
  QString m_Text;
};
