/*
 * Supplies the start-up checks and their messages in the three languages. FehlendeDateien collects
 * missing names separately for the competition and the help folder, and OrdnerMeldung turns that
 * result into text; the callers decide what follows.
 */
#include "kern/app/Startpruefung.h"

#include <QDir>
#include <QFileInfo>

#include "kern/common/Hilfedateien.h"
#include "kern/common/Sprache.h"
#include "kern/data/Wettkampfordner.h"
#include "kern/data/Saetze.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Wettkampfdaten.h"

namespace Start {

Fehlend FehlendeDateien(const QString& ordner, const QString& hilfeordner) {
  Fehlend fehlend;
  // Each name is followed by two blanks, so several stand apart on one line of the message and an
  // empty string means nothing is missing.
  for (const QString& name : Wettkampfordner::FehlendeDateien(ordner)) fehlend.Ordner += name + QStringLiteral("  ");
  // The help files of all three languages are required, whichever one is in use.
  for (char sprache : {'D', 'E', 'F'}) {
    const QString name = HilfeDateiname(sprache);
    if (!QFileInfo::exists(QDir(hilfeordner).filePath(name))) fehlend.Hilfe += name + QStringLiteral("  ");
  }
  return fehlend;
}

QString OrdnerMeldung(const QString& ordner, const QString& hilfeordner, const Fehlend& fehlend, char sprache) {
  QStringList orte;
  const auto nenne = [&orte](const QString& wo, const QString& was) {
    // A folder with nothing missing is left out, so the message names only the places concerned.
    if (!was.isEmpty()) orte << QStringLiteral("( %1 )\n(  %2 )").arg(wo, was);
  };
  nenne(ordner, fehlend.Ordner);
  nenne(hilfeordner, fehlend.Hilfe);
  return NachSprache(sprache, "Der Ordner von QEL-TRANSFER\nwurde nicht vollständig gefunden !\n\n",
                     "Directory of QEL-TRANSFER\nwas not found correctly !\n\n",
                     "Le dossier de QEL-TRANSFER\nn'a pas été trouvé correctement !\n\n") +
         orte.join(QLatin1Char('\n'));
}

// The folder is inserted after the language is chosen, so each translation must keep its %1.
QString PfadMeldung(const QString& ordner, char sprache) {
  return NachSprache(sprache,
                     "Der Pfad von QEL-TRANSFER\nist zu lang !\n\n( %1 )\nBitte wählen Sie einen kürzeren Pfad.",
                     "Path of QEL-TRANSFER\nis too long !\n\n( %1 )\nPlease choose a shorter Pathname.",
                     "Le chemin de QEL-TRANSFER\nest trop long !\n\n( %1 )\nVeuillez choisir un chemin plus court.")
      .arg(ordner);
}

bool SchriftGenuegt(const QString& familie) {
  // Liberation Sans has the same character widths as Arial, so texts take the same room. Upper and
  // lower case do not matter.
  return familie.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0 ||
         familie.compare(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive) == 0;
}

QString SchriftMeldung(char sprache) {
  return NachSprache(sprache,
                     "Die Windows-Schrift ARIAL wurde nicht gefunden.\n\nBitte installieren Sie diese Schrift.",
                     "The Windows-Font ARIAL was not found.\n\nPlease install this font.",
                     "La police Windows ARIAL n'a pas été trouvée.\n\nVeuillez installer cette police.");
}

QString Zeitraum(const QString& pfad) { return Datumsbereich(LeseAlleSaetze<TWettkampf>(pfad)); }

int SplashDauer() {
  bool zahl = false;
  const int ms = qEnvironmentVariableIntValue("QEL_SPLASH_MS", &zahl);
  // 0 is a valid duration; an unset, non-numeric or negative value gives 5000.
  return zahl && ms >= 0 ? ms : 5000;
}

}  // namespace Start
