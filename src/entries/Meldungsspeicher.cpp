/*
 * Saves and deletes the entry records of swimmers and teams through one pair of templates, with
 * the questions handed in as a callback. A save reads the file anew, compares the record with its
 * stored state, asks where they differ, and then writes it in place or has a new one placed. The
 * result tells the caller whether to go on or, with Abgebrochen, to stay on the record. A damaged
 * file comes out as DateiFehler.
 */
#include "entries/Meldungsspeicher.h"

#include "common/Hinweis.h"
#include "entries/Meldungssatz.h"

namespace {

// A Satznummer that is no position of the file is a damaged file; nothing is
// written there.
template <class T>
void PruefePosition(const Meldedatei<T>& datei, qint64 position, qint64 anzahl) {
  // With 5 records the positions 0 to 4 pass; 0 is the template.
  if (position < 0 || position >= anzahl)
    throw DateiFehler(datei.Pfad(), DateiFehler::Operation::Beschaedigt,
                      DateiFehler::Grundtext::Aus("Ein Satz trägt die Nummer %1, die es in der Datei nicht gibt.",
                                                  "A record carries the number %1, which the file does not have.",
                                                  "Un enregistrement porte le numéro %1, qui n'existe pas dans le fichier.",
                                                  position));
}

template <class T>
bool AndererGleicher(const QList<T>& alle, const T& satz) {
  // Starts at 1 to pass over the template. The comparison of numbers leaves out the record's own
  // stored copy, so a swimmer with one changed entry is not reported as his own double.
  for (qsizetype p = 1; p < alle.size(); ++p)
    if (alle[p].Satznummer >= 1 && alle[p].Satznummer != satz.Satznummer && GleicheIdentitaet(alle[p], satz))
      return true;
  return false;
}

template <class T>
Speicherergebnis Speichere(const Meldedatei<T>& datei, T& satz, Satzanzeige anzeige, const Rueckfrage& frage) {
  if (anzeige == Satzanzeige::NichtsGewaehlt) return Speicherergebnis::NichtsZuSpeichern;
  // A negative number counts as new: the record is compared with the template at position 0 and
  // later placed, not written over it.
  if (satz.Satznummer < 0) satz.Satznummer = 0;
  const QList<T> alle = LeseAlleSaetze<T>(datei.Pfad());
  PruefePosition(datei, satz.Satznummer, alle.size());
  const bool gleich = GleicherInhalt(satz, alle.at(satz.Satznummer));

  if (anzeige == Satzanzeige::Unvollstaendig) {
    if (gleich) return Speicherergebnis::NichtsZuSpeichern;
    return frage(Meldungsfrage::Verwerfen) == ErgebnisJa ? Speicherergebnis::NichtGespeichert
                                                         : Speicherergebnis::Abgebrochen;
  }
  if (gleich) return Speicherergebnis::Gespeichert;
  switch (frage(Meldungsfrage::Speichern)) {
    case ErgebnisJa: break;
    case ErgebnisNein: return Speicherergebnis::NichtGespeichert;
    default: return Speicherergebnis::Abgebrochen;
  }
  // Any answer but Yes ends as NichtGespeichert, so the dialog moves on without the change.
  if (AndererGleicher(alle, satz) && frage(Meldungsfrage::GleicherName) != ErgebnisJa)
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
  const qint64 position = qMax<qint16>(0, satznummer);
  PruefePosition(datei, position, datei.Anzahl());
  datei.MarkiereGeloescht(position);
  return true;
}

}  // namespace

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
