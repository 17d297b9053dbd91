#include "common/Zeichenpruefer.h"

#include <QApplication>
#include <QLineEdit>

#include "common/Cp1252.h"

QValidator::State Zeichenpruefer::validate(QString& text, int&) const {
  for (QChar c : text)
    if (c.category() == QChar::Other_Control || c == QLatin1Char(';') || Cp1252::Code(c) < 0) return Invalid;
  return Acceptable;
}

void PruefeZeichen(QLineEdit* feld) {
  feld->setValidator(new Zeichenpruefer(feld));
  QObject::connect(feld, &QLineEdit::inputRejected, feld, [] { QApplication::beep(); });
}
