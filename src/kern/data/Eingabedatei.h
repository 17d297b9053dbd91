#pragma once
#include <QByteArray>
#include <QString>

#include "kern/data/DateiFehler.h"

// The whole content of a file from outside (a list, an invitation, results), never
// more than `hoechstens` bytes of it. Throws DateiFehler when it cannot be opened or
// read, is not a regular file (a device or a pipe has no end to wait for), or is
// larger; `zuGross` then says why in the reader's words.
QByteArray LeseEingabedatei(const QString& pfad, qint64 hoechstens, const DateiFehler::Grundtext& zuGross);
