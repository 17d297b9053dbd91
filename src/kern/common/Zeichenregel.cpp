/*
 * Looks for the first character that breaks the rule and reports its kind and index. The two ends
 * are examined only once the whole text has passed the loop.
 */
#include "kern/common/Zeichenregel.h"

#include "kern/common/Cp1252.h"

Zeichenbefund PruefeText(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.category() == QChar::Other_Control) return {Zeichenfehler::Steuerzeichen, i};
    if (c == QLatin1Char(';')) return {Zeichenfehler::Trenner, i};
    if (Cp1252::Code(c) < 0) return {Zeichenfehler::NichtDarstellbar, i};
  }
  // An empty text has no ends: the indices 0 and -1 would lie outside it.
  if (text.isEmpty()) return {};
  for (const qsizetype i : {qsizetype(0), text.size() - 1})
    if (text[i].isSpace() && text[i] != QLatin1Char(' ')) return {Zeichenfehler::Randabstand, i};
  return {};
}
