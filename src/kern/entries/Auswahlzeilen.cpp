/*
 * Makes the chooser's lines and takes them apart again. The record number travels in the line
 * itself, behind the last tab, so a chosen line leads back to its record. Reading a whole file is
 * left to Auswahlmodell.
 */
#include "kern/entries/Auswahlzeilen.h"

#include "kern/common/Geschlechtsangabe.h"
#include "kern/common/Sprache.h"
#include "kern/common/Texthilfen.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Satzdatei.h"
#include "kern/entries/Auswahlmodell.h"
#include "kern/entries/Schwimmerbestand.h"

namespace {

// Text " X" with 3 blanks and position 7 gives " X", three blanks, a tab and "7".
QString MitNummer(QString text, int blanks, qint64 position) {
  text += QString(blanks, QLatin1Char(' '));
  text += QLatin1Char('\t');
  text += QString::number(position);
  return text;
}

}  // namespace

QString NeuerNameZeile() { return NachSprache(" ### neuer Name ###", " ### new name ###", " ### nom nouveau ###"); }

Namensteile TeileVorname(const QString& gespeichert) {
  const qsizetype raute = gespeichert.lastIndexOf(QLatin1Char('#'));
  if (raute < 0) return {QString(), gespeichert};
  return {gespeichert.left(raute).remove(QLatin1Char('#')), gespeichert.mid(raute + 1)};
}

QString ZeileEinzel(const TEinzelmeldung& s, qint64 position) {
  return MitNummer(Auswahltext(AngabenAusSatz(s)), 68, position);
}

QString ZeileStaffel(const TStaffelmeldung& s, qint64 position) {
  const QString text = NachSprache(" Mannschaft ", " Team ", " Équipe ") + QString::number(s.StaffelNummer) +
                       QStringLiteral(", ") + s.Altersklasse + QStringLiteral(", ") +
                       Geschlechtsangabe(s.Geschlecht).Wort(Sprachkennung());
  return MitNummer(text, 80, position);
}

qint64 SatznummerAusZeile(const QString& zeile) {
  // The last tab counts, so a tab within the text does no harm. The new-name line has none and
  // gives 0.
  const qsizetype tab = zeile.lastIndexOf(QLatin1Char('\t'));
  if (tab < 0) return 0;
  bool ok = false;
  const qint64 nummer = zeile.mid(tab + 1).toLongLong(&ok);
  return ok && nummer > 0 ? nummer : 0;
}

QString SichtbareZeile(const QString& zeile) {
  const qsizetype tab = zeile.lastIndexOf(QLatin1Char('\t'));
  QString text = tab < 0 ? zeile : zeile.left(tab);
  // Only blanks at the end go; the one that leads each line stays.
  qsizetype ende = text.size();
  while (ende > 0 && text[ende - 1] == QLatin1Char(' ')) --ende;
  text.truncate(ende);
  return text;
}

namespace {

QList<Auswahlzeile> LeseAuswahl(const QString& pfad, bool einzel) {
  // A fresh model has no earlier reading and so decodes the whole file. The lines are returned by
  // value and outlive it.
  Auswahlmodell modell(einzel);
  modell.Lies(pfad);
  return modell.Zeilen();
}

}  // namespace

QList<Auswahlzeile> LeseAuswahlEinzel(const QString& pfad) { return LeseAuswahl(pfad, true); }
QList<Auswahlzeile> LeseAuswahlStaffel(const QString& pfad) { return LeseAuswahl(pfad, false); }
