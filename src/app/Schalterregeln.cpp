#include "app/Schalterregeln.h"

#include <QFile>
#include <QFileInfo>

#include "common/Cp1252.h"
#include "data/Meldedateien.h"
#include "data/Saetze.h"
#include "data/Satzdatei.h"

namespace {

void ErzeugeBemerkungen(const QString& pfad, const QStringList& zeilen) {
  QByteArray inhalt;
  for (const QString& z : zeilen) inhalt += Cp1252::ZuAnsi(z) + "\r\n";
  QFile f(pfad);
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    throw DateiFehler(pfad, DateiFehler::Operation::Erzeugen, f.errorString());
  if (f.write(inhalt) != inhalt.size() || !f.flush())
    throw DateiFehler(pfad, DateiFehler::Operation::Schreiben, f.errorString());
}

}  // namespace

Schaltersicht SichtAusAnzahlen(qint64 vereine, qint64 einzel, qint64 staffel) {
  return {vereine > 1, einzel > 1 || staffel > 1};
}

void ErgaenzeVereinsdateien(const Dateipfade& p, bool mitStunden, const QStringList& bemerkungen) {
  if (!QFileInfo::exists(p.EMeldung)) ErzeugeDatei(p.EMeldung, VorlageEinzel(mitStunden));
  if (!QFileInfo::exists(p.SMeldung)) ErzeugeDatei(p.SMeldung, VorlageStaffel(mitStunden));
  if (!QFileInfo::exists(p.Bemerk)) ErzeugeBemerkungen(p.Bemerk, bemerkungen);
  if (!QFileInfo::exists(p.Kari)) {
    TKampfrichter platzhalter;
    platzhalter.Name = QString(30, QLatin1Char(' '));
    ErzeugeDatei(p.Kari, platzhalter);
  }
}

Schaltersicht LeseSchaltersicht(const Dateipfade& p) {
  return SichtAusAnzahlen(SatzAnzahl<TVerein>(p.Verein), SatzAnzahl<TEinzelmeldung>(p.EMeldung),
                          SatzAnzahl<TStaffelmeldung>(p.SMeldung));
}
