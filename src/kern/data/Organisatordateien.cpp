/*
 * Turns one Organisatordateien value into four record files, written one after another. Each is
 * replaced on its own, so a DateiFehler from a later one leaves the earlier files already new.
 */
#include "kern/data/Organisatordateien.h"

#include "kern/data/Dateipfade.h"
#include "kern/data/Satzdatei.h"
#include "kern/data/Wettkampfordner.h"

namespace {

template <class T>
void Schreibe(const QString& ordner, const char* name, const QList<T>& saetze) {
  const QString pfad = FindeDatei(ordner, QString::fromLatin1(name));
  ErsetzeDatei(pfad, pfad + QStringLiteral(".neu"), saetze);
}

}  // namespace

void SchreibeOrganisatordateien(const QString& ordner, const Organisatordateien& d) {
  Schreibe(ordner, Wettkampfordner::Datei::Veranstaltung, QList<TVeranstaltung>{d.Kopf});
  // TWettkampf starts with Geschlecht 'M', so the placeholder has to clear it.
  TWettkampf keinWettkampf;  // record 0 is no event
  keinWettkampf.Geschlecht = 0;
  QList<TWettkampf> wettkaempfe{keinWettkampf};
  wettkaempfe.append(d.Wettkaempfe);
  Schreibe(ordner, Wettkampfordner::Datei::Wettkampf, wettkaempfe);
  QList<TMeldegeld> gelder{{d.Pauschale}};
  // Counts events, not fees, to keep both files the same length.
  for (qsizetype i = 0; i < d.Wettkaempfe.size(); ++i) gelder.append(TMeldegeld{d.Meldegelder.value(i)});
  Schreibe(ordner, Wettkampfordner::Datei::Meldegeld, gelder);
  Schreibe(ordner, Wettkampfordner::Datei::Verein, QList<TVerein>{d.Ausrichter});
}
