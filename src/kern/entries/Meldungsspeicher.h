#pragma once
#include <functional>

#include "kern/data/Meldedateien.h"
#include "kern/entries/Meldungstexte.h"

// The entry dialog's write path on the entry files: the save with its questions,
// and the delete. The questions go through `frage`, which returns the modal result
// of common/Hinweis.h (ErgebnisJa, ErgebnisNein, ErgebnisAbbruch).

using Rueckfrage = std::function<int(Meldungsfrage)>;

enum class Speicherergebnis {
  NichtsZuSpeichern,  // nothing chosen, or an incomplete record equal to the stored one
  Gespeichert,        // written, or equal to the stored record (nothing asked)
  NichtGespeichert,   // the user answered No (or discarded an incomplete record)
  Abgebrochen,        // Cancel: the caller stays where it is, with everything on screen
  Fehlgeschlagen,     // the dialog's save met a file error and the user chose to go on without it
};

// What the dialog shows: nothing chosen, a record whose slots are hidden (the
// person data are incomplete), or a record with its slots.
enum class Satzanzeige { NichtsGewaehlt, Unvollstaendig, Vollstaendig };
// In both modes: AktiverSatz -1 is nothing chosen; otherwise the visible slots decide.
Satzanzeige AnzeigeVon(int aktiverSatz, bool slotsSichtbar);

// `satz` is the record built for saving (BaueEinzelsatz, BaueStaffelsatz). It is
// compared with the record at its Satznummer (0: the template); when it differs and
// is complete, the save question and, for another live record of the same identity,
// the same-name warning decide; a new record (Satznummer 0) takes the first free
// position and its Satznummer, any other is written at its own. An incomplete record
// that differs is never written: the user is asked whether to discard it.
Speicherergebnis SpeichereEinzelmeldung(const Einzelmeldedatei& datei, TEinzelmeldung& satz, Satzanzeige anzeige,
                                        const Rueckfrage& frage);
Speicherergebnis SpeichereStaffelmeldung(const Staffelmeldedatei& datei, TStaffelmeldung& satz, Satzanzeige anzeige,
                                         const Rueckfrage& frage);

// Asks the delete question; on Yes marks the record at `satznummer` as deleted (0, a
// record never saved, marks the template) and returns true.
bool LoescheEinzelmeldung(const Einzelmeldedatei& datei, qint16 satznummer, const Rueckfrage& frage);
bool LoescheStaffelmeldung(const Staffelmeldedatei& datei, qint16 satznummer, const Rueckfrage& frage);
