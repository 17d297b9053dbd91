/*
 * Keeps the registered pictures and the demo competition in function-local statics, so static
 * Aufnahme objects in other files find the list constructed.
 */
#include "Aufnahme.h"

#include "kern/data/Wettkampfordner.h"

Aufnahme::Aufnahme(const char* name, Baue baue) { Alle().append({QString::fromUtf8(name), std::move(baue)}); }

QList<Aufnahme::Eintrag>& Aufnahme::Alle() {
  static QList<Eintrag> alle;
  return alle;
}

Wettkampfordner& Aufnahme::Demo() {
  static Wettkampfordner demo;
  return demo;
}
