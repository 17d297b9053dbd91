/*
 * Lets one process at a time work in a folder, by a lock file that names its owner and whose
 * modification time shows it is still in use. The constructor writes a file of its own and links
 * it into place; if the place is taken, it reads the holder, judges whether the lock is stale,
 * puts the registered question and takes over. Holders within one process share an Eigene through
 * Gehaltene: its thread renews the stamp, and its destructor removes the lock after the last
 * holder. OrdnerBelegt and the two text functions put refusals and takeovers into words.
 */
#include "kern/data/Ordnersperre.h"

#include "kern/common/Sprache.h"
#include "kern/data/DateiFehler.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace {

QByteArray Pfad(const QString& pfad) { return QFile::encodeName(pfad); }

// A file that is missing or cannot be opened reads as empty, so comparing it with a lock's content
// fails and the caller leaves the file alone.
QByteArray LeseKlein(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.read(4096);
}

// Creates `pfad` with `inhalt` in one write; `ausschliesslich` fails when it exists.
int SchreibeDatei(const QString& pfad, const QByteArray& inhalt, bool ausschliesslich) {
  const int fd =
      ::open(Pfad(pfad).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | (ausschliesslich ? O_EXCL : O_TRUNC), 0644);
  if (fd < 0) return errno;
  const bool ganz = ::write(fd, inhalt.constData(), inhalt.size()) == inhalt.size();
  // A short write need not set errno; ENOSPC then stands in, so that the failure is not returned
  // as 0, which means success.
  const int fehlernummer = ganz ? 0 : (errno ? errno : ENOSPC);
  ::close(fd);
  // A file cut off in the middle would otherwise stay behind and, as a lock, block the folder
  // without naming an owner.
  if (!ganz) ::unlink(Pfad(pfad).constData());
  return fehlernummer;
}

// The lock appears whole: a hard link to the written file. A file system without
// hard links (a FAT memory stick) gets the lock in one write; should a kill come
// between creating and writing it, the empty lock is stale after LeerVeraltet.
int LegeAn(const QString& tmp, const QString& sperre, const QByteArray& inhalt) {
  if (::link(Pfad(tmp).constData(), Pfad(sperre).constData()) == 0) return 0;
  const int fehlernummer = errno;
  // Only these three numbers are taken to mean that hard links are not to be had. EEXIST above all
  // must go back unchanged, because the constructor recognises a taken lock by it.
  if (fehlernummer != EPERM && fehlernummer != EOPNOTSUPP && fehlernummer != ENOSYS) return fehlernummer;
  return SchreibeDatei(sperre, inhalt, true);
}

// Where the takers of a stale lock queue.
QByteArray Uebernahmemarke(const QString& sperre) { return Pfad(sperre + QStringLiteral(".takeover")); }

