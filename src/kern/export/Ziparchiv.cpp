#include "kern/export/Ziparchiv.h"

#include <QDateTime>
#include <QThread>
#include <minizip/zip.h>
#include <zlib.h>

#include <cstring>
#include <limits>
#include <new>
#include <optional>

#include "kern/output/Dokumentablage.h"
#include "kern/output/Exportname.h"

namespace {

using Grund = DateiFehler::Grundtext;

bool Gepackt(const QString& name) {
  static const QStringList endungen{".ZIP", ".LZH", ".ARC", ".ARJ", ".ZOO"};
  for (const QString& e : endungen)
    if (name.endsWith(e, Qt::CaseInsensitive)) return true;
  return false;
}

constexpr int Gespeichert = 0, Deflate = Z_DEFLATED;
constexpr unsigned long Utf8Name = 1 << 11;
constexpr unsigned long UnixVersion20 = (3 << 8) | 20;   // made on Unix, version 2.0: deflate
constexpr unsigned long Klartextdatei = 0100644u << 16;  // a plain file, rw-r--r--
constexpr qsizetype Puffergroesse = 1 << 20;
// Documents not yet written wait with at most this many bytes, packed or not.
constexpr qint64 Wartegrenze = 16 << 20;

// The wording in each language with the reason in that language for %1.
Grund Mit(const char* d, const char* e, const char* f, const DateiFehler& innen) {
  return {QString::fromUtf8(d).arg(innen.Grund('D')), QString::fromUtf8(e).arg(innen.Grund('E')),
          QString::fromUtf8(f).arg(innen.Grund('F'))};
}

// The zip format counts sizes and places in 32 bits, entries in 16; the archive stays
// within them (minizip would go on in zip64 records).
DateiFehler ZuGross(const QString& archiv) {
  return DateiFehler(
      archiv, DateiFehler::Operation::Schreiben,
      Grund::Aus("Es würde größer, als ein Zip-Archiv sein kann.", "It would grow larger than a zip archive can be.",
                 "Elle deviendrait plus grande qu'une archive zip ne peut l'être."));
}

// A document that zlib could not pack, by zlib's code.
DateiFehler Packfehler(const QString& dokument, int code) {
  if (code == Z_MEM_ERROR)
    return DateiFehler(dokument, DateiFehler::Operation::Schreiben,
                       Grund::Aus("Der Speicher reichte nicht, um die Dokumente zu packen.",
                                  "There was not enough memory to pack the documents.",
                                  "La mémoire n'a pas suffi pour compresser les documents."));
  return DateiFehler(
      dokument, DateiFehler::Operation::Schreiben,
      Grund::Aus("Das Dokument „%1“ ließ sich nicht packen (zlib: %2).",
                 "The document \"%1\" could not be packed (zlib: %2).",
                 "Le document « %1 » n'a pas pu être compressé (zlib : %2).", dokument, QString::number(code)));
}

// minizip could not start the archive: it only fails for want of memory there.
DateiFehler KeinSpeicher(const QString& archiv) {
  return DateiFehler(archiv, DateiFehler::Operation::Schreiben,
                     Grund::Aus("Der Speicher reichte nicht, um das Archiv anzulegen.",
                                "There was not enough memory to start the archive.",
                                "La mémoire n'a pas suffi pour créer l'archive."));
}

// One zlib stream per packing thread, reset for every document: its 270 KiB of
// state are not allocated anew each time. `m_Code` is zlib's answer when it
// could not be made.
class Deflater {
 public:
  Deflater() : m_Code(deflateInit2(&m_Z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY)) {}
  ~Deflater() {
    if (m_Code == Z_OK) deflateEnd(&m_Z);
  }
  QByteArray Packe(const QString& name, const QByteArray& roh) {
    if (m_Code != Z_OK) throw Packfehler(name, m_Code);
    deflateReset(&m_Z);
    QByteArray aus(qsizetype(deflateBound(&m_Z, uLong(roh.size()))), Qt::Uninitialized);
    m_Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(roh.constData()));
    m_Z.avail_in = uInt(roh.size());
    m_Z.next_out = reinterpret_cast<Bytef*>(aus.data());
    m_Z.avail_out = uInt(aus.size());
    const int code = deflate(&m_Z, Z_FINISH);
    if (code != Z_STREAM_END) throw Packfehler(name, code == Z_OK ? Z_BUF_ERROR : code);
    aus.resize(qsizetype(m_Z.total_out));
    aus.squeeze();
    return aus;
  }

