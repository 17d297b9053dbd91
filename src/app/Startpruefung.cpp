/*
 * Checks files, path length and font for the start-up and builds the texts for what fails.
 * FehlendeDateien collects the missing names by place, and OrdnerMeldung turns that result into
 * one message. Nothing here shows a window or ends the program; the callers decide what follows.
 */
#include "app/Startpruefung.h"

#include <QDir>
#include <QFileInfo>

#include "common/Hilfedateien.h"
#include "data/Dateipfade.h"
#include "data/Saetze.h"
#include "data/Satzdatei.h"
#include "data/Wettkampfdaten.h"

namespace Start {

Fehlend FehlendeDateien(const QString& ordner, const QString& hilfeordner) {
  Fehlend fehlend;
  for (const char* name : {"m_Verein.dat", "MeldGeld.dat", "Veranst.Tit", "WkTitel.dat"}) {
    const QString n = QString::fromLatin1(name);
    // isFile also counts a folder of that name as missing.
    if (!QFileInfo(FindeDatei(ordner, n)).isFile()) fehlend.Ordner += n + QStringLiteral("  ");
  }
  for (char sprache : {'D', 'E', 'F'}) {
    const QString name = HilfeDateiname(sprache);
    if (!QFileInfo::exists(QDir(hilfeordner).filePath(name))) fehlend.Hilfe += name + QStringLiteral("  ");
  }
  return fehlend;
}

QString OrdnerMeldung(const QString& ordner, const QString& hilfeordner, const Fehlend& fehlend) {
  QStringList orte;
  const auto nenne = [&orte](const QString& wo, const QString& was) {
    // A place with nothing missing is left out of the message.
    if (!was.isEmpty()) orte << QStringLiteral("( %1 )\n(  %2 )").arg(wo, was);
  };
  nenne(ordner, fehlend.Ordner);
  nenne(hilfeordner, fehlend.Hilfe);
  return QStringLiteral("Directory of QEL-TRANSFER\nwas not found correctly !\n\n") + orte.join(QLatin1Char('\n'));
}

// A path of exactly 68 characters passes, 69 is refused.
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
  // Unset, non-numeric and negative values give 5000, while 0 is accepted and means no minimum
  // stay.
  return zahl && ms >= 0 ? ms : 5000;
}

}  // namespace Start
