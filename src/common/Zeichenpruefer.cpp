/*
 * Refuses input with Invalid, never Intermediate, so the line edit keeps its old text and emits
 * inputRejected, which sounds the beep.
 */
#include "common/Zeichenpruefer.h"

#include <QApplication>
#include <QLineEdit>

#include "common/Zeichenregel.h"

QValidator::State Zeichenpruefer::validate(QString& text, int&) const {
  return PruefeText(text).Art == Zeichenfehler::Keiner ? Acceptable : Invalid;
}

void PruefeZeichen(QLineEdit* feld) {
  feld->setValidator(new Zeichenpruefer(feld));
  QObject::connect(feld, &QLineEdit::inputRejected, feld, [] { QApplication::beep(); });
}
