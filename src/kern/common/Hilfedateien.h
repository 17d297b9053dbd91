#pragma once
#include <QString>

// Where the installation keeps the help files: "help" beside the program, or
// "../share/qel-transfer/help" of an installed program.
QString Hilfeordner();
// "Trans-D.html", "Trans-E.html" or "Trans-F.html" (English for any other letter).
QString HilfeDateiname(char sprache);
QString HilfeDatei(char sprache);
