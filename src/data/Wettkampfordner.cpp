/*
 * Ties a competition folder to its paths and header: Oeffne binds the paths, and LeseKopf, which
 * needs them, comes after it.
 */
#include "data/Wettkampfordner.h"

#include <QFileInfo>

#include "data/Wettkampfdaten.h"

bool Wettkampfordner::PfadZuLang(const QString& ordner) { return ordner.size() > MaxPfadLaenge; }

QStringList Wettkampfordner::FehlendeDateien(const QString& ordner) {
  QStringList fehlend;
  for (const char* name : {Datei::Verein, Datei::Meldegeld, Datei::Veranstaltung, Datei::Wettkampf})
    if (!QFileInfo(FindeDatei(ordner, QLatin1String(name))).isFile()) fehlend << QLatin1String(name);
  return fehlend;
}

Wettkampfordner::Wettkampfordner(const QString& ordner) { Oeffne(ordner); }

// Kopf() keeps its earlier value until LeseKopf or SetzeKopf follows.
void Wettkampfordner::Oeffne(const QString& ordner) {
  QString o = ordner;
  // The size test keeps the root "/" whole.
  if (o.size() > 1 && o.endsWith(QLatin1Char('/'))) o.chop(1);
  m_Ordner = o;
  m_Pfade = Dateipfade::Binde(o);
}

void Wettkampfordner::LeseKopf() { m_Kopf = LeseVeranstaltung(m_Pfade.Veranstaltung); }
