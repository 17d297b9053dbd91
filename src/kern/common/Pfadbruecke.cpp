/*
 * Makes a path given as raw bytes usable through QString. The constructor tests whether the bytes
 * survive decoding and encoding: if so, the path is used directly, otherwise a symbolic link in a
 * temporary folder stands for it.
 */
#include "kern/common/Pfadbruecke.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

#include <climits>

Pfadbruecke::Pfadbruecke(QByteArray roh) : m_Roh(std::move(roh)) {
  // The link's target has to be absolute, since a relative one would be resolved from the
  // temporary folder.
  const QByteArray absolut = m_Roh.startsWith('/') ? m_Roh : Arbeitsordnerbytes() + '/' + m_Roh;
  m_Anzeige = QDir::cleanPath(QFile::decodeName(absolut));
  if (QFile::encodeName(QFile::decodeName(m_Roh)) == m_Roh) {
    m_Pfad = QDir::cleanPath(QFileInfo(QFile::decodeName(m_Roh)).absoluteFilePath());
    return;
  }
  m_Ordner = std::make_unique<QTemporaryDir>();
  const QString link = m_Ordner->filePath(QStringLiteral("Wettkampf"));
  if (!m_Ordner->isValid() || ::symlink(absolut.constData(), QFile::encodeName(link).constData()) != 0) return;
  m_Link = QFile::encodeName(link);
  m_Pfad = link;
}

Pfadbruecke::~Pfadbruecke() {
  if (!m_Link.isEmpty()) ::unlink(m_Link.constData());  // the link only, before its folder goes
}

QByteArray Argumentbytes(const QString& text, int argc, char** argv) {
  // Different invalid bytes can decode to the same text; the last matching argument wins, and the
  // program name at 0 is left out.
  for (int i = argc - 1; i > 0; --i)
    if (QFile::decodeName(argv[i]) == text) return argv[i];
  return QFile::encodeName(text);
}

QByteArray Arbeitsordnerbytes() {
  char cwd[PATH_MAX];
  return ::getcwd(cwd, sizeof cwd) ? QByteArray(cwd) : QFile::encodeName(QDir::currentPath());
}
