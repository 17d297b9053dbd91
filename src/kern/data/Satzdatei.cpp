#include "kern/data/Satzdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

using Op = DateiFehler::Operation;

namespace {

DateiFehler::Grundtext Systemgrund(int fehlernummer, Op op) {
  return DateiFehler::Systemgrund(fehlernummer, QString::fromLocal8Bit(std::strerror(fehlernummer)), op);
}

void Oeffne(QFile& f, QIODevice::OpenMode modus) {
  errno = 0;
  if (f.open(modus)) return;
  if (!f.exists()) throw DateiFehler(f.fileName(), Op::Oeffnen, Systemgrund(ENOENT, Op::Oeffnen));
  throw DateiFehler(f.fileName(), Op::Oeffnen, DateiFehler::GrundVon(f, Op::Oeffnen));
}

qint64 AnzahlOffen(const QFile& f, int groesse) {
  const qint64 bytes = f.size();
  if (bytes % groesse != 0)
    throw DateiFehler(
        f.fileName(), Op::Beschaedigt,
        DateiFehler::Grundtext::Aus("Ihre Größe von %1 Bytes ist kein Vielfaches der Satzlänge %2.",
                                    "Its size of %1 bytes is not a whole number of %2-byte records.",
                                    "Sa taille de %1 octets n'est pas un multiple de la longueur d'enregistrement %2.",
                                    bytes, groesse));
  return bytes / groesse;
}

void Positioniere(QFile& f, Op op, int groesse, qint64 position, qint64 grenze) {
  if (position < 0 || position > grenze) {
    const qint64 anzahl = AnzahlOffen(f, groesse);
    if (anzahl == 0)
      throw DateiFehler(
          f.fileName(), op,
          DateiFehler::Grundtext::Aus("Die Datei ist leer.", "The file is empty.", "Le fichier est vide."));
    throw DateiFehler(
        f.fileName(), op,
        DateiFehler::Grundtext::Aus("Satz %1 liegt hinter dem Ende der Datei (%2 Sätze).",
                                    "Record %1 lies beyond the end of the file (%2 records).",
                                    "L'enregistrement %1 se trouve au-delà de la fin du fichier (%2 enregistrements).",
                                    position, anzahl));
  }
  if (!f.seek(position * groesse)) throw DateiFehler(f.fileName(), op, DateiFehler::GrundVon(f, op));
}

// A file system that keeps no permissions (a FAT memory stick) refuses this; the
// replacement goes on all the same.
void UebernimmRechte(const QString& pfad, int handle) {
  struct stat alt {};
  if (::stat(QFile::encodeName(pfad).constData(), &alt) == 0) (void)::fchmod(handle, alt.st_mode & 07777);
}

// The rename is durable only once the folder that holds the names is on disk; 0 or errno.
int SyncOrdner(const QString& ordner) {
  const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int ergebnis = ::fsync(fd);
  const int fehlernummer = errno;
  ::close(fd);
  // EINVAL: a file system that cannot sync folders.
  return ergebnis != 0 && fehlernummer != EINVAL ? fehlernummer : 0;
}

void SynchronisiereOrdnerVon(const QString& pfad) {
  if (const int fehlernummer = SyncOrdner(QFileInfo(pfad).path()))
    throw DateiFehler(pfad, Op::Schreiben, Systemgrund(fehlernummer, Op::Schreiben));
}

// Where a chain of links ends, the path itself when it is no link.
QString Linkziel(const QString& pfad) {
  QString ziel = pfad;
  for (int i = 0; i < 40 && QFileInfo(ziel).isSymLink(); ++i) ziel = QFileInfo(ziel).symLinkTarget();
  return ziel;
}

DateiFehler::Grundtext Schreibgeschuetzt() {
  return DateiFehler::Grundtext::Aus("Sie ist schreibgeschützt.", "It is write-protected.",
                                     "Il est protégé en écriture.");
}

// A file or folder without any write bit is refused even where the system would let
// the write through (for root, or a rename that replaces a read-only file); where
// it has one, the system's own test says whether this user may write.
void PruefeSchreibbar(const QString& pfad, const QString& ziel, bool ersetzen) {
  struct stat st {};
  if (::stat(QFile::encodeName(ziel).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
    if ((st.st_mode & 0222) == 0) throw DateiFehler(pfad, Op::Schreiben, Schreibgeschuetzt());
    if (::access(QFile::encodeName(ziel).constData(), W_OK) != 0)
      throw DateiFehler(pfad, Op::Schreiben, Systemgrund(errno, Op::Schreiben));
  }
  if (!ersetzen) return;
  const QString ordner = QFileInfo(ziel).absolutePath();
  if (::stat(QFile::encodeName(ordner).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 0222) == 0)
    throw DateiFehler(
        pfad, Op::Schreiben,
        DateiFehler::Grundtext::Aus("Ihr Ordner %1 ist schreibgeschützt.", "Its folder %1 is write-protected.",
                                    "Son dossier %1 est protégé en écriture.", QDir::toNativeSeparators(ordner)));
}

// Removes the temporary file of a write that failed: a part of the new file is of
// no use and takes the space the user has to free.
struct Tmprest {
  QString Pfad;
  ~Tmprest() {
    if (!Pfad.isEmpty()) ::unlink(QFile::encodeName(Pfad).constData());
  }
};

}  // namespace

namespace Satzdatei {

DateiFehler::Grundtext Grund(const SatzBeschaedigt& e, qint64 position) {
  if (position < 0)
    return DateiFehler::Grundtext::Aus(
        "Ein Text bei Byte %1 gibt %2 Zeichen an, sein Feld fasst aber nur %3.",
        "A text at byte %1 claims %2 characters, but its field holds only %3.",
        "Un texte à l'octet %1 indique %2 caractères, mais son champ n'en contient que %3.", e.Offset, e.Laenge,
        e.Kapazitaet);
  return DateiFehler::Grundtext::Aus(
      "In Satz %1 gibt ein Text bei Byte %2 %3 Zeichen an, sein Feld fasst aber nur %4.",
      "In record %1 a text at byte %2 claims %3 characters, but its field holds only %4.",
      "Dans l'enregistrement %1, un texte à l'octet %2 indique %3 caractères, mais son champ n'en contient que %4.",
      position, e.Offset, e.Laenge, e.Kapazitaet);
}

qint64 Anzahl(const QString& pfad, int groesse) {
  QFile f(pfad);
  Oeffne(f, QIODevice::ReadOnly);
  return AnzahlOffen(f, groesse);
}

QByteArray Lese(const QString& pfad, int groesse, qint64 position) {
  QFile f(pfad);
  Oeffne(f, QIODevice::ReadOnly);
  Positioniere(f, Op::Lesen, groesse, position, AnzahlOffen(f, groesse) - 1);
  errno = 0;
  QByteArray satz = f.read(groesse);
  if (satz.size() != groesse) throw DateiFehler(pfad, Op::Lesen, DateiFehler::GrundVon(f, Op::Lesen));
  return satz;
}

QByteArray LeseAlleAmStueck(const QString& pfad, int groesse) {
  QFile f(pfad);
  Oeffne(f, QIODevice::ReadOnly);
  const qint64 anzahl = AnzahlOffen(f, groesse);
  errno = 0;
  const QByteArray alles = f.readAll();
  if (alles.size() != anzahl * groesse) throw DateiFehler(pfad, Op::Lesen, DateiFehler::GrundVon(f, Op::Lesen));
  return alles;
}

QList<QByteArray> LeseAlle(const QString& pfad, int groesse) {
  const QByteArray alles = LeseAlleAmStueck(pfad, groesse);
  const qint64 anzahl = alles.size() / groesse;
  QList<QByteArray> saetze;
  saetze.reserve(anzahl);
  for (qint64 i = 0; i < anzahl; ++i) saetze.append(alles.mid(i * groesse, groesse));
  return saetze;
}

void Schreibe(const QString& pfad, int groesse, qint64 position, const QByteArray& satz) {
  PruefeSchreibbar(pfad, Linkziel(pfad), false);
  QFile f(pfad);
  // ExistingOnly: writing never creates a file that is missing.
  Oeffne(f, QIODevice::ReadWrite | QIODevice::ExistingOnly);
  Positioniere(f, Op::Schreiben, groesse, position, AnzahlOffen(f, groesse));
  errno = 0;
  if (f.write(satz) != groesse || !f.flush())
    throw DateiFehler(pfad, Op::Schreiben, DateiFehler::GrundVon(f, Op::Schreiben));
  // A saved entry is one the user was told of: it must outlast a power cut.
  if (::fdatasync(f.handle()) != 0) throw DateiFehler(pfad, Op::Schreiben, Systemgrund(errno, Op::Schreiben));
}

void Ersetze(const QString& pfad, const QString& tmpPfad, const QList<QByteArray>& saetze) {
  QByteArray alles;
  for (const QByteArray& s : saetze) alles += s;
  ErsetzeInhalt(pfad, tmpPfad, alles);
}

void PruefeErsetzbar(const QString& pfad) { PruefeSchreibbar(pfad, Linkziel(pfad), true); }

void SynchronisiereOrdner(const QString& ordner) {
  if (const int fehlernummer = SyncOrdner(ordner))
    throw DateiFehler::Ordner(ordner, Op::Schreiben, Systemgrund(fehlernummer, Op::Schreiben));
}

void LegeOrdnerAn(const QString& ordner) {
  const QString sauber = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
  if (QFileInfo(sauber).isDir()) return;
  const QString oben = QFileInfo(sauber).path();
  if (oben != sauber) LegeOrdnerAn(oben);
  if (::mkdir(QFile::encodeName(sauber).constData(), 0777) != 0) {
    // EEXIST: made a moment ago by another process, or a file in the way
    const int fehlernummer = errno;
    if (fehlernummer != EEXIST || !QFileInfo(sauber).isDir())
      throw DateiFehler::Ordner(sauber, Op::Erzeugen,
                                Systemgrund(fehlernummer == EEXIST ? ENOTDIR : fehlernummer, Op::Erzeugen));
  }
  SynchronisiereOrdner(oben);
}

void ErsetzeInhalt(const QString& pfad, const QString& tmpPfad, const QByteArray& alles) {
  // A link is written through: its target gets the new file, the link stays.
  const QString ziel = Linkziel(pfad);
  PruefeSchreibbar(pfad, ziel, true);
  const QString tmpZiel = ziel == pfad ? tmpPfad : QFileInfo(ziel).dir().filePath(QFileInfo(tmpPfad).fileName());
  Tmprest rest{tmpZiel};
  {
    QFile tmp(tmpZiel);
    errno = 0;
    if (!tmp.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
      const int fehlernummer = errno;
      if (QFileInfo(tmpZiel).isDir()) {
        rest.Pfad.clear();  // not ours to remove
        throw DateiFehler(tmpZiel, Op::Erzeugen, Systemgrund(EISDIR, Op::Erzeugen));
      }
      throw DateiFehler(pfad, Op::Schreiben, Systemgrund(fehlernummer ? fehlernummer : EIO, Op::Schreiben));
    }
    // Unbuffered, in one piece: a full disk fails this write, not a later close.
    errno = 0;
    if (tmp.write(alles) != alles.size())
      throw DateiFehler(pfad, Op::Schreiben, DateiFehler::GrundVon(tmp, Op::Schreiben));
    UebernimmRechte(ziel, tmp.handle());
    if (::fsync(tmp.handle()) != 0) throw DateiFehler(pfad, Op::Schreiben, Systemgrund(errno, Op::Schreiben));
  }
  if (std::rename(QFile::encodeName(tmpZiel).constData(), QFile::encodeName(ziel).constData()) != 0)
    throw DateiFehler(pfad, Op::Umbenennen, Systemgrund(errno, Op::Umbenennen));
  rest.Pfad.clear();
  SynchronisiereOrdnerVon(ziel);
}

}  // namespace Satzdatei
