#pragma once
#include <QString>

// The characters a text may hold when it goes into a file: one rule for the input
// fields, the member-list import and the check before sending.
enum class Zeichenfehler {
  Keiner,
  Steuerzeichen,     // a name never spans lines
  Trenner,           // ";" separates the entry file's fields
  NichtDarstellbar,  // Windows-1252 cannot hold it
  Randabstand        // a space other than the blank at either end: invisible, yet it makes another name
};
struct Zeichenbefund {
  Zeichenfehler Art = Zeichenfehler::Keiner;
  qsizetype Stelle = -1;  // the first character that breaks the rule
};
Zeichenbefund PruefeText(const QString& text);
