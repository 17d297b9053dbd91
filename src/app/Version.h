#pragma once
#include <QString>

// The version number 4.2 written with three decimals and a "." behind the first
// decimal: "4.2.00".
inline QString Versionstext() {
  QString t = QString::number(4.2, 'f', 3);
  return t.insert(3, QLatin1Char('.'));
}
