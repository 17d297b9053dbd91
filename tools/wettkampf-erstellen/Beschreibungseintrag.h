#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// One JSON object of a competition description, named for messages ("event 12",
// "swimmer 3"). Every getter checks type, range and capacity and throws
// std::runtime_error naming the object and the key; unknown keys are refused
// so that a misspelt key does not silently fall back to its default.
class Beschreibungseintrag {
 public:
  Beschreibungseintrag(const QJsonObject& objekt, QString name, const QStringList& schluessel);

  const QString& Name() const { return m_Name; }
  void Umbenennen(QString name) { m_Name = std::move(name); }
  bool Hat(const char* schluessel) const { return m_Objekt.contains(QLatin1String(schluessel)); }

  // A text of at most `kapazitaet` Windows-1252 characters; integral numbers are taken as text.
  QString Text(const char* schluessel, int kapazitaet, bool pflicht) const;
  int Ganzzahl(const char* schluessel, int min, int max, bool pflicht, int vorgabe = 0) const;
  double Betrag(const char* schluessel) const;  // >= 0, default 0
  bool Wahrheit(const char* schluessel) const;  // default false
  QJsonArray Liste(const char* schluessel, bool pflicht) const;
  // A list of at most `anzahl` texts, each as Text() checks it.
  QStringList Texte(const char* schluessel, int anzahl, int kapazitaet) const;
  Beschreibungseintrag Objekt(const char* schluessel, const QString& name, const QStringList& schluesselDarin) const;

  [[noreturn]] void Fehler(const QString& was) const;

 private:
  QJsonValue Wert(const char* schluessel, bool pflicht) const;

  QJsonObject m_Objekt;
  QString m_Name;
};

// The object at `index` of `liste`, named `name`.
Beschreibungseintrag EintragAus(const QJsonArray& liste, qsizetype index, const QString& name,
                                const QStringList& schluessel);
