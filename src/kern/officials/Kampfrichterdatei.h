#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "kern/data/Saetze.h"
#include "kern/data/Vereinsdateien.h"

// Kari.Dat: record 0 a placeholder that is never shown, records 1.. the officials
// in the order in which they were created.

class Kampfrichterdatei {
 public:
  // `neuPfad` is the temporary file through which a deletion rewrites the file.
  Kampfrichterdatei(QString pfad, QString neuPfad) : m_Pfad(std::move(pfad)), m_NeuPfad(std::move(neuPfad)) {}

  qint64 Anzahl() const;  // records, the placeholder included
  TKampfrichter Lese(qint64 satzNr) const;
  QStringList Namen() const;  // of records 1.., in file order
  // The first official in file order whose name equals `name` exactly; 0 when none.
  qint64 Suche(const QString& name) const;
  // Replaces record `satzNr`, or appends when it is 0; returns the record's number.
  qint64 Speichere(qint64 satzNr, const TKampfrichter& satz) const;
  // Removes official `satzNr`, keeping the order of the others. The complete new
  // file replaces the old one in one rename, so a crash never loses the officials.
  void Loesche(qint64 satzNr) const;

 private:
  QString m_Pfad;
  QString m_NeuPfad;
};

// The sections an official can serve in: element i (1..255) is line i - 1 of the
// section list; lines beyond 255 cannot be stored.
std::array<bool, 256> EinsaetzeAusZeilen(const QList<bool>& zeilen);

// The name a new official starts with, in the current language; no official may keep it.
QString NeuerName();
// Whether `name` is that name in any language.
bool IstNeuerName(const QString& name);

enum class Speicherfehler { Keiner, KeinAbschnitt, FalscherName };
// Why `satz` may not be stored: no section, or a name that is empty or the
// default name of a new official in any language.
Speicherfehler PruefeKampfrichter(const TKampfrichter& satz);
