/*
 * Keeps a club's swum results in a tab-separated UTF-8 text file and suggests the best time for an
 * entry. Lade and NimmAuf append to m_Ergebnisse and have Verzeichne enter each position in two
 * indexes, by ID and by name; Bestes reads both and ranks what it finds. Zeile and AusZeile are
 * the two directions of the file format and must change together. Loading, merging and saving take
 * no lock themselves, so a caller that merges has to hold a Bestzeitensperre from before Lade
 * until after Speichere, or two runs overwrite each other's results.
 */
#include "kern/dsv/Bestzeiten.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <tuple>

#include "kern/common/Schwimmzeit.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Satzdatei.h"

namespace {

using Grund = DateiFehler::Grundtext;

// Written by Speichere and demanded by Lade; a changed text makes existing stores unreadable.
constexpr char Kopfzeile[] = "QEL-Transfer Bestzeiten 1";
// The list in Zeile has 16 elements, but the last one holds two columns, club and club number. A
// line therefore splits into 17 parts, which is the + 1 in AusZeile.
constexpr int AnzahlFelder = 16;

// A text field of the file: the separators cannot be in it.
QString Feld(QString text) {
  // A tab or line break inside a name would shift the columns or split the line, and Lade would
  // then refuse the whole file.
  text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text.remove(QLatin1Char('\r'));
}

// Also the identity of a result: NimmAuf takes two results with the same line for one. Changing a
// column changes what counts as a duplicate.
QString Zeile(const Einzelergebnis& e) {
  return QStringList{QString::number(e.DsvId),
                     Feld(e.Familienname),
                     Feld(e.Vorname),
                     QString::number(e.Jahrgang),
                     QString(e.Geschlecht),
                     QString::number(e.Lauf.Meter),
                     QString(e.Lauf.Technik),
                     Feld(e.Lauf.Ausuebung),
                     Feld(e.Bahn),
                     e.Datum.toString(QStringLiteral("dd.MM.yyyy")),
                     Schwimmzeit(e.Hundertstel).Dsv(),
                     Feld(e.Veranstaltung),
                     Feld(e.Ort),
                     QString::number(e.Wettkampf),
                     QString(e.Art),
                     Feld(e.Verein) + QLatin1Char('\t') + QString::number(e.Vereinsnummer)}
      .join(QLatin1Char('\t'));
}

// The inverse of Zeile. It gives a whole result or nothing, and Lade turns nothing into an error
// with the line's number.
std::optional<Einzelergebnis> AusZeile(const QString& zeile) {
  const QStringList f = zeile.split(QLatin1Char('\t'));
  if (f.size() != AnzahlFelder + 1) return std::nullopt;
  Einzelergebnis e;
  bool gut = true, zahl = false;
  // toInt gives 0 for text it cannot read, so the failure is gathered in gut and tested once at
  // the end. An empty number field fails as well.
  auto Zahl = [&](const QString& t) {
    const int n = t.toInt(&zahl);
    gut = gut && zahl;
    return n;
  };
  // A one-character field holds one character of the basic plane, or none.
  auto Zeichen = [&](const QString& t) {
    gut = gut && t.size() <= 1 && !(t.size() == 1 && t.at(0).isSurrogate());
    return t.isEmpty() ? QChar() : t.at(0);
  };
  e.DsvId = f[0].toUInt(&zahl);
  gut = zahl;
  e.Familienname = f[1];
  e.Vorname = f[2];
  e.Jahrgang = Zahl(f[3]);
  e.Geschlecht = Zeichen(f[4]);
  e.Lauf.Meter = Zahl(f[5]);
  e.Lauf.Technik = f[6].isEmpty() ? QLatin1Char('X') : Zeichen(f[6]);
  e.Lauf.Ausuebung = f[7];
  e.Bahn = f[8];
  // A missing date becomes an invalid QDate, which Zeile writes as an empty field again; the line
  // is not refused for it.
  e.Datum = QDate::fromString(f[9], QStringLiteral("dd.MM.yyyy"));
  // An unreadable time falls back to a default Schwimmzeit, and the last test refuses a time that
  // is not above zero.
  e.Hundertstel = Schwimmzeit::AusText(f[10]).value_or(Schwimmzeit()).Hundertstel();
  e.Veranstaltung = f[11];
  e.Ort = f[12];
  e.Wettkampf = Zahl(f[13]);
  e.Art = Zeichen(f[14]);
  e.Verein = f[15];
  e.Vereinsnummer = Zahl(f[16]);
  if (!gut || e.Hundertstel <= 0) return std::nullopt;
  return e;
}

// Equal for names that differ only in blanks and case: folded one character at a
// time, as QString::compare without case compares them.
QString Namensform(const QString& name) { return name.simplified().toCaseFolded(); }

// The unused parts stay empty or 0, so the key depends on the ID and the race alone; NachName does
// the same with an ID of 0.
Bestzeitenspeicher::Schluessel NachId(quint32 id, const Strecke& lauf) { return {id, {}, {}, 0, lauf}; }

Bestzeitenspeicher::Schluessel NachName(const QString& familienname, const QString& vorname, int jahrgang,
                                        const Strecke& lauf) {
  return {0, Namensform(familienname), Namensform(vorname), jahrgang, lauf};
}

// A result matches over distance, stroke and form; the number of starters is no part of it.
Strecke LaufVon(const Strecke& lauf) {
  Strecke s;
  s.Meter = lauf.Meter;
  s.Technik = lauf.Technik;
  s.Ausuebung = lauf.Ausuebung;
  return s;
}

bool GleicherName(const QString& a, const QString& b) {
  return QString::compare(a.simplified(), b.simplified(), Qt::CaseInsensitive) == 0;
}

bool UnserVerein(const Einzelergebnis& e, const TVerein& verein) {
  // Text that is no number gives 0, which counts as having no number.
  const int nummer = verein.VereinsID.trimmed().toInt();
  // Where both sides have a number it decides alone: equal club names do not help when the numbers
  // differ.
  if (nummer > 0 && e.Vereinsnummer > 0) return nummer == e.Vereinsnummer;
  // The test for an empty name keeps a club without one from matching results whose club field is
  // empty.
  return !verein.Vereinsname.trimmed().isEmpty() && GleicherName(e.Verein, verein.Vereinsname);
}

}  // namespace

