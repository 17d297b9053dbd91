#pragma once
#include <QString>
#include <QStringList>

// Which competition folder a start uses: the folders used last, kept in the
// user's settings, and the test a chosen folder has to pass.
namespace Ordnerwahl {

inline constexpr int MaxZuletzt = 5;

// A file named instead of a folder (a file manager hands one over) stands for the
// folder that holds it. The result is absolute and clean.
QString AlsOrdner(const QString& pfad);

// The start-up's message for a folder that cannot be used (files missing, path too
// long) in `sprache`; empty for a sound folder.
QString Pruefe(const QString& ordner, char sprache);
// Whether the installation holds all three help files: without them no folder helps.
bool HilfeVollstaendig();

// The folders of the last five starts that still exist, newest first.
QStringList Zuletzt();
// Puts `ordner` first, once, and forgets all but the five newest.
void Merke(const QString& ordner);

// The competition's title from the folder's Veranst.Tit; empty when it cannot be read.
QString Bezeichnung(const QString& ordner);

// The folder proposed for a new competition made from the meet definition file
// `definition`: beside it, named after the meet `bezeichnung` without the characters
// a folder name should not hold, with a running number where that name is taken.
QString Vorschlag(const QString& definition, const QString& bezeichnung);

// A path for a line of the chooser: one longer than `zeichen` characters keeps its
// beginning and its end, with "…" in the middle.
QString Kurzpfad(const QString& pfad, int zeichen = 64);

}  // namespace Ordnerwahl
