#pragma once
#include <QString>
#include <QStringList>

#include "kern/data/Saetze.h"

// What a slot of the entry dialog shows beside its event list: the memo's three
// lines and the text of the time field. `sprache` is 'D', 'E' or 'F'.

// The fee with two decimals, a decimal comma unless English, and " Euro".
QString Meldegeldtext(double betrag, char sprache);

// The event's number and title in the language: "4 – 100 m Freistil" (the number
// alone when there is no title).
QString Wettkampfzeile(const TWettkampf& wettkampf, char sprache);

// The message naming the entries (their Wettkampfzeile) that the person data no
// longer admit: they stay until the record is saved.
QString UnpassendeMeldungenText(const QStringList& wettkaempfe, char sprache);

// Line 1 the title of the language, trimmed; line 2 the sex word with two tabs and the
// year text (individual mode) or alone (relay mode); line 3 date, section and fee.
QStringList Meldeangaben(const TWettkampf& wettkampf, double meldegeld, bool einzelmodus, char sprache);

// A slot as shown: used when its list shows an event, else empty.
struct Slotanzeige {
  bool Benutzt = false;  // the time field is shown
  QString Zeittext;      // the time field's text: the slot's time, or the no-time text
  QStringList Memo;      // empty for an empty slot
};

// `wettkampf` is the event the slot's list shows, nullptr for "   0"; `slot` the
// working record's slot, whose time stays when another event is picked.
Slotanzeige ZeigeSlot(const TMeldung& slot, const TWettkampf* wettkampf, double meldegeld, bool einzelmodus,
                      char sprache, bool mitStunden);

// Enter in slot k's time field moves to the next visible slot's list, from the last
// visible one (slot 20, or the slot limit `meldezahl`; 0 means all 20) to slot 1.
int NaechsterSlot(int slot, int meldezahl);
