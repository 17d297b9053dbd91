#pragma once
#include <QString>
#include <QStringList>

// The remarks file Bemerk.Dat: lines in Windows-1252, each ended by CR LF.
namespace Bemerkungen {

inline constexpr int MaxZeilen = 7;
inline constexpr int MaxZeichen = 90;

// The first 7 lines, each cut to 90 characters.
QStringList Begrenze(QStringList zeilen);
// The lines of the remarks memo's text; an empty memo has none (not one empty line).
QStringList AusMemo(const QString& text);
// What the memo may hold: only characters Windows-1252 has (no CR; a tab becomes a
// blank), within the limits.
QStringList Zulaessig(const QString& text);

// Raises DateiFehler when the file cannot be read.
QStringList Lese(const QString& pfad);
// Replaces the file as a whole; raises DateiFehler on failure (the old file stays).
void Schreibe(const QString& pfad, const QStringList& zeilen);

}  // namespace Bemerkungen
