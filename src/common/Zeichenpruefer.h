#pragma once
#include <QValidator>

class QLineEdit;

// Input check of text fields whose content goes into a file, by the rule of
// Zeichenregel.h: only characters that Windows-1252 holds, no control characters,
// no ";", no space but the blank at either end.
class Zeichenpruefer : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int& position) const override;
};

// Gives the field the check above; a character it refuses sounds the error beep,
// as does typing beyond the field's length.
void PruefeZeichen(QLineEdit* feld);
