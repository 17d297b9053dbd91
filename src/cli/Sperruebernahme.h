#pragma once
#include <QTextStream>

#include "data/Ordnersperre.h"

// A command takes a stale lock over without asking and says so on stderr.
inline void MeldeSperruebernahmen(char sprache) {
  Ordnersperre::SetzeUebernahme([sprache](const QString& datei, const Ordnersperre::Halter& h, Ordnersperre::Grund g) {
    QTextStream(stderr) << "qel-transfer-cli: " << UebernahmeMeldung(datei, h, g, sprache) << Qt::endl;
    return true;
  });
}
