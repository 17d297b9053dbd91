#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: a property that must hold (a breach aborts, which the
// fuzzer and the replay both report), the process's working folder, and files
// written from the input.
namespace Fuzz {

inline void Verlange(bool bedingung, const char* was) {
  if (bedingung) return;
  std::fprintf(stderr, "broken: %s\n", was);
  std::abort();
}

inline QByteArray Bytes(const uint8_t* daten, size_t groesse) {
  return QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse));
}

// An empty folder of this process, emptied again at every call.
inline QString LeererOrdner() {
  static QTemporaryDir basis;
  const QString ordner = basis.path() + QStringLiteral("/ordner");
  QDir(ordner).removeRecursively();
  QDir().mkpath(ordner);
  return ordner;
}

inline void SchreibeDatei(const QString& pfad, const QByteArray& inhalt) {
  QFile f(pfad);
  Verlange(f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size(), "the working folder takes a file");
}

// A competition folder as one input: the files in this order, each ended by the
// separator (tools/fuzz.sh packs the seeds so); the input's last part, and the files
// after it, are not there.
inline constexpr const char* Ordnerdateien[] = {"Veranst.Tit",  "WkTitel.Dat",  "MeldGeld.Dat", "m_Verein.dat",
                                                "EMeldung.Dat", "SMeldung.Dat", "Kari.Dat",     "Bemerk.Dat"};
inline constexpr char Dateitrenner[] = "\n--qel-datei--\n";

// Lays out the input as a new competition folder and returns its path.
inline QString LegeOrdnerAn(const uint8_t* daten, size_t groesse) {
  const QString ordner = LeererOrdner();
  const QByteArray alles = Bytes(daten, groesse);
  const QByteArray trenner(Dateitrenner);
  qsizetype anfang = 0;
  for (const char* name : Ordnerdateien) {
    const qsizetype ende = alles.indexOf(trenner, anfang);
    if (ende < 0) break;
    SchreibeDatei(ordner + QLatin1Char('/') + QLatin1String(name), alles.mid(anfang, ende - anfang));
    anfang = ende + trenner.size();
  }
  return ordner;
}

}  // namespace Fuzz
