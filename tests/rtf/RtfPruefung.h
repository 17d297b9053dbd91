#pragma once
// Helpers of the RTF tests: the written files and their group structure.
#include <QDir>
#include <QFile>

#include "export/DsvDatei.h"
#include "output/Meldegelder.h"
#include "rtf/MeldebogenRtf.h"
#include "rtf/MeldelisteRtf.h"
#include "Testhilfen.h"
#include "Wettkampfbeschreibung.h"
#include "Wettkampfordner.h"

// Depth of the groups; a brace after a backslash is text. -1 when a group closes
// that was never opened, else the depth left at the end (0: balanced).
inline int OffeneGruppen(const QByteArray& rtf) {
  int tiefe = 0;
  for (qsizetype i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '{') ++tiefe;
    if (c == '}' && --tiefe < 0) return -1;
  }
  return tiefe;
}

// The entry file, the form and the list, in the order of the creation run.
inline void SchreibeDokumente(Exportdaten& d) {
  SchreibeDsvDatei(d);
  SchreibeMeldebogenRtf(d);
  SchreibeMeldelisteRtf(d);
}

// The whole creation run of the documents, as the transfer dialog does it.
inline Exportdaten SchreibeDokumente(Fixtur& f) {
  Exportdaten d = f.Schreibe();
  d.Gelder = BerechneMeldegelder(d.Pfade);
  d.Bemerkungen = {QStringLiteral("Bitte zwei Bahnen"), QStringLiteral("Anreise am Vortag"),
                   QStringLiteral("Rückfragen an Erika")};
  d.Versicherungen = {QStringLiteral("Ich bin zur Erstellung und Abgabe der Meldungen ausdrücklich ermächtigt."),
                      QStringLiteral("Versicherungen gemäß deutscher Wettkampf-Bestimmungen :"),
                      QStringLiteral("Alle gemeldeten Aktiven und Mannschaften"),
                      QStringLiteral(" können ihre Sportgesundheit nachweisen,"),
                      QStringLiteral(" besitzen Startrecht,"),
                      QStringLiteral(" haben die Lizenzbestimmungen erfüllt."),
                      QStringLiteral(" Dies gilt auch für alle Mannschaftsteilnehmer.")};
  SchreibeDokumente(d);
  return d;
}

// The demo competition with entries laid out in `ordner`, fees added up, nothing written yet.
inline Exportdaten Demodaten(const QString& ordner) {
  ErstelleWettkampf(LeseBeschreibung(qEnvironmentVariable("QEL_QUELLE") + "/demo/demo-mit-meldungen.json"), ordner);
  QDir(ordner).mkpath(QStringLiteral("Export"));
  Exportdaten d;
  d.Pfade = Dateipfade::Binde(ordner);
  d.Exportordner = ordner + QStringLiteral("/Export");
  d.Exportname = QStringLiteral("170418-Koeln-Me-SGNeptunDuesseldorf");
  d.Vereinsteil = QStringLiteral("SGNeptunDuesseldorf");
  d.Gelder = BerechneMeldegelder(d.Pfade);
  return d;
}

inline QStringList Listenseiten(const Exportdaten& d) {
  return QDir(d.Exportordner).entryList({QStringLiteral("List-*.rtf")}, QDir::Files, QDir::Name);
}
