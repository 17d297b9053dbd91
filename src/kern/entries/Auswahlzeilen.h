#pragma once
#include <QList>
#include <QString>

#include "kern/data/Saetze.h"

// The lines of the entry dialog's chooser. A line is the text shown, a run of
// blanks, a tab and the record number; the new-name line has no number.

struct Auswahlzeile {
  QString Zeile;
  qint64 Position = 0;  // where the record was read from; 0 for the new-name line
};

// " ### neuer Name ###" in the current language.
QString NeuerNameZeile();
// " Meier, Hans, von" (suffix only when there is one), 68 blanks, a tab, `position`.
QString ZeileEinzel(const TEinzelmeldung& s, qint64 position);
// " Mannschaft 2, Jugend A, weiblich" in the current language, 80 blanks, a tab, `position`.
QString ZeileStaffel(const TStaffelmeldung& s, qint64 position);

// The record number after the last tab of a line; 0 when there is none.
qint64 SatznummerAusZeile(const QString& zeile);
// What the box shows of a line: the text before its tab, without the blank run.
QString SichtbareZeile(const QString& zeile);

// The chooser of an entry file: the new-name line, then one line per live record
// (Satznummer >= 1) sorted as the user's locale orders text, without regard to case.
// A live record whose Satznummer is not its position is a damaged file (DateiFehler).
QList<Auswahlzeile> LeseAuswahlEinzel(const QString& pfad);
QList<Auswahlzeile> LeseAuswahlStaffel(const QString& pfad);

// A stored first name split at its last "#": the suffix before it without any "#",
// the first name after it ("a#b#Hans": "ab", "Hans"); no "#": no suffix.
struct Namensteile {
  QString Zusatz;
  QString Vorname;
};
Namensteile TeileVorname(const QString& gespeichert);
