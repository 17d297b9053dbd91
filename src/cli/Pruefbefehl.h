#pragma once
#include <QStringList>

// qel-transfer-cli check: `argumente` are those after the command word.
// Returns the exit status: 0 no finding, 1 warnings only, 2 errors or wrong usage.
int PruefeOrdner(const QStringList& argumente);
