/*
 * Turns the memo's text into lines and reads or writes lines as a Windows-1252 file. Zulaessig
 * filters character by character and then applies the limits; Lese and Schreibe do not apply them.
 * Failures to open, read or encode leave as DateiFehler.
 */
#include "kern/data/Bemerkungen.h"

#include <QFile>
#include <cerrno>
#include <stdexcept>

#include "kern/common/Cp1252.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Satzdatei.h"

namespace Bemerkungen {

QStringList Begrenze(QStringList zeilen) {
  while (zeilen.size() > MaxZeilen) zeilen.removeAt(MaxZeilen);
  for (QString& z : zeilen) z.truncate(MaxZeichen);
  return zeilen;
}

QStringList AusMemo(const QString& text) { return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')); }

QStringList Zulaessig(const QString& text) {
  QString gefiltert;
  for (const QChar c : text)
    if (c == QLatin1Char('\t'))
      gefiltert += QLatin1Char(' ');  // a tab would reach the form as a gap of no known width
    else if (c == QLatin1Char('\n') || (c != QLatin1Char('\r') && Cp1252::Code(c) >= 0))
      gefiltert += c;
  // Cut last, so that dropped characters do not count towards the 90 of a line.
  return Begrenze(gefiltert.split(QLatin1Char('\n')));
}

QStringList Lese(const QString& pfad) {
  QFile f(pfad);
  // GrundVon reads errno, so a value left by an earlier call must not pass for the cause of this
  // failure.
  errno = 0;
  if (!f.open(QIODevice::ReadOnly))
    throw DateiFehler(pfad, DateiFehler::Operation::Oeffnen, DateiFehler::GrundVon(f, DateiFehler::Operation::Oeffnen));
  const QByteArray inhalt = f.readAll();
  if (f.error() != QFileDevice::NoError)
    throw DateiFehler(pfad, DateiFehler::Operation::Lesen, DateiFehler::GrundVon(f, DateiFehler::Operation::Lesen));
  QStringList zeilen;
  for (QByteArray z : inhalt.split('\n')) {
    // The CR is optional here, so lines ended by a bare LF are read as well.
    if (z.endsWith('\r')) z.chop(1);
    zeilen << Cp1252::ZuUnicode(z);
  }
  // The CR LF that ends the last line leaves an empty piece behind it.
  if (!zeilen.isEmpty() && zeilen.last().isEmpty() && inhalt.endsWith('\n')) zeilen.removeLast();
  // Splitting no bytes still gives one empty piece, but an empty file has no lines.
  if (inhalt.isEmpty()) zeilen.clear();
  return zeilen;
}

void Schreibe(const QString& pfad, const QStringList& zeilen) {
  QByteArray inhalt;
  try {
    for (const QString& z : zeilen) inhalt += Cp1252::ZuAnsi(z) + "\r\n";
  } catch (const std::invalid_argument& e) {
    // The whole text is encoded before Ersetze is called, so an encoding failure ends here with
    // the existing file untouched.
    throw DateiFehler(pfad, DateiFehler::Operation::Schreiben, QString::fromUtf8(e.what()));
  }
  Satzdatei::Ersetze(pfad, pfad + QStringLiteral(".neu"), {inhalt});
}

}  // namespace Bemerkungen
