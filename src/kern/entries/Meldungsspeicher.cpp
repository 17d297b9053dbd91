/*
 * Decides whether a record from the entry dialog reaches the entry file, and asks the user through
 * the callback before a write. Speichere reads the records once and uses that snapshot for the
 * position check, the comparison with the stored record and the search for a namesake; a refusal
 * at any question returns before the file is changed. Loesche asks first, then checks the position
 * and marks the record. Both are templates, and the exported functions merely choose swimmer or
 * team.
 */
#include "kern/entries/Meldungsspeicher.h"

#include <cstring>

#include "kern/common/Hinweissatz.h"
#include "kern/entries/Meldungssatz.h"

namespace {

// A Satznummer that is no position of the file is a damaged file; nothing is
// written there.
template <class T>
void PruefePosition(const Meldedatei<T>& datei, qint64 position, qint64 anzahl) {
  // Position 0, the template, counts too: with 3 records 0 to 2 are valid and 3 is refused.
  if (position < 0 || position >= anzahl)
    throw DateiFehler(datei.Pfad(), DateiFehler::Operation::Beschaedigt,
                      DateiFehler::Grundtext::Aus(
                          "Ein Satz trägt die Nummer %1, die es in der Datei nicht gibt.",
                          "A record carries the number %1, which the file does not have.",
                          "Un enregistrement porte le numéro %1, qui n'existe pas dans le fichier.", position));
}

// The short string that tells most records apart: Familienname of a swimmer,
// Altersklasse of a team. The search for a namesake compares its bytes first and
// decodes only the records that agree in it, which keeps a large club's save quick.
template <class T>
constexpr int Erkennungsfeld = 0;
// The number is the byte offset of the string's length byte in the encoded record. It must follow
// the record layout, or the search would pass over real namesakes.
template <>
constexpr int Erkennungsfeld<TEinzelmeldung> = 2;
template <>
constexpr int Erkennungsfeld<TStaffelmeldung> = 3;

bool GleicherKurzstring(const QByteArray& a, const QByteArray& b, int offset) {
  // Read as unsigned, since a length byte above 127 would turn negative as a signed char.
  const int laenge = static_cast<unsigned char>(a.at(offset));
  // At offset 2 a length of 30 needs 33 bytes; with fewer, the comparison would read past the
  // record.
  if (offset + 1 + laenge > a.size()) return true;  // damaged: decoding reports it
  return laenge == static_cast<unsigned char>(b.at(offset)) &&
         std::memcmp(a.constData() + offset + 1, b.constData() + offset + 1, laenge) == 0;
}

template <class T>
bool AndererGleicher(const QString& pfad, const QList<QByteArray>& roh, const T& satz) {
  // Encoded the same way as the file's records, so that the raw bytes can be compared.
  const QByteArray gesucht = Satzdatei::Verschluesseln(pfad, satz);
  // Starts at 1 because position 0 holds the template, which is nobody's namesake.
  for (qsizetype p = 1; p < roh.size(); ++p) {
    if (!GleicherKurzstring(roh[p], gesucht, Erkennungsfeld<T>)) continue;
    const T anderer = Satzdatei::Entschluesseln<T>(pfad, roh[p]);
    // A record is not its own namesake, hence the second test; a new one still carries 0 and so
    // excludes no stored record.
    if (anderer.Satznummer >= 1 && anderer.Satznummer != satz.Satznummer && GleicheIdentitaet(anderer, satz))
      return true;
  }
  return false;
}

template <class T>
Speicherergebnis Speichere(const Meldedatei<T>& datei, T& satz, Satzanzeige anzeige, const Rueckfrage& frage) {
  if (anzeige == Satzanzeige::NichtsGewaehlt) return Speicherergebnis::NichtsZuSpeichern;
  // A negative number is treated as a new record: it is compared with the template and later
  // placed as new.
  if (satz.Satznummer < 0) satz.Satznummer = 0;
  const QList<QByteArray> roh = Satzdatei::LeseAlle(datei.Pfad(), T::Groesse);
  PruefePosition(datei, satz.Satznummer, roh.size());
  const bool gleich = GleicherInhalt(satz, Satzdatei::Entschluesseln<T>(datei.Pfad(), roh.at(satz.Satznummer)));

  if (anzeige == Satzanzeige::Unvollstaendig) {
    if (gleich) return Speicherergebnis::NichtsZuSpeichern;
    // Yes means discard here, so the caller may go on; any other answer keeps it on the unfinished
    // record.
    return frage(Meldungsfrage::Verwerfen) == ErgebnisJa ? Speicherergebnis::NichtGespeichert
                                                         : Speicherergebnis::Abgebrochen;
  }
  if (gleich) return Speicherergebnis::Gespeichert;
  switch (frage(Meldungsfrage::Speichern)) {
    case ErgebnisJa: break;
    case ErgebnisNein: return Speicherergebnis::NichtGespeichert;
    // Closing the box without an answer counts as Cancel, so nothing is lost by it.
    default: return Speicherergebnis::Abgebrochen;
  }
  // The search runs after the user has agreed to save, and the warning appears only if it finds
  // someone. Anything but Yes leaves the file as it was.
  if (AndererGleicher(datei.Pfad(), roh, satz) && frage(Meldungsfrage::GleicherName) != ErgebnisJa)
    return Speicherergebnis::NichtGespeichert;
  if (satz.Satznummer == 0)
    datei.PlatziereNeu(satz);
  else
    datei.Schreibe(satz.Satznummer, satz);
  return Speicherergebnis::Gespeichert;
}

template <class T>
bool Loesche(const Meldedatei<T>& datei, qint16 satznummer, const Rueckfrage& frage) {
  if (frage(Meldungsfrage::Loeschen) != ErgebnisJa) return false;
  // A negative number falls back to 0, as in Speichere.
  const qint64 position = qMax<qint16>(0, satznummer);
  PruefePosition(datei, position, datei.Anzahl());
  datei.MarkiereGeloescht(position);
  return true;
}

}  // namespace

Satzanzeige AnzeigeVon(int aktiverSatz, bool slotsSichtbar) {
  if (aktiverSatz < 0) return Satzanzeige::NichtsGewaehlt;
  return slotsSichtbar ? Satzanzeige::Vollstaendig : Satzanzeige::Unvollstaendig;
}

Speicherergebnis SpeichereEinzelmeldung(const Einzelmeldedatei& datei, TEinzelmeldung& satz, Satzanzeige anzeige,
                                        const Rueckfrage& frage) {
  return Speichere(datei, satz, anzeige, frage);
}

Speicherergebnis SpeichereStaffelmeldung(const Staffelmeldedatei& datei, TStaffelmeldung& satz, Satzanzeige anzeige,
                                         const Rueckfrage& frage) {
  return Speichere(datei, satz, anzeige, frage);
}

bool LoescheEinzelmeldung(const Einzelmeldedatei& datei, qint16 satznummer, const Rueckfrage& frage) {
  return Loesche(datei, satznummer, frage);
}

bool LoescheStaffelmeldung(const Staffelmeldedatei& datei, qint16 satznummer, const Rueckfrage& frage) {
  return Loesche(datei, satznummer, frage);
}
