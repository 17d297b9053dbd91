#pragma once
#include <QString>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>

// One writer per competition folder: the desktop program for as long as it runs,
// a command for its length. The lock is the file ".qel-transfer.lock" in the folder,
// made whole in one step, naming its owner's process, program and computer; the owner
// renews it while it works. Holders in one process share the lock of their folder,
// so a run inside the desktop program goes ahead.
class Ordnersperre {
 public:
  enum class Stand {
    Gehalten,   // this process holds the folder
    Belegt,     // another process holds it, or something else stands at the lock's place
    Unmoeglich  // no lock can be made there (no such folder, no permission): nothing holds it
  };

  static constexpr std::chrono::seconds Auffrischung{30};  // how often the owner renews its lock
  static constexpr std::chrono::seconds Veraltet{300};     // a lock not renewed for this long is stale
  static constexpr std::chrono::seconds LeerVeraltet{10};  // the same for a lock that names no owner

  // What stands at a folder's lock place, as far as the file tells.
  struct Halter {
    bool Da = false;      // there is something at the lock's place
    bool Ordner = false;  // ... and it is a folder, not a lock
    bool Lesbar = false;  // it names its owner
    qint64 Pid = 0;
    QString Programm, Rechner;
    qint64 AlterSekunden = 0;  // since it was last renewed; negative when stamped in the future
    bool Lebt = false;         // its process runs on this computer
    // Which file it is and when it was last renewed: a lock taken over or renewed in
    // the meantime has another.
    quint64 Geraet = 0, Knoten = 0;
    qint64 StempelNs = 0;
  };
  static Halter LeseHalter(const QString& ordner);

  // Why a lock of another process is stale.
  enum class Grund { Tot, NichtErneuert, Unlesbar };
  // Asked before a stale lock is taken over; false leaves it (the folder is then Belegt).
  // Without one a stale lock is taken over.
  using Uebernahme = std::function<bool(const QString& sperrdatei, const Halter&, Grund)>;
  static void SetzeUebernahme(Uebernahme frage);
  // Told after a stale lock was taken over (not when another taker came first).
  using Uebernommen = std::function<void(const QString& sperrdatei, const Halter&, Grund)>;
  static void SetzeUebernahmeMeldung(Uebernommen meldung);

  explicit Ordnersperre(const QString& ordner);
  ~Ordnersperre();
  Ordnersperre(const Ordnersperre&) = delete;
  Ordnersperre& operator=(const Ordnersperre&) = delete;

  Stand Zustand() const { return m_Stand; }
  // Why no lock could be made (errno), while Unmoeglich.
  int Fehlernummer() const { return m_Fehlernummer; }
  static QString Sperrdatei(const QString& ordner);

  struct Eigene;  // a lock this process holds

 private:
  QString m_Schluessel;
  Stand m_Stand;
  int m_Fehlernummer = 0;
};

// Another process works in the folder, or no lock can be made there; the run or the
// start is refused at once.
class OrdnerBelegt : public std::exception {
 public:
  // Reads what holds the folder now, for the message.
  explicit OrdnerBelegt(QString ordner);
  // The refusal of a lock that is not held: why it could not be made, or who holds it.
  OrdnerBelegt(QString ordner, const Ordnersperre& sperre);
  const QString& Ordner() const { return m_Ordner; }
  // What the user is told, in 'D', 'E' or 'F' (English otherwise); lines broken by "\n".
  // It names the lock file, its owner and computer, and how to clear it; or why the
  // lock cannot be made.
  QString Meldung(char sprache) const;
  const char* what() const noexcept override { return m_Text.c_str(); }

 private:
  QString m_Ordner;
  Ordnersperre::Halter m_Halter;
  int m_Fehlernummer = 0;  // no lock could be made: errno
  std::string m_Text;
};

// What a command tells when it took over a stale lock, in 'D', 'E' or 'F'.
QString UebernahmeMeldung(const QString& sperrdatei, const Ordnersperre::Halter& halter, Ordnersperre::Grund grund,
                          char sprache);
// The desktop program's question before it takes over a lock not renewed for long.
QString UebernahmeFrage(const QString& sperrdatei, const Ordnersperre::Halter& halter, char sprache);
