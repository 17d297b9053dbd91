#pragma once
#include <QByteArray>
#include <QString>

// The single file of a zip archive, as the packed lists (".DSV8z", ".lxf") hold it:
// unpacked whole into memory, but never beyond a limit, so that a small archive
// cannot swell into gigabytes. Each reader words the outcome in its own findings.
struct Zipinhalt {
  enum class Stand { Gelesen, KeinArchiv, NichtEineDatei, ZuGross, Unlesbar };

  Stand Ergebnis = Stand::KeinArchiv;
  int Dateien = 0;   // files in the archive (folders not counted)
  QString Name;      // the file's name inside the archive, as stored
  QByteArray Bytes;  // its content when Gelesen

  static bool IstZip(const QByteArray& bytes) { return bytes.startsWith("PK\x03\x04"); }
  // Unpacks the one file of `zip`, at most `hoechstens` bytes of it.
  static Zipinhalt EinzigeDatei(const QByteArray& zip, qint64 hoechstens);
};
