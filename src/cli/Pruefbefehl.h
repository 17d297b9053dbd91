#pragma once
#include <QStringList>

// qel-transfer-cli check: `argumente` are those after the command word, `argv`
// their bytes (a folder's name need not be UTF-8).
// Returns the exit status: 0 no finding, 1 warnings only, 2 errors or wrong usage.
int PruefeOrdner(const QStringList& argumente, int argc, char** argv);
