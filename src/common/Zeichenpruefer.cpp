#include "common/Zeichenpruefer.h"

#include <QApplication>
#include <QLineEdit>
#include <utility>

#include "common/Cp1252.h"

Zeichenpruefer::Zeichenpruefer(QObject* eltern, QString auchVerboten)
    : QValidator(eltern), m_AuchVerboten(std::move(auchVerboten)) {}

QValidator::State Zeichenpruefer::validate(QString& text, int&) const {
  for (QChar c : text)
    if (c.category() == QChar::Other_Control || c == QLatin1Char(';') || m_AuchVerboten.contains(c) ||
        Cp1252::Code(c) < 0)
      return Invalid;
  return Acceptable;
}

void PruefeZeichen(QLineEdit* feld, const QString& auchVerboten) {
  feld->setValidator(new Zeichenpruefer(feld, auchVerboten));
  QObject::connect(feld, &QLineEdit::inputRejected, feld, [] { QApplication::beep(); });
}
