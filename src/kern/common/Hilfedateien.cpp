/*
 * Finds the folder of the help files relative to the running program and names the file for a
 * language.
 */
#include "kern/common/Hilfedateien.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString Hilfeordner() {
  const QDir programm(QCoreApplication::applicationDirPath());
  const QString daneben = programm.filePath(QStringLiteral("help"));
  const QString installiert = QDir::cleanPath(programm.filePath(QStringLiteral("../share/qel-transfer/help")));
  // The folder beside the program wins if both exist, and its path is also returned if neither
  // does, so a result does not prove that the folder exists.
  return QFileInfo(daneben).isDir() || !QFileInfo(installiert).isDir() ? daneben : installiert;
}

QString HilfeDateiname(char sprache) {
  const char kennung = sprache == 'D' || sprache == 'F' ? sprache : 'E';
  return QStringLiteral("Trans-%1.html").arg(QLatin1Char(kennung));
}

QString HilfeDatei(char sprache) { return QDir(Hilfeordner()).filePath(HilfeDateiname(sprache)); }
