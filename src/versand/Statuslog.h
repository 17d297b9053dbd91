#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class Mailmaschine;

// The shipping status log: its last line is the current line. Only the
// characters 32 to 126 reach it; every other one shows as a blank. An empty log
// has no line at all: a line feed there makes the first, empty, current line.
class Statuslog {
 public:
  static constexpr int MaxZeichen = 255;  // per line; a longer text goes on in a new line

  // Line feed starts a new empty line, carriage return is ignored.
  void StatusZeichen(QChar c);
  void StatusText(const QString& s);
  // StatusText of s, then a new line.
  void StatusZeile(const QString& s);
  // For a code below 0: the engine's text for it as a line (when it has one),
  // then "SEE error <code>.".
  void StatusFehler(int code, const Mailmaschine& maschine);

  const QStringList& Zeilen() const { return m_Zeilen; }
  // Called with each line as it is ended.
  std::function<void(const QString&)> ZeileBeendet;

 private:
  QStringList m_Zeilen;
};
