#pragma once
#include <QString>
#include <exception>
#include <string>

// One writer per competition folder: the desktop program for as long as it runs,
// a creation run for its length. The lock is a file in the folder (QLockFile); a
// lock left by a process that has died is taken over. Holders in one process
// share the lock of their folder, so a run inside the desktop program goes ahead.
class Ordnersperre {
 public:
  enum class Stand {
    Gehalten,   // this process holds the folder
    Belegt,     // another process that is alive holds it
    Unmoeglich  // no lock can be made there (no such folder, no permission): nothing holds it
  };

  explicit Ordnersperre(const QString& ordner);
  ~Ordnersperre();
  Ordnersperre(const Ordnersperre&) = delete;
  Ordnersperre& operator=(const Ordnersperre&) = delete;

  Stand Zustand() const { return m_Stand; }
  static QString Sperrdatei(const QString& ordner);

 private:
  QString m_Schluessel;
  Stand m_Stand;
};

// Another process works in the folder; the run or the start is refused at once.
class OrdnerBelegt : public std::exception {
 public:
  explicit OrdnerBelegt(QString ordner);
  const QString& Ordner() const { return m_Ordner; }
  // What the user is told, in 'D', 'E' or 'F' (English otherwise); lines broken by "\n".
  QString Meldung(char sprache) const;
  const char* what() const noexcept override { return m_Text.c_str(); }

 private:
  QString m_Ordner;
  std::string m_Text;
};
