#pragma once
#include <QStringList>

// qel-transfer-cli import-swimmers: `argumente` are those after the command word,
// `argv` their bytes (a folder's or file's name need not be UTF-8).
// Returns the exit status: 0 all added or there, 1 a row refused, 2 usage or file error.
int SchwimmerImport(const QStringList& argumente, int argc, char** argv);
