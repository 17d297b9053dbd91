/*
 * Builds a zip archive in memory with a single entry: local header, name, compressed data,
 * directory entry and end record, in that order. PackeLxf compresses and computes the checksum
 * first, because the local header states both before the data. When zlib fails, Deflate throws and
 * no archive is returned.
 */
#include "kern/export/Lxfpaket.h"

#include <QDateTime>
#include <zlib.h>

#include <stdexcept>

namespace {

void Haenge(QByteArray& b, quint32 wert, int bytes) {
  // Lowest byte first, as zip demands: 0x0800 in two bytes becomes 00 08.
  for (int i = 0; i < bytes; ++i) b.append(char((wert >> (8 * i)) & 0xFF));
}

QByteArray Deflate(const QByteArray& roh) {
  z_stream z{};
  // Negative window bits give raw deflate data without the zlib header, which a zip entry must not
  // have.
  if (deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
  // deflateBound makes the buffer large enough for one call, so any result but Z_STREAM_END is an
  // error.
  QByteArray aus(qsizetype(deflateBound(&z, uLong(roh.size()))), Qt::Uninitialized);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(roh.constData()));
  z.avail_in = uInt(roh.size());
  z.next_out = reinterpret_cast<Bytef*>(aus.data());
  z.avail_out = uInt(aus.size());
  const int ergebnis = deflate(&z, Z_FINISH);
  aus.resize(qsizetype(z.total_out));
  deflateEnd(&z);
  if (ergebnis != Z_STREAM_END) throw std::runtime_error("deflate");
  return aus;
}

quint32 DosZeit() {
  const QDateTime jetzt = QDateTime::currentDateTime();
  const QDate t = jetzt.date();
  const QTime u = jetzt.time();
  // Seconds are kept in steps of two: 31 is stored as 15.
  return quint32((qMax(t.year(), 1980) - 1980) << 25 | t.month() << 21 | t.day() << 16 | u.hour() << 11 |
                 u.minute() << 5 | u.second() / 2);
}

}  // namespace

QByteArray PackeLxf(const QString& name, const QByteArray& inhalt) {
  const QByteArray n = name.toUtf8();
  const QByteArray gepackt = Deflate(inhalt);
  // The checksum covers the uncompressed content.
  const quint32 crc =
      quint32(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(inhalt.constData()), uInt(inhalt.size())));
  const quint32 zeit = DosZeit();
  // the fields the local header and the directory entry share, from "version needed" on
  const auto gemeinsam = [&](QByteArray& b) {
    Haenge(b, 20, 2);
    Haenge(b, 0x0800, 2);  // the name in UTF-8
    Haenge(b, 8, 2);       // deflate
    Haenge(b, zeit, 4);
    Haenge(b, crc, 4);
    Haenge(b, quint32(gepackt.size()), 4);
    Haenge(b, quint32(inhalt.size()), 4);
    Haenge(b, quint32(n.size()), 2);
    Haenge(b, 0, 2);  // no extra field
  };
  QByteArray zip;
  Haenge(zip, 0x04034b50, 4);
  gemeinsam(zip);
  zip += n;
  zip += gepackt;
  const quint32 verzeichnis = quint32(zip.size());
  Haenge(zip, 0x02014b50, 4);
  Haenge(zip, 20, 2);  // made by
  gemeinsam(zip);
  Haenge(zip, 0, 2);  // comment
  Haenge(zip, 0, 2);  // disk
  Haenge(zip, 0, 2);  // internal attributes
  Haenge(zip, 0, 4);  // external attributes
  Haenge(zip, 0, 4);  // offset of the local header
  zip += n;
  // Taken before the end record is appended, so it measures the directory alone.
  const quint32 groesse = quint32(zip.size()) - verzeichnis;
  Haenge(zip, 0x06054b50, 4);
  Haenge(zip, 0, 4);  // disks
  Haenge(zip, 1, 2);
  Haenge(zip, 1, 2);
  Haenge(zip, groesse, 4);
  Haenge(zip, verzeichnis, 4);
  Haenge(zip, 0, 2);
  return zip;
}
