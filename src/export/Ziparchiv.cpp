/*
 * Builds a zip archive while its documents are still being made. Lege hands each document to a
 * pool thread for checksum and compression, and SchreibeFertige takes the results from the front
 * of the queue, so the archive keeps the order of the Lege calls. Schliesse writes what is left,
 * then the directory and the end record, and has the file take its final name. Queue, buffer and
 * offset are touched only by the calling thread and have no lock, so Lege and Schliesse belong on
 * one thread. After a failure raised through Fehler, the object can only be destroyed.
 */
#include "export/Ziparchiv.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QThread>
#include <zlib.h>

#include <limits>
#include <new>

#include "output/Dokumentablage.h"

namespace {

using Grund = DateiFehler::Grundtext;

bool Gepackt(const QString& name) {
  static const QStringList endungen{".ZIP", ".LZH", ".ARC", ".ARJ", ".ZOO"};
  for (const QString& e : endungen)
    if (name.endsWith(e, Qt::CaseInsensitive)) return true;
  return false;
}

constexpr quint16 Gespeichert = 0, Deflate = 8;
constexpr quint16 Utf8Name = 1 << 11;
constexpr quint16 Version = 20;  // 2.0: deflate
constexpr qsizetype Puffergroesse = 1 << 20;
// Documents not yet written wait with at most this many bytes, packed or not.
constexpr qint64 Wartegrenze = 16 << 20;

// The wording in each language with the reason in that language for %1.
Grund Mit(const char* d, const char* e, const char* f, const DateiFehler& innen) {
  return {QString::fromUtf8(d).arg(innen.Grund('D')), QString::fromUtf8(e).arg(innen.Grund('E')),
          QString::fromUtf8(f).arg(innen.Grund('F'))};
}

// The zip format counts sizes and places in 32 bits, entries in 16.
DateiFehler ZuGross(const QString& archiv) {
  return DateiFehler(archiv, DateiFehler::Operation::Schreiben,
                     Grund::Aus("Es würde größer, als ein Zip-Archiv sein kann.",
                                "It would grow larger than a zip archive can be.",
                                "Elle deviendrait plus grande qu'une archive zip ne peut l'être."));
}

// Low byte first, as zip demands, whatever the byte order of the machine: 0x1234 is appended as 34
// 12.
void Zahl16(QByteArray& b, quint32 z) {
  b.append(char(z & 0xFF));
  b.append(char((z >> 8) & 0xFF));
}
void Zahl32(QByteArray& b, quint32 z) {
  Zahl16(b, z & 0xFFFF);
  Zahl16(b, z >> 16);
}

// One zlib stream per packing thread, reset for every document: its 270 KiB of
// state are not allocated anew each time.
class Deflater {
 public:
  Deflater() {
    // Negative window bits make zlib produce a bare deflate stream without its own header and
    // checksum, the form a zip entry holds.
    if (deflateInit2(&m_Z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
  }
  ~Deflater() { deflateEnd(&m_Z); }
  QByteArray Packe(const QByteArray& roh) {
    deflateReset(&m_Z);
    // deflateBound gives room for the worst case, so a single deflate call with Z_FINISH must
    // reach the end of the stream.
    QByteArray aus(qsizetype(deflateBound(&m_Z, uLong(roh.size()))), Qt::Uninitialized);
    m_Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(roh.constData()));
    m_Z.avail_in = uInt(roh.size());
    m_Z.next_out = reinterpret_cast<Bytef*>(aus.data());
    m_Z.avail_out = uInt(aus.size());
    if (deflate(&m_Z, Z_FINISH) != Z_STREAM_END) throw std::bad_alloc();
    aus.resize(qsizetype(m_Z.total_out));
    // The result may wait in the queue, so the unused part of the worst-case buffer is given back.
    aus.squeeze();
    return aus;
  }

 private:
  z_stream m_Z{};
};

}  // namespace

struct Ziparchiv::Packstueck {
  QByteArray name;
  quint16 methode = Deflate;
  quint32 crc = 0;
  // 64 bits wide, so that SchreibeFertige can still recognise a size that does not fit the 32-bit
  // field.
  quint64 roh = 0;
  QByteArray bytes;  // packed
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
  // The thread that makes the documents writes the archive; the others pack.
  m_Packer.setMaxThreadCount(qBound(1, QThread::idealThreadCount() - 1, 6));
  const QDateTime jetzt = QDateTime::currentDateTime();
  const QDate tag = jetzt.date();
  const QTime zeit = jetzt.time();
  // DOS date: years since 1980 from bit 9, month from bit 5, day below. 17 May 2027 gives 47, 5
  // and 17, packed as 24241. Earlier years are raised to 1980, as the field cannot hold a negative
  // count.
  m_Datum = quint16(((qMax(tag.year(), 1980) - 1980) << 9) | (tag.month() << 5) | tag.day());
  // Seconds are halved to fit five bits, so the time is exact to two seconds.
  m_Zeit = quint16((zeit.hour() << 11) | (zeit.minute() << 5) | (zeit.second() / 2));
  m_Puffer.reserve(Puffergroesse + (64 << 10));
}

// Waits for the packers still at work; the temporary file goes with m_Datei.
Ziparchiv::~Ziparchiv() { m_Packer.waitForDone(); }

// Discards the pending results and the temporary file before raising. m_Datei is empty afterwards,
// so nothing more may be written.
void Ziparchiv::Fehler(const DateiFehler& f) {
  m_Wartend.clear();
  m_Datei.reset();
  throw ArchivFehler(m_Archiv, DateiFehler::Operation::Schreiben,
                     Mit("Das Archiv konnte nicht geschrieben werden: %1", "The archive could not be written: %1",
                         "L'archive n'a pas pu être écrite : %1", f));
}

void Ziparchiv::Lege(const QString& name, QByteArray inhalt) {
  // Taken before `inhalt` is moved into the task, which leaves it without its content.
  const qint64 groesse = inhalt.size();
  // Held by a shared pointer because a packaged_task can only be moved, while the function given
  // to the pool must be copyable.
  auto aufgabe = std::make_shared<std::packaged_task<std::shared_ptr<Packstueck>()>>(
      [name = name.toUtf8(), roh = std::move(inhalt), speichern = Gepackt(name)] {
        thread_local Deflater deflater;
        auto p = std::make_shared<Packstueck>();
        p->name = name;
        p->roh = quint64(roh.size());
        p->crc = quint32(crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(roh.constData()),
                                 size_t(roh.size())));
        p->methode = speichern ? Gespeichert : Deflate;
        p->bytes = speichern ? roh : deflater.Packe(roh);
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
    // Stops at the first unfinished document, even if later ones are done, because the order must
    // hold. Above the bound it waits instead, which slows the producer: with three documents of 6
    // MiB, 18 MiB exceed 16, so the front one is awaited.
    if (!fertig && !warten && m_WartendeBytes <= Wartegrenze) return;
    const std::shared_ptr<Packstueck> p = vorne.get();
    // Must precede pop_front, which destroys the element that `groesse` refers to.
    m_WartendeBytes -= groesse;
    m_Wartend.pop_front();
    constexpr quint64 Grenze = std::numeric_limits<quint32>::max();
    // Checked before the values are narrowed to 32 bits below, where a larger one would be cut off
    // silently.
    if (p->roh >= Grenze || quint64(p->bytes.size()) >= Grenze || m_Versatz >= Grenze || m_Eintraege.size() >= 0xFFFF)
      Fehler(ZuGross(m_Archiv));
    bool ascii = true;
    // An ASCII name has the same bytes in UTF-8, so the flag is set only for other names.
    for (const char c : p->name) ascii = ascii && uchar(c) < 0x80;
    const Eintrag e{p->name, p->crc, quint32(p->bytes.size()), quint32(p->roh), quint32(m_Versatz), p->methode,
                    ascii ? quint16(0) : Utf8Name};
    QByteArray kopf;
    kopf.reserve(30 + e.name.size());
    Zahl32(kopf, 0x04034b50);
    Felder(kopf, e);
    Zahl16(kopf, 0);  // no extra field
    kopf.append(e.name);
    Haenge(kopf);
    Haenge(p->bytes);
    m_Eintraege.append(e);
  }
}

void Ziparchiv::Felder(QByteArray& b, const Eintrag& e) const {
  Zahl16(b, Version);
  Zahl16(b, e.flags);
  Zahl16(b, e.methode);
  Zahl16(b, m_Zeit);
  Zahl16(b, m_Datum);
  Zahl32(b, e.crc);
  Zahl32(b, e.gepackt);
  Zahl32(b, e.roh);
  Zahl16(b, quint32(e.name.size()));
}

void Ziparchiv::Haenge(const QByteArray& bytes) {
  // Counts buffered bytes as well, so m_Versatz is the length of the archive so far and gives each
  // header its place.
  m_Versatz += quint64(bytes.size());
  if (m_Puffer.size() + bytes.size() <= Puffergroesse) {
    m_Puffer.append(bytes);
    return;
  }
  // Bytes that do not fit go straight to the file, but only after the buffered ones, which belong
  // before them.
  Leere();
  try {
    m_Datei->Schreibe(bytes);
  } catch (const DateiFehler& f) {
    Fehler(f);
  }
}

void Ziparchiv::Leere() {
  try {
    m_Datei->Schreibe(m_Puffer);
  } catch (const DateiFehler& f) {
    Fehler(f);
  }
  // Unlike clear(), this keeps the reserved memory for the next round.
  m_Puffer.resize(0);
}

void Ziparchiv::Schliesse() {
  SchreibeFertige(true);
  // Read only after all documents are written: this is where the directory starts, and the end
  // record must name the place.
  const quint64 anfang = m_Versatz;
  QByteArray verzeichnis;
  for (const Eintrag& e : m_Eintraege) {
    Zahl32(verzeichnis, 0x02014b50);
    Zahl16(verzeichnis, (3 << 8) | Version);  // made on Unix
    Felder(verzeichnis, e);
    Zahl32(verzeichnis, 0);  // no extra field, no comment
    Zahl32(verzeichnis, 0);  // disk 0, no internal attributes
    // The Unix mode sits in the upper 16 bits; the host number 3 above tells readers to take it as
    // such.
    Zahl32(verzeichnis, 0100644u << 16);  // a plain file, rw-r--r--
    Zahl32(verzeichnis, e.versatz);
    verzeichnis.append(e.name);
  }
  Haenge(verzeichnis);
  if (m_Versatz >= std::numeric_limits<quint32>::max())
    Fehler(ZuGross(m_Archiv));
  QByteArray ende;
  Zahl32(ende, 0x06054b50);
  Zahl32(ende, 0);  // this disk, the directory's disk
  Zahl16(ende, quint32(m_Eintraege.size()));
  Zahl16(ende, quint32(m_Eintraege.size()));
  Zahl32(ende, quint32(m_Versatz - anfang));
  Zahl32(ende, quint32(anfang));
  Zahl16(ende, 0);  // no comment
  Haenge(ende);
  // Without this the end of the archive would still be in the buffer when the file takes its name.
  Leere();
  try {
    m_Datei->Uebernimm(true);
  } catch (const DateiFehler& f) {
    Fehler(f);
  }
}

// The names the run gives (base name "yymmdd-…-Me-…", the entry form, the list
// pages), loose or with the six characters of a temporary name.
bool IstLaufrest(const QString& name) {
  // An archive counts only with the temporary suffix, documents with or without it:
  // "270517-X-Me-1.zip" is a finished archive and does not match, "270517-X-Me-1.zip.a1B2c3" does.
  static const QRegularExpression rest(
      QStringLiteral(R"(^(.{6}-.*-Me-.*\.zip\.[A-Za-z0-9]{6}|)"
                     R"((.{6}-.*-Me-.*\.dsv|Meldebogen_-_.*\.rtf|Liste_der_Meldungen_-_.*\(\d{3,}\)\.rtf)(\.[A-Za-z0-9]{6})?)$)"),
      QRegularExpression::CaseInsensitiveOption);
  return rest.match(name).hasMatch();
}
