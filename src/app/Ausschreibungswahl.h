#pragma once
#include <QString>

class QWidget;

// The folder chooser's "new competition from a meet definition": asks for the
// federation's file, tells its faults or proposes a folder beside it named after
// the meet with the warnings, and makes the competition there on Yes. Returns the
// new folder, or empty when nothing was made. `start`: where the file chooser opens.
QString NeuerWettkampfAusAusschreibung(QWidget* eltern, const QString& start, char sprache);
