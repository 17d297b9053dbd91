#pragma once
#include <QTextStream>

#include "kern/data/Ordnersperre.h"

// A command takes a stale lock over without asking and, once it has it, says so on stderr.
inline void MeldeSperruebernahmen(char sprache) {
  Ordnersperre::SetzeUebernahme({});
  Ordnersperre::SetzeUebernahmeMeldung(
      [sprache](const QString& datei, const Ordnersperre::Halter& h, Ordnersperre::Grund g) {
        QTextStream(stderr) << "qel-transfer-cli: " << UebernahmeMeldung(datei, h, g, sprache) << Qt::endl;
      });
}
