/*
 * Keeps forbidden characters out of line edits: PruefeZeichen installs a validator owned by the
 * field and beeps on refused input.
 */
#include "fenster/common/Zeichenpruefer.h"

#include <QApplication>
#include <QLineEdit>
#include <utility>

#include "kern/common/Zeichenregel.h"

Zeichenpruefer::Zeichenpruefer(QObject* eltern, QString auchVerboten)
    : QValidator(eltern), m_AuchVerboten(std::move(auchVerboten)) {}

QValidator::State Zeichenpruefer::validate(QString& text, int&) const {
  for (QChar c : text)
    if (m_AuchVerboten.contains(c)) return Invalid;
  // Never Intermediate: QLineEdit would let such text stand, while Invalid makes it refuse the
  // edit.
  return PruefeText(text).Art == Zeichenfehler::Keiner ? Acceptable : Invalid;
}

void PruefeZeichen(QLineEdit* feld, const QString& auchVerboten) {
  feld->setValidator(new Zeichenpruefer(feld, auchVerboten));
  QObject::connect(feld, &QLineEdit::inputRejected, feld, [] { QApplication::beep(); });
}