Schwimmerkennung Schwimmerkennung::Von(const TEinzelmeldung& s) {
  Schwimmerkennung k;
  // A field that is empty or no number gives 0, the value that stands for no ID in Bestes and
  // Verzeichne.
  k.DsvId = s.WkPass.trimmed().toUInt();
  k.Familienname = s.Familienname.trimmed();
  // Keeps what follows the last "#": "12#Anna" gives "Anna". Without a "#" lastIndexOf gives -1,
  // so mid(0) takes the whole text.
  k.Vorname = s.Vorname.mid(s.Vorname.lastIndexOf(QLatin1Char('#')) + 1).trimmed();
  k.Jahrgang = s.Jahrgang.trimmed().toInt();
  return k;
}

QString Bestzeitenspeicher::Standardpfad() {
  // The desktop program sets only its application name, so its AppDataLocation is this.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/QEL-Transfer/Bestzeiten.txt");
}

// A missing file is an empty store, as on the first run. Any other trouble throws, so that a
// caller cannot save a half-read store over the full one.
Bestzeitenspeicher Bestzeitenspeicher::Lade(const QString& pfad) {
  Bestzeitenspeicher s;
  QFile datei(pfad);
  if (!datei.exists()) return s;
  if (!datei.open(QIODevice::ReadOnly))
    throw DateiFehler(pfad, DateiFehler::Operation::Oeffnen,
                      DateiFehler::GrundVon(datei, DateiFehler::Operation::Oeffnen));
  const QByteArray bytes = datei.readAll();
  if (datei.error() != QFileDevice::NoError)
    throw DateiFehler(pfad, DateiFehler::Operation::Lesen, DateiFehler::GrundVon(datei, DateiFehler::Operation::Lesen));
  // Read in another encoding, the next save would put U+FFFD in for good.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // Decoded in one piece: the stateless decoder reports a character broken off at the end of the
  // file as an error too.
  const QString text = utf8(bytes);
  if (utf8.hasError()) {
    throw DateiFehler(pfad, DateiFehler::Operation::Beschaedigt,
                      Grund::Aus("Die Datei ist nicht in UTF-8 geschrieben; sie wird nicht gelesen, damit kein "
                                 "Speichern ihre Zeichen verdirbt.",
                                 "The file is not written in UTF-8; it is not read, so that no save spoils its "
                                 "characters.",
                                 "Le fichier n'est pas écrit en UTF-8 ; il n'est pas lu, afin qu'aucun "
                                 "enregistrement n'abîme ses caractères."));
  }
  const QStringList zeilen = text.split(QLatin1Char('\n'));
  if (zeilen.value(0).trimmed() != QLatin1String(Kopfzeile))
    throw DateiFehler(pfad, DateiFehler::Operation::Beschaedigt,
                      Grund::Aus("Die Datei ist kein Bestzeitenspeicher dieses Programms.",
                                 "The file is no best-time store of this program.",
                                 "Le fichier n'est pas un registre des meilleurs temps de ce programme."));
  for (qsizetype i = 1; i < zeilen.size(); ++i) {
    // The line break after the last result leaves an empty last part, which is passed over here.
    // The index starts at 0, so the message gives i + 1 as the line.
    if (zeilen[i].trimmed().isEmpty()) continue;
    const std::optional<Einzelergebnis> e = AusZeile(zeilen[i]);
    if (!e)
      throw DateiFehler(pfad, DateiFehler::Operation::Beschaedigt,
                        Grund::Aus("Zeile %1 lässt sich nicht lesen.", "Line %1 cannot be read.",
                                   "La ligne %1 ne peut pas être lue.", i + 1));
    // Append first, then index: Verzeichne reads the result back from its position.
    s.m_Ergebnisse.append(*e);
    s.Verzeichne(s.m_Ergebnisse.size() - 1);
  }
  return s;
}