 private:
  z_stream m_Z{};
  int m_Code;
};

// What making or checking an announced document raised: it ends the run as it
// stands, not as a failure of the archive.
struct Dokumentfehler {
  std::exception_ptr Fehler;
};

}  // namespace

struct Ziparchiv::Packstueck {
  QByteArray name;
  int methode = Deflate;
  quint32 crc = 0;
  quint64 roh = 0;
  QByteArray bytes;  // packed
};

// The archive's bytes on their way to the temporary file, through minizip's file
// functions: what is appended collects in a buffer; when minizip goes back to fill
// in an entry's CRC and sizes, the buffer is patched, or the file where that part
// is already written. A failure waits in `Fehler` for the caller, as it cannot pass
// through minizip's C code; after Verwirf nothing more is written.
class Ziparchiv::Strom {
 public:
  explicit Strom(Ersatzdatei& datei) : m_Datei(datei) {
    m_Puffer.reserve(Puffergroesse + (64 << 10));
    m_Funktionen.zopen64_file = [](voidpf strom, const void*, int) -> voidpf { return strom; };
    m_Funktionen.zread_file = [](voidpf, voidpf, void*, uLong) -> uLong { return 0; };
    m_Funktionen.zwrite_file = [](voidpf, voidpf strom, const void* bytes, uLong laenge) -> uLong {
      return static_cast<Strom*>(strom)->Schreibe(static_cast<const char*>(bytes), laenge);
    };
    m_Funktionen.ztell64_file = [](voidpf, voidpf strom) -> ZPOS64_T { return static_cast<Strom*>(strom)->m_Stelle; };
    m_Funktionen.zseek64_file = [](voidpf, voidpf strom, ZPOS64_T stelle, int woher) -> long {
      return static_cast<Strom*>(strom)->Gehe(stelle, woher);
    };
    m_Funktionen.zclose_file = [](voidpf, voidpf strom) -> int { return static_cast<Strom*>(strom)->Leere() ? 0 : -1; };
    m_Funktionen.zerror_file = [](voidpf, voidpf strom) -> int { return static_cast<Strom*>(strom)->Fehler ? 1 : 0; };
    m_Funktionen.opaque = this;
  }
  zlib_filefunc64_def* Funktionen() { return &m_Funktionen; }
  quint64 Stelle() const { return m_Stelle; }
  void Verwirf() { m_Verworfen = true; }
  bool Leere() {
    if (m_Verworfen || m_Puffer.isEmpty()) return !Fehler;
    return Tue([&] {
      m_Datei.Schreibe(m_Puffer);
      m_AufPlatte += quint64(m_Puffer.size());
      m_Puffer.resize(0);
    });
  }

  std::optional<DateiFehler> Fehler;

 private:
  template <class Tat>
  bool Tue(Tat tat) {
    if (Fehler) return false;
    try {
      tat();
      return true;
    } catch (const DateiFehler& f) {
      Fehler = f;
      return false;
    }
  }
  uLong Schreibe(const char* bytes, uLong laenge) {
    if (m_Verworfen) return laenge;
    const quint64 ende = m_AufPlatte + quint64(m_Puffer.size());
    bool gut = true;
    if (m_Stelle == ende) {
      m_Puffer.append(bytes, qsizetype(laenge));
      if (m_Puffer.size() >= Puffergroesse) gut = Leere();
    } else if (m_Stelle < m_AufPlatte) {
      gut = Leere() && Tue([&] { m_Datei.SchreibeAn(m_Stelle, bytes, qsizetype(laenge)); });
    } else {
      const qsizetype ab = qsizetype(m_Stelle - m_AufPlatte);
      const qsizetype darin = qMin(qsizetype(laenge), m_Puffer.size() - ab);
      std::memcpy(m_Puffer.data() + ab, bytes, size_t(darin));
      m_Puffer.append(bytes + darin, qsizetype(laenge) - darin);
    }
    if (!gut) return 0;
    m_Stelle += laenge;
    return laenge;
  }
  long Gehe(ZPOS64_T stelle, int woher) {
    const quint64 ende = m_AufPlatte + quint64(m_Puffer.size());
    const quint64 ziel = woher == ZLIB_FILEFUNC_SEEK_SET   ? stelle
                         : woher == ZLIB_FILEFUNC_SEEK_CUR ? m_Stelle + stelle
                                                           : ende + stelle;
    if (ziel > ende) return -1;
    m_Stelle = ziel;
    return 0;
  }

