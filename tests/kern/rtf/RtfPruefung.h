#pragma once
// Helpers of the RTF tests: the written files and their group structure.
#include <QDir>
#include <QFile>

#include "kern/export/DsvDatei.h"
#include "kern/output/Exportname.h"
#include "kern/output/Laufvorbereitung.h"
#include "kern/rtf/MeldebogenRtf.h"
#include "kern/rtf/MeldelisteRtf.h"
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

// The entry file, the form and the list as loose files in the Export folder, in the run's order.
inline void SchreibeDokumente(const Exportdaten& d) {
  Ordnerablage ablage(d.Exportordner);
  SchreibeDsvDatei(d, ablage);
  SchreibeMeldebogenRtf(d, ablage);
  SchreibeMeldelisteRtf(d, ablage);
}

// The run prepared on `modell` with the fixture's remarks and declarations.
inline Exportdaten Vorbereitet(const Wettkampfmodell& modell) {
  const QStringList bemerkungen{QStringLiteral("Bitte zwei Bahnen"), QStringLiteral("Anreise am Vortag"),
                                QStringLiteral("Rückfragen an Erika")};
  const QStringList versicherungen{
      QStringLiteral("Ich bin zur Erstellung und Abgabe der Meldungen ausdrücklich ermächtigt."),
      QStringLiteral("Versicherungen gemäß deutscher Wettkampf-Bestimmungen :"),
      QStringLiteral("Alle gemeldeten Aktiven und Mannschaften"),
      QStringLiteral(" können ihre Sportgesundheit nachweisen,"),
      QStringLiteral(" besitzen Startrecht,"),
      QStringLiteral(" haben die Lizenzbestimmungen erfüllt."),
      QStringLiteral(" Dies gilt auch für alle Mannschaftsteilnehmer.")};
  return BereiteLaufVor(modell, bemerkungen, versicherungen, 'D');
}

// The documents of a creation run as loose files in the Export folder.
inline Exportdaten SchreibeDokumente(Fixtur& f) {
  const Exportdaten d = Vorbereitet(f.Schreibe().Wettkampf());
  SchreibeDokumente(d);
  return d;
}

// The form and the list pages by name: written as files, or from the fixture as a
// model in memory whose folder is not there.
inline QMap<QString, QByteArray> RtfDokumente(Fixtur& f, bool imSpeicher) {
  Speicherablage ablage;
  if (imSpeicher) {
    const Exportdaten d = Vorbereitet(OhneDateien(f).Wettkampf());
    SchreibeMeldebogenRtf(d, ablage);
    SchreibeMeldelisteRtf(d, ablage);
    return ablage.Dokumente;
  }
  const Exportdaten d = SchreibeDokumente(f);
  for (const QString& name : QDir(d.Exportordner).entryList({QStringLiteral("*.rtf")}, QDir::Files))
    ablage.Lege(name, LeseBytes(d.Exportordner + QLatin1Char('/') + name));
  return ablage.Dokumente;
}

// The demo competition with entries laid out in `ordner`, prepared for a run, nothing written yet.
inline Exportdaten Demodaten(const QString& ordner) {
  ErstelleWettkampf(LeseBeschreibung(qEnvironmentVariable("QEL_QUELLE") + "/demo/demo-mit-meldungen.json"), ordner);
  QDir(ordner).mkpath(QStringLiteral("Export"));
  return BereiteLaufVor(Wettkampfmodell::Lies(ordner), {}, {}, 'D');
}

inline QString Bogenpfad(const Exportdaten& d) { return d.Exportordner + "/" + MeldebogenName(d.Vereinsteil); }
inline QString Seitenpfad(const Exportdaten& d, int seite) {
  return d.Exportordner + "/" + ListenName(d.Vereinsteil, seite);
}

inline QStringList Listenseiten(const Exportdaten& d) {
  return QDir(d.Exportordner).entryList({QStringLiteral("Liste_der_Meldungen_-_*.rtf")}, QDir::Files, QDir::Name);
}
