#pragma once
#include <QFile>
#include <QTemporaryDir>

#include "data/Programmzustand.h"
#include "data/Saetze.h"
#include "data/Satzdatei.h"
#include "officials/Kampfrichterdatei.h"

// A program folder with WkTitel.Dat (one event per given section number, the
// section's date "dd.05.2027") and Kari.Dat (the placeholder and the given officials).
struct Kampfrichterordner {
  QTemporaryDir ordner;

  explicit Kampfrichterordner(const QList<int>& abschnitte, const QList<TKampfrichter>& kampfrichter = {}) {
    QList<TWettkampf> wettkaempfe{TWettkampf{}};
    for (int a : abschnitte) {
      TWettkampf w;
      w.WkNr = QString::number(wettkaempfe.size());
      w.Abschnitt = static_cast<quint8>(a);
      w.Datum = QStringLiteral("%1.05.2027").arg(a, 2, 10, QLatin1Char('0'));
      wettkaempfe.append(w);
    }
    ErsetzeDatei(Pfad("WkTitel.Dat"), Pfad("WkTitel.neu"), wettkaempfe);
    QList<TKampfrichter> kari{PlatzhalterKampfrichter()};
    kari.append(kampfrichter);
    ErsetzeDatei(Pfad("Kari.Dat"), Pfad("Kari.tmp"), kari);
    Programm::SetzeProgrammordner(ordner.path());
  }

  QString Pfad(const char* name) const { return ordner.filePath(QLatin1String(name)); }

  QByteArray Kari() const {
    QFile f(Pfad("Kari.Dat"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

inline TKampfrichter Kampfrichter(const QString& name, int gruppe, const QList<int>& einsaetze) {
  TKampfrichter k;
  k.Name = name;
  k.Gruppe = static_cast<quint8>(gruppe);
  for (int i : einsaetze) k.Einsaetze[i] = true;
  return k;
}

// The 288 bytes of a record, laid out by hand: length byte and name (ASCII),
// group at 31, section flags from 32.
inline QByteArray Satzbytes(const QByteArray& name, int gruppe, const QList<int>& einsaetze) {
  QByteArray b(288, '\0');
  b[0] = static_cast<char>(name.size());
  b.replace(1, name.size(), name);
  b[31] = static_cast<char>(gruppe);
  for (int i : einsaetze) b[32 + i] = 1;
  return b;
}

inline QByteArray PlatzhalterBytes() {
  QByteArray b(288, '\0');
  b[0] = 30;
  b.replace(1, 30, QByteArray(30, ' '));
  return b;
}