  Ersatzdatei& m_Datei;
  zlib_filefunc64_def m_Funktionen{};
  QByteArray m_Puffer;      // the bytes after m_AufPlatte
  quint64 m_AufPlatte = 0;  // bytes already in the file
  quint64 m_Stelle = 0;     // where minizip writes next
  bool m_Verworfen = false;
};

Ziparchiv::Ziparchiv(QString archiv) : m_Archiv(std::move(archiv)) {
  try {
    m_Datei = std::make_unique<Ersatzdatei>(m_Archiv);
  } catch (const DateiFehler& f) {
    throw ArchivFehler(m_Archiv, DateiFehler::Operation::Schreiben,
                       Mit("Das Archiv konnte nicht zum Schreiben geöffnet werden: %1",
                           "The archive could not be opened for writing: %1",
                           "L'archive n'a pas pu être ouverte en écriture : %1", f));
  }
  m_Strom = std::make_unique<Strom>(*m_Datei);
  m_Zip = zipOpen2_64(m_Strom.get(), APPEND_STATUS_CREATE, nullptr, m_Strom->Funktionen());
  if (!m_Zip) Fehler(KeinSpeicher(m_Archiv));
  // The thread that makes the documents writes the archive; the others pack.
  m_Packer.setMaxThreadCount(qBound(1, QThread::idealThreadCount() - 1, 6));
  const QDateTime jetzt = QDateTime::currentDateTime();
  const QDate tag = jetzt.date();
  const QTime zeit = jetzt.time();
  const unsigned long datum = ((qMax(tag.year(), 1980) - 1980) << 9) | (tag.month() << 5) | tag.day();
  m_Zeit = (datum << 16) | (zeit.hour() << 11) | (zeit.minute() << 5) | (zeit.second() / 2);
}

// Waits for the packers still at work; the temporary file goes with m_Datei.
Ziparchiv::~Ziparchiv() {
  *m_Aufgegeben = true;
  m_Packer.waitForDone();
  Verwirf();
}

void Ziparchiv::Verwirf() {
  if (!m_Zip) return;
  m_Strom->Verwirf();
  zipClose(static_cast<zipFile>(std::exchange(m_Zip, nullptr)), nullptr);
}

void Ziparchiv::GibAuf() {
  *m_Aufgegeben = true;
  m_Wartend.clear();
  Verwirf();
  m_Datei.reset();
}

void Ziparchiv::Fehler(const DateiFehler& f) {
  GibAuf();
  throw ArchivFehler(m_Archiv, DateiFehler::Operation::Schreiben,
                     Mit("Das Archiv konnte nicht geschrieben werden: %1", "The archive could not be written: %1",
                         "L'archive n'a pas pu être écrite : %1", f));
}

void Ziparchiv::Pruefe(int ergebnis) {
  if (m_Strom->Fehler) Fehler(*m_Strom->Fehler);
  if (ergebnis == ZIP_OK) return;
  Fehler(DateiFehler(m_Archiv, DateiFehler::Operation::Schreiben,
                     Grund::Aus("minizip meldete den Fehler %1.", "minizip reported the error %1.",
                                "minizip a signalé l'erreur %1.", QString::number(ergebnis))));
}

void Ziparchiv::Lege(const QString& name, QByteArray inhalt) {
  const qint64 groesse = inhalt.size();
  Reihe(
      name, [roh = std::move(inhalt)] { return roh; }, {}, groesse);
}

void Ziparchiv::Kuendige(const QString& name, Macher mache, Pruefer pruefe) {
  Reihe(name, std::move(mache), std::move(pruefe), 0);
}

