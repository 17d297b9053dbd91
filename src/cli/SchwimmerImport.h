#pragma once
#include <QStringList>

// qel-transfer-cli import-swimmers: `argumente` are those after the command word.
// Returns the exit status: 0 all added or there, 1 a row refused, 2 usage or file error.
int SchwimmerImport(const QStringList& argumente);
