#include "app/Startpruefung.h"

#include <QDir>
#include <QFileInfo>

#include "common/Hilfedateien.h"
#include "data/Dateipfade.h"
#include "data/Saetze.h"
#include "data/Satzdatei.h"
#include "data/Wettkampfdaten.h"

namespace Start {

QString FehlendeDateien(const QString& ordner, const QString& hilfeordner) {
  QString liste;
  for (char sprache : {'D', 'E', 'F'}) {
    const QString name = HilfeDateiname(sprache);
    if (!QFileInfo::exists(QDir(hilfeordner).filePath(name))) liste += name + QStringLiteral("  ");
  }
  for (const char* name : {"m_Verein.dat", "MeldGeld.dat", "Veranst.Tit", "WkTitel.dat"}) {
    const QString n = QString::fromLatin1(name);
    if (!QFileInfo(FindeDatei(ordner, n)).isFile()) liste += n + QStringLiteral("  ");
  }
  return liste;
}

QString OrdnerMeldung(const QString& ordner, const QString& fehlend) {
  return QStringLiteral("Directory of QEL-TRANSFER\nwas not found correctly !\n\n( %1 )\n(  %2 )").arg(ordner, fehlend);
}

bool PfadZuLang(const QString& ordner) { return ordner.size() > MaxPfadLaenge; }

QString PfadMeldung(const QString& ordner) {
  return QStringLiteral("Path of QEL-TRANSFER\nis too long !\n\n( %1 )\nPlease choose a shorter Pathname.").arg(ordner);
}

bool SchriftGenuegt(const QString& familie) {
  return familie.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0 ||
         familie.compare(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive) == 0;
}

QString SchriftMeldung() { return QStringLiteral("The Windows-Font ARIAL was not found.\n\nPlease install this font."); }

QString Zeitraum(const QString& pfad) { return Datumsbereich(LeseAlleSaetze<TWettkampf>(pfad)); }

int SplashDauer() {
  bool zahl = false;
  const int ms = qEnvironmentVariableIntValue("QEL_SPLASH_MS", &zahl);
  return zahl && ms >= 0 ? ms : 5000;
}

}  // namespace Start