// Writes the whole store anew each time, header first, by way of a second file ending in ".neu".
void Bestzeitenspeicher::Speichere(const QString& pfad) const {
  Satzdatei::LegeOrdnerAn(QFileInfo(pfad).absolutePath());
  QByteArray text = QByteArray(Kopfzeile) + '\n';
  for (const Einzelergebnis& e : m_Ergebnisse) text += Zeile(e).toUtf8() + '\n';
  Satzdatei::ErsetzeInhalt(pfad, pfad + QStringLiteral(".neu"), text);
}

// The lock lies on a file of its own ending in ".lock", so it does not depend on what Speichere
// does with the store. The constructor returns with the lock held or throws.
Bestzeitensperre::Bestzeitensperre(const QString& speicherpfad) {
  Satzdatei::LegeOrdnerAn(QFileInfo(speicherpfad).absolutePath());
  const QString datei = speicherpfad + QStringLiteral(".lock");
  const QByteArray name = QFile::encodeName(datei);
  // O_CLOEXEC keeps a started program from inheriting the handle and with it the lock; O_NOFOLLOW
  // refuses a link in the place of the lock file.
  m_Handle = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (m_Handle < 0) m_Handle = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // flock needs no write
  if (m_Handle < 0)
    throw DateiFehler(datei, DateiFehler::Operation::Erzeugen,
                      DateiFehler::Systemgrund(errno, QString::fromLocal8Bit(std::strerror(errno)),
                                               DateiFehler::Operation::Erzeugen));
  // Another run merges a few lists at most; one that holds it for a minute is stuck.
  for (int versuch = 0; versuch < 1200; ++versuch) {
    // Asks without blocking, so that the wait can end: 1200 tries 50 ms apart make about a minute.
    // An error other than a held lock or an interruption ends it at once.
    if (::flock(m_Handle, LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Saved before close can change errno. The number then tells a lock held too long from a failing
  // system call.
  const int fehlernummer = errno;
  ::close(m_Handle);
  if (fehlernummer == EWOULDBLOCK)
    throw DateiFehler(speicherpfad, DateiFehler::Operation::Schreiben,
                      Grund::Aus("Ein anderes QEL-Transfer liest gerade Ergebnisse ein und wird nicht fertig.",
                                 "Another QEL-Transfer is reading results into it and does not finish.",
                                 "Un autre QEL-Transfer y lit des résultats et ne finit pas."));
  throw DateiFehler(datei, DateiFehler::Operation::Schreiben,
                    DateiFehler::Systemgrund(fehlernummer, QString::fromLocal8Bit(std::strerror(fehlernummer)),
                                             DateiFehler::Operation::Schreiben));
}

// Closing the handle releases the lock. The file itself stays, so later runs lock the same one.
Bestzeitensperre::~Bestzeitensperre() { ::close(m_Handle); }

// Returns how many results were new, so reading the same list twice gives 0 the second time.
// Results of other clubs are passed over and not counted.
int Bestzeitenspeicher::NimmAuf(const QList<Einzelergebnis>& ergebnisse, const TVerein& verein) {
  QSet<QString> da;
  for (const Einzelergebnis& e : m_Ergebnisse) da.insert(Zeile(e));
  int neu = 0;
  for (const Einzelergebnis& e : ergebnisse) {
    if (!UnserVerein(e, verein)) continue;
    const QString z = Zeile(e);
    if (da.contains(z)) continue;
    // Entered at once, so that a result listed twice in the same batch is also taken once.
    da.insert(z);
    m_Ergebnisse.append(e);
    Verzeichne(m_Ergebnisse.size() - 1);
    ++neu;
  }
  return neu;
}

// Starter is left out of the hash. LaufVon leaves it at its default in the keys built here, so it
// does not tell them apart either.
size_t qHash(const Bestzeitenspeicher::Schluessel& s, size_t saat) {
  return qHashMulti(saat, s.DsvId, s.Familienname, s.Vorname, s.Jahrgang, s.Lauf.Meter, s.Lauf.Technik,
                    s.Lauf.Ausuebung);
}

// The indexes hold positions, not pointers, which stay right while the list grows. They would go
// wrong if a result were removed or moved, and a second call for the same position would list it
// twice.
void Bestzeitenspeicher::Verzeichne(qsizetype stelle) {
  const Einzelergebnis& e = m_Ergebnisse[stelle];
  const Strecke lauf = LaufVon(e.Lauf);
  if (e.DsvId != 0) m_NachId[NachId(e.DsvId, lauf)].append(stelle);
  // every result: a swimmer without an ID is found by name even where the result has one
  m_NachName[NachName(e.Familienname, e.Vorname, e.Jahrgang, lauf)].append(stelle);
}

// Matches by ID and by name compete on equal terms: a faster result found by name wins over a
// slower one found by ID, and the suggestion carries that it rests on the name. Without a match
// the answer is empty.
std::optional<Bestzeitvorschlag> Bestzeitenspeicher::Bestes(const Schwimmerkennung& s, const Strecke& lauf,
                                                            const QString& bahn) const {
  const Strecke strecke = LaufVon(lauf);
  const QList<qsizetype> perId = s.DsvId != 0 ? m_NachId.value(NachId(s.DsvId, strecke)) : QList<qsizetype>();
  const QList<qsizetype> perName = m_NachName.value(NachName(s.Familienname, s.Vorname, s.Jahrgang, strecke));
  std::optional<Bestzeitvorschlag> bestes;
  qsizetype bestesStelle = -1;
  auto Pruefe = [&](qsizetype stelle, bool nurName) {
    const Einzelergebnis& e = m_Ergebnisse[stelle];
    // With no pool asked for, each result counts as swum in another, so the time alone decides.
    // Asked for "25", a 65.00 from "25" goes before a 64.00 from "50", because false sorts before
    // true in the tuple.
    const bool andereBahn = bahn.isEmpty() || e.Bahn != bahn;
    // The pool asked for before any other; within it the fastest, and of equal times the first stored.
    if (bestes && std::tuple(bestes->AndereBahn, bestes->Zeit.Hundertstel, bestesStelle) <=
                      std::tuple(andereBahn, e.Hundertstel, stelle))
      return;
    bestes = Bestzeitvorschlag{e, nurName, andereBahn};
    bestesStelle = stelle;
  };
  for (const qsizetype stelle : perId) Pruefe(stelle, false);
  // by name only where not both have an ID
  for (const qsizetype stelle : perName)
    if (s.DsvId == 0 || m_Ergebnisse[stelle].DsvId == 0) Pruefe(stelle, true);
  return bestes;
}
