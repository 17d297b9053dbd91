/*
 * Keeps at most one lock file per folder in this process and counts its holders. The constructor
 * looks in the shared map first: a folder already held only gets its count raised, otherwise the
 * lock file is tried. The destructor lowers the count, and the last holder removes the entry,
 * which destroys the QLockFile and so unlocks. The map has no mutex, so holders must be made and
 * destroyed on one thread.
 */
#include "data/Ordnersperre.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <map>
#include <memory>

namespace {

struct Sperre {
  std::unique_ptr<QLockFile> Datei;
  int Halter = 0;
};

// The program runs on one thread; the locks this process holds, by folder.
std::map<QString, Sperre>& Gehaltene() {
  static std::map<QString, Sperre> sperren;
  return sperren;
}

// Different spellings must give one key, or a second holder would miss the map and run into its
// own process's lock: "wk/" and "./wk" both become the absolute path ending in "/wk".
QString Schluessel(const QString& ordner) { return QDir::cleanPath(QFileInfo(ordner).absoluteFilePath()); }

}  // namespace

QString Ordnersperre::Sperrdatei(const QString& ordner) {
  return QDir(ordner).filePath(QStringLiteral(".qel-transfer.lock"));
}

Ordnersperre::Ordnersperre(const QString& ordner) : m_Schluessel(Schluessel(ordner)) {
  auto& sperren = Gehaltene();
  if (auto it = sperren.find(m_Schluessel); it != sperren.end()) {
    ++it->second.Halter;
    m_Stand = Stand::Gehalten;
    return;
  }
  auto datei = std::make_unique<QLockFile>(Sperrdatei(ordner));
  // The desktop program holds its lock for hours: only a dead holder makes it stale.
  datei->setStaleLockTime(0);
  // A timeout of 0 means one attempt without waiting, so the caller learns the result at once.
  if (datei->tryLock(0)) {
    sperren.emplace(m_Schluessel, Sperre{std::move(datei), 1});
    m_Stand = Stand::Gehalten;
    return;
  }
  // LockFailedError says that someone else holds the lock; other errors mean that the lock file
  // could not be made.
  m_Stand = datei->error() == QLockFile::LockFailedError ? Stand::Belegt : Stand::Unmoeglich;
}

Ordnersperre::~Ordnersperre() {
  // Only an object that got the lock was counted; a refused one must not lower the count of
  // others.
  if (m_Stand != Stand::Gehalten) return;
  auto& sperren = Gehaltene();
  auto it = sperren.find(m_Schluessel);
  if (it != sperren.end() && --it->second.Halter == 0) sperren.erase(it);  // unlocks
}

OrdnerBelegt::OrdnerBelegt(QString ordner) : m_Ordner(std::move(ordner)) { m_Text = Meldung('E').toStdString(); }

QString OrdnerBelegt::Meldung(char sprache) const {
  const QString ordner = QDir::toNativeSeparators(m_Ordner);
  if (sprache == 'D')
    return QStringLiteral(
               "Im Wettkampfordner\n%1\narbeitet gerade ein anderes QEL-Transfer (das Programm oder ein Befehl).\n\n"
               "Bitte schließen Sie es oder warten Sie, bis es fertig ist, und versuchen Sie es dann noch einmal.")
        .arg(ordner);
  if (sprache == 'F')
    return QStringLiteral(
               "Un autre QEL-Transfer (le programme ou une commande) travaille en ce moment dans le dossier de la "
               "compétition\n%1.\n\nFermez-le ou attendez qu'il ait fini, puis réessayez.")
        .arg(ordner);
  return QStringLiteral(
             "Another QEL-Transfer (the program or a command) is working in the competition folder\n%1\nat this "
             "moment.\n\nPlease close it or wait until it has finished, then try again.")
      .arg(ordner);
}