// The half-made locks of processes of this computer that were killed while making one,
// and the takeover marker of a taker killed while it held it: with a fresh lock in
// place no taker can win, so none needs it.
void EntferneReste(const QString& sperre) {
  ::unlink(Uebernahmemarke(sperre).constData());
  const QFileInfo info(sperre);
  const QDir ordner = info.dir();
  const QString hier = QSysInfo::machineHostName();
  for (const QString& name : ordner.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
    // LOCK.HOST.PID, or LOCK.PID as older versions named it
    const QString endung = name.mid(info.fileName().size() + 1);
    // The computer's name may itself hold dots, so the last one separates the process number:
    // "pc.local.4711" gives "pc.local" and 4711. Without a dot `punkt` is -1 and the whole ending
    // is read as the number.
    const qsizetype punkt = endung.lastIndexOf(QLatin1Char('.'));
    bool zahl = false;
    const qint64 pid = endung.mid(punkt + 1).toLongLong(&zahl);
    const QFileInfo rest(ordner.filePath(name));
    const QList<QByteArray> zeilen = LeseKlein(rest.filePath()).split('\n');
    // A process number means something only on its own computer. The file counts as this one's if
    // its name or its third line says so, or if it is empty and old enough that nobody can still
    // be about to fill it.
    const bool vonHier = (punkt > 0 && endung.left(punkt) == hier) || zeilen.value(2) == hier.toUtf8() ||
                         (rest.size() == 0 && rest.lastModified().secsTo(QDateTime::currentDateTime()) >
                                                  Ordnersperre::LeerVeraltet.count());
    // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone proves that it
    // is gone; EPERM would mean it runs under another user.
    if (zahl && vonHier && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      ::unlink(Pfad(ordner.filePath(name)).constData());
  }
}

std::optional<Ordnersperre::Grund> WarumVeraltet(const Ordnersperre::Halter& h) {
  using namespace std::chrono;
  if (!h.Da || h.Ordner) return std::nullopt;
  // A stamp in the future (a clock or file server ahead of ours) is fresh.
  const qint64 alter = h.AlterSekunden;
  // A lock without a readable owner may be one just being written, so it gets the time
  // LeerVeraltet before it counts as stale.
  if (!h.Lesbar) {
    if (alter > duration_cast<seconds>(Ordnersperre::LeerVeraltet).count()) return Ordnersperre::Grund::Unlesbar;
    return std::nullopt;
  }
  // Lebt is also false for an owner on another computer, whose processes cannot be asked from
  // here. The name must therefore match first; for other computers the age alone decides.
  if (h.Rechner == QSysInfo::machineHostName() && !h.Lebt) return Ordnersperre::Grund::Tot;
  if (alter > duration_cast<seconds>(Ordnersperre::Veraltet).count()) return Ordnersperre::Grund::NichtErneuert;
  return std::nullopt;
}

// Device and inode identify the file and the stamp its last renewal, so a lock renewed or replaced
// since the first look no longer compares equal.
bool GleicheSperre(const Ordnersperre::Halter& a, const Ordnersperre::Halter& b) {
  return a.Da && b.Da && a.Geraet == b.Geraet && a.Knoten == b.Knoten && a.StempelNs == b.StempelNs;
}

// The takers of one stale lock go one at a time, under an flock on a marker beside
// it (released by the kernel when a taker is killed): the first one finds the same
// stale lock and replaces it, every later one finds a fresh lock. The marker goes
// with the last holder; one that finds its marker removed opens the new one.
bool Uebernimm(const QString& ordner, const QString& tmp, const QByteArray& inhalt, const Ordnersperre::Halter& alt) {
  const QString sperre = Ordnersperre::Sperrdatei(ordner);
  const QByteArray marke = Uebernahmemarke(sperre);
  // A further round is needed only when the marker was removed while this taker waited for it; the
  // limit keeps that from going on for ever.
  for (int versuch = 0; versuch < 100; ++versuch) {
    const int fd = ::open(marke.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    int ergebnis;
    // Waits until the taker before has finished; a signal may interrupt the wait, which then
    // starts again.
    do ergebnis = ::flock(fd, LOCK_EX);
    while (ergebnis != 0 && errno == EINTR);
    struct stat offen {
    }, da{};
    if (ergebnis != 0) {
      ::close(fd);
      return false;
    }
    // The flock may have been won on a marker that its last holder has already unlinked. Another
    // taker could then hold a new marker under the same name and both would be inside at once, so
    // the open file must be the one the path names now.
    if (::fstat(fd, &offen) != 0 || ::lstat(marke.constData(), &da) != 0 || offen.st_ino != da.st_ino ||
        offen.st_dev != da.st_dev) {
      ::close(fd);
      continue;
    }
    // Read again under the flock, since the lock may have changed while the user was asked or this
    // taker queued. The rename then swaps the file in one step, leaving no moment without a lock,
    // and reading it back confirms that our content stands there.
    const Ordnersperre::Halter jetzt = Ordnersperre::LeseHalter(ordner);
    const bool gewonnen = GleicheSperre(jetzt, alt) && WarumVeraltet(jetzt) &&
                          std::rename(Pfad(tmp).constData(), Pfad(sperre).constData()) == 0 &&
                          LeseKlein(sperre) == inhalt;
    ::unlink(marke.constData());
    ::close(fd);
    return gewonnen;
  }
  return false;
}

// Empty until SetzeUebernahme is called; the constructor then takes a stale lock over without
// asking.
Ordnersperre::Uebernahme& Frage() {
  static Ordnersperre::Uebernahme frage;
  return frage;
}

Ordnersperre::Uebernommen& Nachricht() {
  static Ordnersperre::Uebernommen meldung;
  return meldung;
}

// Different spellings of one folder, such as "a/../b" and "b", get the same key and so share one
// lock within the process.
QString Schluessel(const QString& ordner) { return QDir::cleanPath(QFileInfo(ordner).absoluteFilePath()); }

}  // namespace

// The lock this process holds on one folder, renewed by a thread of its own so that
// a long step of the user-interface thread cannot let it grow stale.
struct Ordnersperre::Eigene {
  Eigene(QString datei, QByteArray inhalt) : Datei(std::move(datei)), Inhalt(std::move(inhalt)) {
    // Started in the body, when all the members the thread uses have been constructed.
    Erneuerer = std::thread([this] {
      std::unique_lock<std::mutex> sperre(Mutex);
      // The wait returns false when Auffrischung has passed without Ende, which leads to a
      // renewal, and true as soon as Ende is set. The content is compared first, so that a lock
      // someone else has taken over is not kept fresh for them; the null times mean now.
      while (!Schluss.wait_for(sperre, Auffrischung, [this] { return Ende; }))
        if (LeseKlein(Datei) == Inhalt) ::utimensat(AT_FDCWD, Pfad(Datei).constData(), nullptr, 0);
    });
  }
  ~Eigene() {
    {
      // Set under the mutex, so that the change cannot fall between the thread's look at Ende and
      // its going to sleep, where the notification would be lost.
      const std::lock_guard<std::mutex> sperre(Mutex);
      Ende = true;
    }
    Schluss.notify_all();
    // Must come before the file is removed, so that no renewal runs alongside; destroying a thread
    // not yet joined would also end the program.
    Erneuerer.join();
    // A lock taken over in the meantime is the other one's.
    if (LeseKlein(Datei) == Inhalt) ::unlink(Pfad(Datei).constData());
  }
  Eigene(const Eigene&) = delete;
  Eigene& operator=(const Eigene&) = delete;

  QString Datei;
  QByteArray Inhalt;
  // The number of Ordnersperre objects sharing this lock, beginning with the one that made it.
  int Halter = 1;
  std::mutex Mutex;
  std::condition_variable Schluss;
  bool Ende = false;
  std::thread Erneuerer;
};

namespace {

// The program's holders run on one thread; the locks this process holds, by folder.
std::map<QString, std::unique_ptr<Ordnersperre::Eigene>>& Gehaltene() {
  static std::map<QString, std::unique_ptr<Ordnersperre::Eigene>> sperren;
  return sperren;
}

}  // namespace

QString Ordnersperre::Sperrdatei(const QString& ordner) {
  return QDir(ordner).filePath(QStringLiteral(".qel-transfer.lock"));
}

void Ordnersperre::SetzeUebernahme(Uebernahme frage) { Frage() = std::move(frage); }

void Ordnersperre::SetzeUebernahmeMeldung(Uebernommen meldung) { Nachricht() = std::move(meldung); }

Ordnersperre::Halter Ordnersperre::LeseHalter(const QString& ordner) {
  Halter h;
  const QString datei = Sperrdatei(ordner);
  struct stat st {};
  // lstat does not follow links, so even a link that leads nowhere counts as something standing in
  // the lock's place.
  if (::lstat(Pfad(datei).constData(), &st) != 0) return h;
  h.Da = true;
  h.Ordner = S_ISDIR(st.st_mode) || (::stat(Pfad(datei).constData(), &st) == 0 && S_ISDIR(st.st_mode));
  // Negative when the stamp lies ahead of our clock, which WarumVeraltet then takes as fresh.
  h.AlterSekunden = QDateTime::currentSecsSinceEpoch() - static_cast<qint64>(st.st_mtim.tv_sec);
  h.Geraet = st.st_dev;
  h.Knoten = st.st_ino;
  // Seconds alone would miss a renewal within the same second; 2 s and 5 ns give 2000000005.
  h.StempelNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  if (h.Ordner) return h;
  const QList<QByteArray> zeilen = LeseKlein(datei).split('\n');
  bool zahl = false;
  // value() gives an empty text for a missing line, so an empty or cut-off file ends up with
  // Lesbar false instead of failing.
  h.Pid = zeilen.value(0).trimmed().toLongLong(&zahl);
  h.Programm = QString::fromUtf8(zeilen.value(1)).trimmed();
  h.Rechner = QString::fromUtf8(zeilen.value(2)).trimmed();
  h.Lesbar = zahl && h.Pid > 0 && !h.Rechner.isEmpty();
  // EPERM also proves that the process exists; it merely belongs to another user.
  h.Lebt = h.Lesbar && h.Rechner == QSysInfo::machineHostName() &&
           (::kill(static_cast<pid_t>(h.Pid), 0) == 0 || errno == EPERM);
  return h;
}

// Starts as Unmoeglich, which an early return leaves in place together with the error number. The
// outcome is otherwise Gehalten or Belegt, and only Gehalten enters or counts up the shared lock.
Ordnersperre::Ordnersperre(const QString& ordner) : m_Schluessel(Schluessel(ordner)), m_Stand(Stand::Unmoeglich) {
  auto& sperren = Gehaltene();
  if (auto it = sperren.find(m_Schluessel); it != sperren.end()) {
    ++it->second->Halter;
    m_Stand = Stand::Gehalten;
    return;
  }
  const QString sperre = Sperrdatei(m_Schluessel);
  const QString programm = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  // Four lines: process number, program, computer and a random number. The last makes the content
  // unique to this attempt, which is why comparing contents is enough to tell whether the lock is
  // still ours.
  const QByteArray inhalt = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                            (programm.isEmpty() ? QByteArray("?") : programm.toUtf8()) + '\n' +
                            QSysInfo::machineHostName().toUtf8() + '\n' +
                            QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '\n';
  // named with its computer, so that one killed before it was written is known as this one's
  const QString tmp = sperre + QLatin1Char('.') + QSysInfo::machineHostName() + QLatin1Char('.') +
                      QString::number(QCoreApplication::applicationPid());
  int fehlernummer = SchreibeDatei(tmp, inhalt, false);
  if (fehlernummer != 0) {
    m_Fehlernummer = fehlernummer;  // Unmoeglich
    return;
  }
  fehlernummer = LegeAn(tmp, sperre, inhalt);
  Halter alt;
  // Tried just once more. If another process gets in first again, `alt` still says that nothing
  // was there, so WarumVeraltet finds no reason and the state becomes Belegt.
  if (fehlernummer == EEXIST && !(alt = LeseHalter(m_Schluessel)).Da)
    fehlernummer = LegeAn(tmp, sperre, inhalt);  // released a moment ago
  if (fehlernummer == 0) {
    m_Stand = Stand::Gehalten;
  } else if (fehlernummer == EEXIST) {
    // Stays so unless all the conditions below hold: a reason, consent where a question is set,
    // and a takeover won.
    m_Stand = Stand::Belegt;
    // Renewed or replaced while the user was asked, it is no longer the stale one.
    if (const auto grund = WarumVeraltet(alt);
        grund && (!Frage() || Frage()(sperre, alt, *grund)) && Uebernimm(m_Schluessel, tmp, inhalt, alt)) {
      m_Stand = Stand::Gehalten;
      // Reports the former owner as read before the takeover, since the file now names this
      // process.
      if (Nachricht()) Nachricht()(sperre, alt, *grund);
    }
  } else {
    m_Fehlernummer = fehlernummer;  // Unmoeglich
  }
  ::unlink(Pfad(tmp).constData());
  if (m_Stand == Stand::Gehalten) EntferneReste(sperre);
  // Only now does the renewing begin, so no thread runs for a lock that was not obtained.
  if (m_Stand == Stand::Gehalten) sperren.emplace(m_Schluessel, std::make_unique<Eigene>(sperre, inhalt));
}

Ordnersperre::~Ordnersperre() {
  // Only a Gehalten object raised the count, so no other may lower it.
  if (m_Stand != Stand::Gehalten) return;
  auto& sperren = Gehaltene();
  auto it = sperren.find(m_Schluessel);
  if (it != sperren.end() && --it->second->Halter == 0) sperren.erase(it);  // unlocks
}

// The holder is read anew here, so the message describes the lock at this moment and not as the
// failed attempt saw it.
OrdnerBelegt::OrdnerBelegt(QString ordner) : m_Ordner(std::move(ordner)), m_Halter(Ordnersperre::LeseHalter(m_Ordner)) {
  m_Text = Meldung('E').toStdString();
}

OrdnerBelegt::OrdnerBelegt(QString ordner, const Ordnersperre& sperre) : OrdnerBelegt(std::move(ordner)) {
  if (sperre.Zustand() != Ordnersperre::Stand::Unmoeglich) return;
  // Meldung tells a lock that cannot be made from a taken one by a number other than 0, so EIO
  // stands in when none was recorded.
  m_Fehlernummer = sperre.Fehlernummer() ? sperre.Fehlernummer() : EIO;
  m_Text = Meldung('E').toStdString();
}

QString OrdnerBelegt::Meldung(char sprache) const {
  // The values go into each text by a single arg call, so a folder name containing "%2" is not
  // mistaken for a placeholder.
  const QString ordner = QDir::toNativeSeparators(m_Ordner);
  const QString datei = QDir::toNativeSeparators(Ordnersperre::Sperrdatei(m_Ordner));
  if (m_Fehlernummer != 0) {
    const QString grund =
        DateiFehler::Systemgrund(m_Fehlernummer, QString::fromLocal8Bit(std::strerror(m_Fehlernummer)),
                                 DateiFehler::Operation::Erzeugen)
            .In(sprache);
    return NachSprache(sprache,
                       "Der Wettkampfordner\n%1\nlässt sich nicht sperren: die Sperrdatei %2 lässt sich nicht "
                       "anlegen. %3\n\nOhne Sperre arbeitet QEL-Transfer nicht im Ordner, damit nicht zwei "
                       "Programme zugleich seine Dateien schreiben.",
                       "The competition folder\n%1\ncannot be locked: the lock file %2 cannot be made. %3\n\n"
                       "Without a lock QEL-Transfer does not work in the folder, so that no two programs write its "
                       "files at once.",
                       "Le dossier de la compétition\n%1\nne peut pas être verrouillé : le fichier de verrou %2 ne "
                       "peut pas être créé. %3\n\nSans verrou, QEL-Transfer ne travaille pas dans le dossier, afin "
                       "que deux programmes n'écrivent pas ses fichiers en même temps.")
        .arg(ordner, datei, grund);
  }
  if (m_Halter.Ordner)
    return NachSprache(sprache,
                       "Im Wettkampfordner\n%1\nsteht an der Stelle der Sperrdatei ein Ordner:\n%2\nSolange er dort "
                       "steht, kann kein QEL-Transfer im Wettkampfordner arbeiten.\n\nBitte entfernen oder "
                       "verschieben Sie diesen Ordner und versuchen Sie es dann noch einmal.",
                       "In the competition folder\n%1\na folder stands in the place of the lock file:\n%2\nAs long "
                       "as it is there, no QEL-Transfer can work in the competition folder.\n\nPlease remove or move "
                       "that folder, then try again.",
                       "Dans le dossier de la compétition\n%1\nun dossier se trouve à la place du fichier de "
                       "verrou :\n%2\nTant qu'il est là, aucun QEL-Transfer ne peut travailler dans le dossier de la "
                       "compétition.\n\nVeuillez supprimer ou déplacer ce dossier, puis réessayer.")
        .arg(ordner, datei);
  const QString halter =
      m_Halter.Lesbar ? NachSprache(sprache, "%1 (Prozess %2) auf dem Rechner %3", "%1 (process %2) on the computer %3",
                                    "%1 (processus %2) sur l'ordinateur %3")
                            .arg(m_Halter.Programm, QString::number(m_Halter.Pid), m_Halter.Rechner)
                      : NachSprache(sprache, "ein Programm, dessen Sperrdatei noch keinen Besitzer nennt",
                                    "a program whose lock file names no owner yet",
                                    "un programme dont le fichier de verrou ne nomme pas encore de propriétaire");
  // The lock file's path names the folder as well.
  if (sprache == 'D')
    return QStringLiteral(
               "Im Wettkampfordner\n%1\narbeitet gerade ein anderes QEL-Transfer: %2.\n\nSchließen Sie es "
               "oder lassen Sie es fertig werden. Läuft es nicht mehr, löschen Sie die Sperrdatei\n%3")
        .arg(ordner, halter, datei);
  // German has returned above, hence its empty text. These wordings leave the folder out, so here
  // %1 is the holder and %2 the lock file.
  return NachSprache(sprache, "",
                     "Another QEL-Transfer is working in this competition folder: %1.\n\nClose it or let it finish. "
                     "If it no longer runs, delete the lock file\n%2",
                     "Un autre QEL-Transfer travaille dans ce dossier de compétition : %1.\n\nFermez-le ou "
                     "laissez-le finir. S'il ne fonctionne plus, effacez le fichier de verrou\n%2")
      .arg(halter, datei);
}

QString UebernahmeMeldung(const QString& sperrdatei, const Ordnersperre::Halter& h, Ordnersperre::Grund grund,
                          char sprache) {
  const QString datei = QDir::toNativeSeparators(sperrdatei);
  // Such a lock names neither program nor process, so only its path and age in seconds can be
  // told.
  if (grund == Ordnersperre::Grund::Unlesbar)
    return NachSprache(sprache, "Sperrdatei %1 übernommen: sie nannte %2 Sekunden lang keinen Besitzer",
                       "took over the lock file %1: it had named no owner for %2 seconds",
                       "fichier de verrou %1 repris : il ne nommait aucun propriétaire depuis %2 secondes")
        .arg(datei, QString::number(h.AlterSekunden));
  // Full minutes, rounded down: 659 seconds are given as 10.
  const QString warum =
      grund == Ordnersperre::Grund::Tot
          ? NachSprache(sprache, "sein Prozess läuft nicht mehr", "its process no longer runs",
                        "son processus ne fonctionne plus")
          : NachSprache(sprache, "sie wurde %1 Minuten lang nicht erneuert", "it was not renewed for %1 minutes",
                        "il n'a pas été renouvelé pendant %1 minutes")
                .arg(h.AlterSekunden / 60);
  return NachSprache(sprache, "Sperrdatei %1 von %2 (Prozess %3) auf dem Rechner %4 übernommen: %5",
                     "took over the lock file %1 of %2 (process %3) on the computer %4: %5",
                     "fichier de verrou %1 de %2 (processus %3) sur l'ordinateur %4 repris : %5")
      .arg(datei, h.Programm, QString::number(h.Pid), h.Rechner, warum);
}

// Words the question from the holder's data alone; it is not given the reason and speaks of the
// missing renewal in every case.
QString UebernahmeFrage(const QString& sperrdatei, const Ordnersperre::Halter& h, char sprache) {
  return NachSprache(sprache,
                     "Die Sperrdatei\n%1\nvon %2 (Prozess %3) auf dem Rechner %4 wurde seit %5 Minuten nicht "
                     "erneuert.\n\nDen Ordner übernehmen? Nur, wenn dort kein QEL-Transfer mehr arbeitet.",
                     "The lock file\n%1\nof %2 (process %3) on the computer %4 has not been renewed for %5 minutes."
                     "\n\nTake the folder over? Only if no QEL-Transfer works there any more.",
                     "Le fichier de verrou\n%1\nde %2 (processus %3) sur l'ordinateur %4 n'a pas été renouvelé depuis "
                     "%5 minutes.\n\nReprendre le dossier ? Seulement si aucun QEL-Transfer n'y travaille plus.")
      .arg(QDir::toNativeSeparators(sperrdatei), h.Programm, QString::number(h.Pid), h.Rechner,
           QString::number(h.AlterSekunden / 60));
}
