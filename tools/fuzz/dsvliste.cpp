// libFuzzer target: any bytes through the reader of the federation's lists, the
// meet-definition check and its mapping into the organiser's files. Nothing may
// crash, hang or read out of bounds; findings are the expected outcome.
// Seeds: the *.dsv7, *.dsv8 of ../shared/dsv-samples (saat.py). Built with clang's -fsanitize=fuzzer and
// linked with qel_kern.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "kern/dsv/Ausschreibungsimport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  const QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
  const Ausschreibungsimport import = Ausschreibungsimport::AusListe(DsvListe::AusBytes(bytes));
  for (const DsvBefund& b : import.Befunde()) (void)b.Text('D');
  return 0;
}
