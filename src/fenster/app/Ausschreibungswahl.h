#pragma once
#include <QString>

class QWidget;

// The folder chooser's "new competition from a meet definition": asks for the
// federation's file, tells its faults or its warnings, then offers a folder chooser
// beside it with the meet's name as the new folder's, and makes the competition in
// the folder chosen. Returns the new folder, or empty when nothing was made.
// `start`: where the file chooser opens.
QString NeuerWettkampfAusAusschreibung(QWidget* eltern, const QString& start, char sprache);
