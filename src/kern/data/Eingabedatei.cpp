#include "kern/data/Eingabedatei.h"

#include <QFile>
#include <QFileInfo>

QByteArray LeseEingabedatei(const QString& pfad, qint64 hoechstens, const DateiFehler::Grundtext& zuGross) {
  using Operation = DateiFehler::Operation;
  // A device or a pipe has no end to wait for (a pipe not even to open); so before opening.
  const QFileInfo art(pfad);
  if (art.exists() && !art.isFile())
    throw DateiFehler(pfad, Operation::Lesen,
                      DateiFehler::Grundtext("Sie ist keine gewöhnliche Datei.", "It is not a regular file.",
                                             "Ce n'est pas un fichier ordinaire."));
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly))
    throw DateiFehler(pfad, Operation::Oeffnen, DateiFehler::GrundVon(datei, Operation::Oeffnen));
  const QByteArray bytes = datei.read(hoechstens + 1);
  if (datei.error() != QFileDevice::NoError)
    throw DateiFehler(pfad, Operation::Lesen, DateiFehler::GrundVon(datei, Operation::Lesen));
  if (bytes.size() > hoechstens) throw DateiFehler(pfad, Operation::Lesen, zuGross);
  return bytes;
}
