// Replays saved inputs through a fuzz target without libFuzzer: each FILE, or every
// file in each FOLDER, once. A broken property aborts, as under the fuzzer.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse);

namespace {

void Spiele(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(pfad));
    std::exit(1);
  }
  const QByteArray b = f.readAll();
  std::printf("%s\n", qPrintable(QFileInfo(pfad).fileName()));
  std::fflush(stdout);
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE|FOLDER...\n", argv[0]);
    return 2;
  }
  int anzahl = 0;
  for (int i = 1; i < argc; ++i) {
    const QString pfad = QFile::decodeName(argv[i]);
    if (QFileInfo(pfad).isDir()) {
      for (const QFileInfo& e : QDir(pfad).entryInfoList(QDir::Files, QDir::Name)) {
        Spiele(e.filePath());
        ++anzahl;
      }
    } else {
      Spiele(pfad);
      ++anzahl;
    }
  }
  std::printf("%d inputs replayed\n", anzahl);
  return 0;
}
