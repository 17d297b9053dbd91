/*
 * Unpacks the one file of a zip archive in memory through libzip. The result starts as KeinArchiv
 * and changes only once the archive is open; the content is then read in pieces until its end, an
 * error or the limit.
 */
#include "kern/dsv/Zipinhalt.h"

#include <zip.h>

#include <QList>

Zipinhalt Zipinhalt::EinzigeDatei(const QByteArray& zip, qint64 hoechstens) {
  Zipinhalt ergebnis;
  zip_error_t fehler;
  zip_error_init(&fehler);
  zip_source_t* quelle = zip_source_buffer_create(zip.constData(), static_cast<zip_uint64_t>(zip.size()), 0, &fehler);
  zip_t* archiv = quelle ? zip_open_from_source(quelle, ZIP_RDONLY, &fehler) : nullptr;
  zip_error_fini(&fehler);
  if (!archiv) {
    // libzip takes over the source only when opening succeeds; after a failure it is still ours to
    // free.
    if (quelle) zip_source_free(quelle);
    return ergebnis;
  }
  QList<zip_uint64_t> dateien;
  const zip_int64_t anzahl = zip_get_num_entries(archiv, 0);
  for (zip_int64_t i = 0; i < anzahl; ++i) {
    const char* name = zip_get_name(archiv, static_cast<zip_uint64_t>(i), 0);
    if (name && !QByteArray(name).endsWith('/')) dateien.append(static_cast<zip_uint64_t>(i));
  }
  ergebnis.Dateien = static_cast<int>(dateien.size());
  if (dateien.size() != 1) {
    ergebnis.Ergebnis = Stand::NichtEineDatei;
    zip_close(archiv);
    return ergebnis;
  }
  ergebnis.Name = QString::fromUtf8(zip_get_name(archiv, dateien.first(), 0));
  zip_file_t* datei = zip_fopen_index(archiv, dateien.first(), 0);
  ergebnis.Ergebnis = datei ? Stand::Gelesen : Stand::Unlesbar;
  char puffer[65536];
  while (ergebnis.Ergebnis == Stand::Gelesen) {
    const zip_int64_t n = zip_fread(datei, puffer, sizeof puffer);
    if (n < 0) ergebnis.Ergebnis = Stand::Unlesbar;
    if (n <= 0) break;
    // Tested before the append, so Bytes never grows past the limit; exactly `hoechstens` bytes
    // still pass.
    if (ergebnis.Bytes.size() + n > hoechstens)
      ergebnis.Ergebnis = Stand::ZuGross;
    else
      ergebnis.Bytes.append(puffer, static_cast<qsizetype>(n));
  }
  if (datei) zip_fclose(datei);
  zip_close(archiv);
  // Drops what was read before an error or the limit, so no caller takes a part for the whole.
  if (ergebnis.Ergebnis != Stand::Gelesen) ergebnis.Bytes.clear();
  return ergebnis;
}
