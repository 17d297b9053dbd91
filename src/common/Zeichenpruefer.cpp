#include "common/Zeichenpruefer.h"

#include "common/Cp1252.h"

QValidator::State Zeichenpruefer::validate(QString& text, int&) const {
  for (QChar c : text)
    if (c.category() == QChar::Other_Control || Cp1252::Code(c) < 0) return Invalid;
  return Acceptable;
}
