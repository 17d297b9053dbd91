/*
 * Writes files that appear under their final name only once complete. Ordnerablage::Lege shows the
 * order of calls an Ersatzdatei needs: the constructor creates the temporary file, Schreibe fills
 * it, Uebernimm renames it. GibAuf cleans up after a failed write or rename and in the destructor,
 * and system errors reach the caller as a DateiFehler through Wirf.
 */
#include "kern/output/Dokumentablage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kern/data/DateiFehler.h"

namespace {

using Op = DateiFehler::Operation;

[[noreturn]] void Wirf(const QString& pfad, Op op, int fehlernummer) {
  throw DateiFehler(pfad, op,
                    DateiFehler::Systemgrund(fehlernummer, QString::fromLocal8Bit(std::strerror(fehlernummer)), op));
}

// A temporary name is the final one with "." and six of these.
constexpr char Endungszeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int Endungslaenge = 6;

QByteArray Zufallsendung() {
  // The dot at index 0 stays. Below, sizeof counts the terminating zero, hence the - 1: bounded
  // excludes its argument, so the 62 characters can be drawn but not the zero.
  QByteArray endung(".XXXXXX");
  for (int i = 1; i < endung.size(); ++i)
    endung[i] = Endungszeichen[QRandomGenerator::global()->bounded(int(sizeof Endungszeichen) - 1)];
  return endung;
}

}  // namespace

void SichereOrdner(const QString& ordner, const QString& datei) {
  const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Wirf(datei, Op::Schreiben, errno);
  const int ergebnis = ::fsync(fd);
  // Kept before close, which may change errno.
  const int fehlernummer = errno;
  ::close(fd);
  // a folder that cannot be synced at all (some network file systems) has nothing to lose
  if (ergebnis != 0 && fehlernummer != EINVAL && fehlernummer != ENOTSUP) Wirf(datei, Op::Schreiben, fehlernummer);
}

QString Ersatzziel(const QString& name) {
  // For "a.pdf.x7Kq2Z", 12 characters long, punkt is 5 and the result "a.pdf". A dot at position 0
  // would leave no final name and is refused.
  const qsizetype punkt = name.size() - Endungslaenge - 1;
  if (punkt < 1 || name[punkt] != QLatin1Char('.')) return {};
  for (qsizetype i = punkt + 1; i < name.size(); ++i)
    if (!QLatin1StringView(Endungszeichen).contains(name[i])) return {};
  return name.left(punkt);
}

Ersatzdatei::Ersatzdatei(QString pfad) : m_Pfad(std::move(pfad)) {
  const QByteArray ziel = QFile::encodeName(m_Pfad);
  for (int versuch = 0; m_Fd < 0; ++versuch) {
    m_Temp = ziel + Zufallsendung();
    // O_EXCL refuses a name that exists, so no other file is overwritten. Only EEXIST leads to
    // another random ending, for at most 101 attempts.
    m_Fd = ::open(m_Temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_Fd < 0 && (errno != EEXIST || versuch == 100)) {
      m_Temp.clear();
      Wirf(m_Pfad, Op::Erzeugen, errno);
    }
  }
}

Ersatzdatei::~Ersatzdatei() { GibAuf(); }

// Resets both members, so a second call does nothing. After a successful rename m_Temp is empty
// and the finished file stays.
void Ersatzdatei::GibAuf() {
  if (m_Fd >= 0) ::close(m_Fd);
  m_Fd = -1;
  if (!m_Temp.isEmpty()) ::unlink(m_Temp.constData());
  m_Temp.clear();
}

void Ersatzdatei::Schreibe(const char* daten, qsizetype laenge) { SchreibeAb(-1, daten, laenge); }

void Ersatzdatei::SchreibeAn(quint64 stelle, const char* daten, qsizetype laenge) {
  SchreibeAb(off_t(stelle), daten, laenge);
}

void Ersatzdatei::SchreibeAb(off_t stelle, const char* daten, qsizetype laenge) {
  // One call may take fewer bytes than asked, so the rest goes into another round. A result of 0
  // sets no errno and is reported as a full disk.
  while (laenge > 0) {
    errno = 0;
    const ssize_t geschrieben =
        stelle < 0 ? ::write(m_Fd, daten, size_t(laenge)) : ::pwrite(m_Fd, daten, size_t(laenge), stelle);
    if (geschrieben < 0 && errno == EINTR) continue;
    if (geschrieben <= 0) {
      const int fehlernummer = geschrieben == 0 ? ENOSPC : errno;
      GibAuf();
      Wirf(m_Pfad, Op::Schreiben, fehlernummer);
    }
    daten += geschrieben;
    laenge -= geschrieben;
    // pwrite leaves the file position alone, so the offset is carried on here; write advances the
    // position itself.
    if (stelle >= 0) stelle += geschrieben;
  }
}

void Ersatzdatei::Uebernimm(bool sichern) {
  // exchange clears m_Fd before close runs, so GibAuf cannot close the same descriptor twice. If
  // fsync fails, m_Fd is still set and GibAuf closes it.
  if ((sichern && ::fsync(m_Fd) != 0) || ::close(std::exchange(m_Fd, -1)) != 0) {
    const int fehlernummer = errno;
    GibAuf();
    Wirf(m_Pfad, Op::Schreiben, fehlernummer);
  }
  if (::rename(m_Temp.constData(), QFile::encodeName(m_Pfad).constData()) != 0) {
    const int fehlernummer = errno;
    GibAuf();
    Wirf(m_Pfad, Op::Schreiben, fehlernummer);
  }
  m_Temp.clear();
  // A failure here is thrown after the rename, when the new file already bears its final name.
  if (sichern) SichereOrdner(QFileInfo(m_Pfad).path(), m_Pfad);
}

void Dokumentablage::Kuendige(const QString& name, Macher mache, Pruefer pruefe) {
  // Making and checking come before Lege, so an exception from either stores nothing.
  QByteArray inhalt = mache();
  if (pruefe) pruefe(inhalt);
  Lege(name, std::move(inhalt));
}

void Ordnerablage::Lege(const QString& name, QByteArray inhalt) {
  Ersatzdatei datei(QDir(m_Ordner).filePath(name));
  datei.Schreibe(inhalt);
  datei.Uebernimm(false);
}
