#pragma once
#include <QList>
#include <QString>

#include "kern/data/Saetze.h"

// A swimmer as the import lists and compares it: the person fields only.
struct Schwimmerangaben {
  QString Familienname, Vorname, Namenzusatz, Jahrgang, WkPass;
  char Geschlecht = 'M';  // 'M', 'W' or 'D'
};

// The swimmer of a stored record: Vorname split at its last "#" into suffix and
// first name, every field trimmed.
Schwimmerangaben AngabenAusSatz(const TEinzelmeldung& satz);
// Family name, first name, suffix, year and sex after trimming, as one text; two
// swimmers are the same when these are equal.
QString Identitaet(const Schwimmerangaben& s);
// The stored Vorname: suffix, "#" and first name, or the first name alone.
QString GespeicherterVorname(const Schwimmerangaben& s);
// The name as the entry dialog's chooser shows it, and the entry lists too:
// "Meier, Hans, von", the suffix only when there is one.
QString Anzeigename(const Schwimmerangaben& s);
// The chooser's line text without its number: " Meier, Hans, von".
QString Auswahltext(const Schwimmerangaben& s);
// Sorted as the entry dialog's chooser sorts (case-insensitive, user locale).
void SortiereWieAuswahl(QList<Schwimmerangaben>& liste);

// The live swimmers of an entry file (Satznummer >= 1), read only; a damaged or
// missing file raises DateiFehler naming it.
QList<Schwimmerangaben> LeseSchwimmer(const QString& emeldungPfad);

// Adds every swimmer whose identity is neither in `alle` (an entry file's records,
// the template first) nor earlier in `neue` as a new record without entries (the
// template with the person fields), placed as the dialog places a new record: the
// first free position from 1 up, else appended. Returns, for each of `neue`,
// whether it was added; a full file raises DateiFehler naming `pfad`.
QList<bool> PlatziereSchwimmer(QList<TEinzelmeldung>& alle, const QList<Schwimmerangaben>& neue, const QString& pfad);
// The same on the entry file at `emeldungPfad`, which is then sorted. All or
// nothing: the new file is written whole through `tmpPfad`, so a file error leaves
// the file as it was. `schreiben` false only tells what would be added.
QList<bool> FuegeSchwimmerHinzu(const QString& emeldungPfad, const QString& tmpPfad,
                                const QList<Schwimmerangaben>& neue, bool schreiben = true);
