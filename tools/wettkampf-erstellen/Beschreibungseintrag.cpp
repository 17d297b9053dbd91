/*
 * Wraps one JSON object so that a reader gets checked values or an exception, never a half-valid
 * one. The constructor refuses unknown keys; after that the getters fetch through Wert, which
 * handles missing values, and then test type and range themselves. Failures in the getters end in
 * Fehler, which puts the object's current name before the message. JSON null counts as missing
 * throughout, so an optional key set to null gives the default.
 */
#include "Beschreibungseintrag.h"

#include <cmath>
#include <stdexcept>

#include "kern/common/Cp1252.h"

Beschreibungseintrag::Beschreibungseintrag(const QJsonObject& objekt, QString name, const QStringList& schluessel)
    : m_Objekt(objekt), m_Name(std::move(name)) {
  for (const QString& k : m_Objekt.keys())
    if (!schluessel.contains(k)) Fehler(QStringLiteral("unknown key \"%1\" (known: %2)").arg(k, schluessel.join(", ")));
}

// Does not return; the getters rely on this and go on after a call as if the check had passed.
void Beschreibungseintrag::Fehler(const QString& was) const {
  throw std::runtime_error(QStringLiteral("%1: %2").arg(m_Name, was).toStdString());
}

QJsonValue Beschreibungseintrag::Wert(const char* schluessel, bool pflicht) const {
  const QJsonValue w = m_Objekt.value(QLatin1String(schluessel));
  if (pflicht && (w.isUndefined() || w.isNull())) Fehler(QStringLiteral("\"%1\" is missing").arg(schluessel));
  return w;
}

// Accepts 4711 as well as "4711", but not 47.5. JSON numbers cannot start with zeros, so a code
// such as "01067" has to be written as a string. The text is returned untrimmed.
QString Beschreibungseintrag::Text(const char* schluessel, int kapazitaet, bool pflicht) const {
  const QJsonValue w = Wert(schluessel, pflicht);
  if (w.isUndefined() || w.isNull()) return {};
  QString text;
  if (w.isString())
    text = w.toString();
  else if (w.isDouble() && w.toDouble() == std::floor(w.toDouble()))
    text = QString::number(w.toInteger());
  else
    Fehler(QStringLiteral("\"%1\" must be a text").arg(schluessel));
  // Blanks alone do not satisfy a required key; an optional one may be empty.
  if (pflicht && text.trimmed().isEmpty()) Fehler(QStringLiteral("\"%1\" is empty").arg(schluessel));
  if (text.size() > kapazitaet)
    Fehler(QStringLiteral("\"%1\" has %2 characters, at most %3 fit").arg(schluessel).arg(text.size()).arg(kapazitaet));
  if (!Cp1252::Darstellbar(text))
    Fehler(QStringLiteral("\"%1\" holds a character that Windows-1252 cannot hold: \"%2\"").arg(schluessel, text));
  return text;
}

// Takes 2 and 2.0 but refuses 2.5. `vorgabe` is returned without a range check, so it may lie
// outside `min` to `max` to signal a missing key.
int Beschreibungseintrag::Ganzzahl(const char* schluessel, int min, int max, bool pflicht, int vorgabe) const {
  const QJsonValue w = Wert(schluessel, pflicht);
  if (w.isUndefined() || w.isNull()) return vorgabe;
  const double d = w.toDouble(std::nan(""));
  // Tested on the double before the cast, so the cast neither cuts off a fraction nor overflows.
  if (!w.isDouble() || d != std::floor(d) || d < min || d > max)
    Fehler(QStringLiteral("\"%1\" must be a whole number from %2 to %3").arg(schluessel).arg(min).arg(max));
  return static_cast<int>(d);
}

double Beschreibungseintrag::Betrag(const char* schluessel) const {
  const QJsonValue w = Wert(schluessel, false);
  if (w.isUndefined() || w.isNull()) return 0.0;
  if (!w.isDouble() || w.toDouble() < 0 || w.toDouble() > 1e9)
    Fehler(QStringLiteral("\"%1\" must be an amount in Euro, 0 or more").arg(schluessel));
  return w.toDouble();
}

bool Beschreibungseintrag::Wahrheit(const char* schluessel) const {
  const QJsonValue w = Wert(schluessel, false);
  if (w.isUndefined() || w.isNull()) return false;
  if (!w.isBool()) Fehler(QStringLiteral("\"%1\" must be true or false").arg(schluessel));
  return w.toBool();
}

QJsonArray Beschreibungseintrag::Liste(const char* schluessel, bool pflicht) const {
  const QJsonValue w = Wert(schluessel, pflicht);
  if (w.isUndefined() || w.isNull()) return {};
  if (!w.isArray()) Fehler(QStringLiteral("\"%1\" must be a list").arg(schluessel));
  return w.toArray();
}

QStringList Beschreibungseintrag::Texte(const char* schluessel, int anzahl, int kapazitaet) const {
  const QJsonArray liste = Liste(schluessel, false);
  if (liste.size() > anzahl) Fehler(QStringLiteral("\"%1\" holds at most %2 texts").arg(schluessel).arg(anzahl));
  QStringList texte;
  for (qsizetype k = 0; k < liste.size(); ++k) {
    const QString name = QStringLiteral("%1[%2]").arg(schluessel).arg(k + 1);
    const QByteArray feld = name.toUtf8();
    // Each element is wrapped as an object with a single key, so that Text applies its own checks
    // and names the element in messages, counted from 1: "Altersklassen[2]". Passing true refuses
    // null and blank elements. `feld` must outlive the call, as Text only gets a pointer to its
    // bytes.
    texte.append(Beschreibungseintrag({{name, liste.at(k)}}, m_Name, {name}).Text(feld.constData(), kapazitaet, true));
  }
  return texte;
}

// The key is required here; for an optional object callers ask Hat first.
Beschreibungseintrag Beschreibungseintrag::Objekt(const char* schluessel, const QString& name,
                                                  const QStringList& schluesselDarin) const {
  const QJsonValue w = Wert(schluessel, true);
  if (!w.isObject()) Fehler(QStringLiteral("\"%1\" must be an object").arg(schluessel));
  return Beschreibungseintrag(w.toObject(), name, schluesselDarin);
}

// An index past the end gives an undefined value and therefore the same error as an element of the
// wrong type.
Beschreibungseintrag EintragAus(const QJsonArray& liste, qsizetype index, const QString& name,
                                const QStringList& schluessel) {
  if (!liste.at(index).isObject())
    throw std::runtime_error(QStringLiteral("%1: must be an object").arg(name).toStdString());
  return Beschreibungseintrag(liste.at(index).toObject(), name, schluessel);
}
