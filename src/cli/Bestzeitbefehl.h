#pragma once
#include <QStringList>

// qel-transfer-cli best-times FOLDER [--from-results FILE …] [--overwrite] [--dry-run] [--language D|E|F]
// `argumente` are those after "best-times".
int Bestzeitbefehl(const QStringList& argumente, int argc, char** argv);
