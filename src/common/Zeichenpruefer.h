#pragma once
#include <QValidator>

// Input check of text fields whose content goes into a file: only characters that
// Windows-1252 holds, and no control characters (a name never spans lines).
class Zeichenpruefer : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int& position) const override;
};
