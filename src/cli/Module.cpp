#include "cli/Module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

std::variant<void*, QString> Modulfunktion(const char* modul, const char* funktion) {
  // The modules' folder lies where the installation put it relative to the program.
  const QString ordner =
      QDir(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath()).filePath(QStringLiteral(QEL_MODULORDNER));
  const QString pfad = QDir::cleanPath(ordner + QLatin1Char('/') + QLatin1String(modul) + QStringLiteral(".so"));
  // Never closed: the hooks it sets up live to the end of the run.
  void* bibliothek = ::dlopen(QFile::encodeName(pfad).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!bibliothek) return QString::fromLocal8Bit(::dlerror());
  if (void* f = ::dlsym(bibliothek, funktion)) return f;
  return pfad + QStringLiteral(": ") + QString::fromLocal8Bit(::dlerror());
}
