/*
 * Tests whether a folder can be worked in and binds the paths of its files. Oeffne sets the folder
 * and paths only: the header, and MitStunden with it, stays as it was until LeseKopf or SetzeKopf
 * is called.
 */
#include "kern/data/Wettkampfordner.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <climits>

#include "kern/data/Wettkampfdaten.h"

bool Wettkampfordner::PfadZuLang(const QString& ordner) {
  const QByteArray pfad = QFile::encodeName(ordner);
  const qsizetype darunter = 1 + qstrlen(Datei::Export) + 1 + NAME_MAX;  // "/Export/" and the longest file name
  // Lengths are bytes of the encoded name, and PATH_MAX counts the closing null, hence >=. With
  // NAME_MAX 255 and PATH_MAX 4096, 263 bytes are set aside and a folder path of 3833 is too long.
  if (pfad.size() + darunter >= PATH_MAX) return true;
  const QList<QByteArray> teile = pfad.split('/');
  return std::any_of(teile.begin(), teile.end(), [](const QByteArray& t) { return t.size() > NAME_MAX; });
}

QStringList Wettkampfordner::FehlendeDateien(const QString& ordner) {
  QStringList fehlend;
  // A folder bearing one of these names counts as missing too.
  for (const char* name : {Datei::Verein, Datei::Meldegeld, Datei::Veranstaltung, Datei::Wettkampf})
    if (!QFileInfo(FindeDatei(ordner, QLatin1String(name))).isFile()) fehlend << QLatin1String(name);
  return fehlend;
}

Wettkampfordner::Wettkampfordner(const QString& ordner) { Oeffne(ordner); }

void Wettkampfordner::Oeffne(const QString& ordner) {
  QString o = ordner;
  // The size test keeps the root folder "/" from becoming empty.
  if (o.size() > 1 && o.endsWith(QLatin1Char('/'))) o.chop(1);
  m_Ordner = o;
  m_Pfade = Dateipfade::Binde(o);
}

void Wettkampfordner::LeseKopf() { m_Kopf = LeseVeranstaltung(m_Pfade.Veranstaltung); }
