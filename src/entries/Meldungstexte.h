#pragma once
#include <QString>

#include "common/Hinweissatz.h"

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
