#pragma once
#include <QValidator>

class QLineEdit;

// Input check of text fields whose content goes into a file, by the rule of
// Zeichenregel.h: only characters that Windows-1252 holds, no control characters,
// no ";", no space but the blank at either end.
// `auchVerboten` names further characters the field refuses.
class Zeichenpruefer : public QValidator {
 public:
  explicit Zeichenpruefer(QObject* eltern, QString auchVerboten = {});
  State validate(QString& text, int& position) const override;

 private:
  QString m_AuchVerboten;
};

// Gives the field the check above; a character it refuses sounds the error beep,
// as does typing beyond the field's length.
void PruefeZeichen(QLineEdit* feld, const QString& auchVerboten = {});