void Ziparchiv::Reihe(const QString& name, Macher mache, Pruefer pruefe, qint64 groesse) {
  auto aufgabe = std::make_shared<std::packaged_task<std::shared_ptr<Packstueck>()>>(
      [name, mache = std::move(mache), pruefe = std::move(pruefe), speichern = Gepackt(name),
       aufgegeben = m_Aufgegeben] {
        thread_local Deflater deflater;
        if (*aufgegeben) return std::shared_ptr<Packstueck>();
        QByteArray roh;
        try {
          roh = mache();
        } catch (...) {
          throw Dokumentfehler{std::current_exception()};
        }
        // the check reads the bytes while they are packed
        std::future<void> pruefung;
        if (pruefe) pruefung = std::async(std::launch::async, [&pruefe, &roh] { pruefe(roh); });
        auto p = std::make_shared<Packstueck>();
        try {
          p->name = name.toUtf8();
          p->roh = quint64(roh.size());
          p->crc = quint32(
              crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(roh.constData()), size_t(roh.size())));
          p->methode = speichern ? Gespeichert : Deflate;
          p->bytes = speichern ? roh : deflater.Packe(name, roh);
        } catch (const std::bad_alloc&) {
          throw Packfehler(name, Z_MEM_ERROR);
        }
        if (pruefung.valid()) try {
            pruefung.get();
          } catch (...) {
            throw Dokumentfehler{std::current_exception()};
          }
        return p;
      });
  m_Wartend.push_back({aufgabe->get_future(), groesse});
  m_WartendeBytes += groesse;
  m_Packer.start([aufgabe] { (*aufgabe)(); });
  // Written in order as they are done, without waiting while the bound allows.
  SchreibeFertige(false);
}

void Ziparchiv::SchreibeFertige(bool warten) {
  while (!m_Wartend.empty()) {
    auto& [vorne, groesse] = m_Wartend.front();
    const bool fertig = vorne.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!fertig && !warten && m_WartendeBytes <= Wartegrenze) return;
    std::shared_ptr<Packstueck> p;
    try {
      p = vorne.get();
    } catch (const Dokumentfehler& f) {
      GibAuf();
      std::rethrow_exception(f.Fehler);
    } catch (const DateiFehler& f) {
      Fehler(f);
    }
    m_WartendeBytes -= groesse;
    m_Wartend.pop_front();
    Schreibe(*p);
  }
}

// One packed document as an entry: minizip writes its header with the CRC and
// sizes of the packing threads, and the bytes as they are.
void Ziparchiv::Schreibe(const Packstueck& p) {
  constexpr quint64 Grenze = std::numeric_limits<quint32>::max();
  if (p.roh >= Grenze || quint64(p.bytes.size()) >= Grenze || m_Strom->Stelle() >= Grenze || m_Eintraege >= 0xFFFF)
    Fehler(ZuGross(m_Archiv));
  bool ascii = true;
  for (const char c : p.name) ascii = ascii && uchar(c) < 0x80;
  zip_fileinfo info{};
  info.dosDate = m_Zeit;
  info.external_fa = Klartextdatei;
  zipFile zip = static_cast<zipFile>(m_Zip);
  Pruefe(zipOpenNewFileInZip4(zip, p.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, p.methode,
                              p.methode == Deflate ? 6 : 0, 1, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr,
                              0, UnixVersion20, ascii ? 0 : Utf8Name));
  Pruefe(zipWriteInFileInZip(zip, p.bytes.constData(), unsigned(p.bytes.size())));
  Pruefe(zipCloseFileInZipRaw(zip, uLong(p.roh), p.crc));
  ++m_Eintraege;
  m_Verzeichnis += 46 + quint64(p.name.size());
}

void Ziparchiv::Schliesse() {
  SchreibeFertige(true);
  if (m_Strom->Stelle() + m_Verzeichnis >= std::numeric_limits<quint32>::max()) Fehler(ZuGross(m_Archiv));
  Pruefe(zipClose(static_cast<zipFile>(std::exchange(m_Zip, nullptr)), nullptr));
  try {
    m_Datei->Uebernimm(true);
  } catch (const DateiFehler& f) {
    Fehler(f);
  }
}

// Its documents loose or under a temporary name, and its archive under a temporary name.
bool IstLaufrest(const QString& name) {
  const QString ziel = Ersatzziel(name);
  return IstDokumentname(name) || (!ziel.isEmpty() && (IstDokumentname(ziel) || IstArchivname(ziel)));
}
