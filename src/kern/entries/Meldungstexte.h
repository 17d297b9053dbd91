#pragma once
#include <QString>

#include "kern/common/Hinweissatz.h"
#include "kern/data/Saetze.h"
#include "kern/entries/Wettkampfeignung.h"

// The entry dialog's messages about saving, deleting and entry times, laid out
// for the message dialog. `sprache` is 'D', 'E' or 'F' (English otherwise).

enum class Meldungsfrage {
  Speichern,           // the record changed: Yes saves, No discards, Cancel stays
  GleicherName,        // another swimmer or team has the same identity: Yes saves anyway
  Verwerfen,           // the record changed but is incomplete: Yes discards, No stays
  Loeschen,            // Yes deletes the swimmer or team with all entries
  ZeitUnvollstaendig,  // a time field misses required digits (one OK button)
  OhneSpeichern,       // saving failed on a file error: Yes goes on without saving, No stays
};

// `mitStunden` only changes the text of ZeitUnvollstaendig.
Hinweis Hinweisangaben(Meldungsfrage frage, char sprache, bool mitStunden = false);

// A time field's digits (blanks for empty places) with an empty place `stelle` (1-based)
// before a typed digit: names the gap, shown as "_" (one OK button).
Hinweis Lueckenhinweis(const QString& ziffern, int stelle, char sprache);

// The digits `getippt` typed into a slot list name no event offered to `m`: which
// event that is and why it is not open (or that there is none), one OK button.
Hinweis NichtOffenHinweis(const QString& getippt, const QList<TWettkampf>& wettkaempfe, const Meldender& m,
                          char sprache);
