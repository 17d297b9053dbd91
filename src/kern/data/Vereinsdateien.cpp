/*
 * Sets up the files a club works with, making just those that do not exist yet. Each is tested on
 * its own, so after an exception a repeated call keeps the files already made and goes on with the
 * rest.
 */
#include "kern/data/Vereinsdateien.h"

#include <QFileInfo>

#include "kern/data/Bemerkungen.h"
#include "kern/data/Meldedateien.h"
#include "kern/data/Satzdatei.h"

TKampfrichter PlatzhalterKampfrichter() {
  TKampfrichter p;
  p.Name = QString(TKampfrichter::NamensLaenge, QLatin1Char(' '));
  return p;
}

void ErgaenzeVereinsdateien(const Dateipfade& p, bool mitStunden, const QStringList& bemerkungen) {
  if (!QFileInfo::exists(p.EMeldung)) ErzeugeDatei(p.EMeldung, VorlageEinzel(mitStunden));
  if (!QFileInfo::exists(p.SMeldung)) ErzeugeDatei(p.SMeldung, VorlageStaffel(mitStunden));
  if (!QFileInfo::exists(p.Bemerk)) Bemerkungen::Schreibe(p.Bemerk, bemerkungen);
  if (!QFileInfo::exists(p.Kari)) ErzeugeDatei(p.Kari, PlatzhalterKampfrichter());
}
