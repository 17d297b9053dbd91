#include "Aufnahme.h"

Aufnahme::Aufnahme(const char* name, Baue baue) { Alle().append({QString::fromUtf8(name), std::move(baue)}); }

QList<Aufnahme::Eintrag>& Aufnahme::Alle() {
  static QList<Eintrag> alle;
  return alle;
}
