#pragma once
#include <QStringList>

// qel-transfer-cli import-meet: `argumente` are those after the command word.
// Returns the exit status: 0 done (warnings allowed), 1 the definition has errors
// and nothing is written, 2 wrong usage, a folder that holds competition files, or
// a file error (nothing left behind).
int ImportiereAusschreibung(const QStringList& argumente);
