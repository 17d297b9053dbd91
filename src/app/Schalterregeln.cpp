/*
 * Turns record counts into two yes/no switches and fills in the club's files that a competition
 * folder lacks.
 */
#include "app/Schalterregeln.h"

#include <QFileInfo>

#include "data/Meldedateien.h"
#include "data/Saetze.h"
#include "data/Satzdatei.h"
#include "export/Bemerkungen.h"
#include "officials/Kampfrichterdatei.h"

// Each switch needs more than one record of a kind: 1 club with 1 individual and 1 relay entry
// gives false and false, although there are two entries in all.
Schaltersicht SichtAusAnzahlen(qint64 vereine, qint64 einzel, qint64 staffel) {
  return {vereine > 1, einzel > 1 || staffel > 1};
}

void ErgaenzeVereinsdateien(const Dateipfade& p, bool mitStunden, const QStringList& bemerkungen) {
  if (!QFileInfo::exists(p.EMeldung)) ErzeugeDatei(p.EMeldung, VorlageEinzel(mitStunden));
  if (!QFileInfo::exists(p.SMeldung)) ErzeugeDatei(p.SMeldung, VorlageStaffel(mitStunden));
  if (!QFileInfo::exists(p.Bemerk)) Bemerkungen::Schreibe(p.Bemerk, bemerkungen);
  if (!QFileInfo::exists(p.Kari)) ErzeugeDatei(p.Kari, PlatzhalterKampfrichter());
}

Schaltersicht LeseSchaltersicht(const Dateipfade& p) {
  return SichtAusAnzahlen(SatzAnzahl<TVerein>(p.Verein), SatzAnzahl<TEinzelmeldung>(p.EMeldung),
                          SatzAnzahl<TStaffelmeldung>(p.SMeldung));
}
