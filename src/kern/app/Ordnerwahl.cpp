/*
 * Turns a chosen path into a competition folder, checks it, and keeps the list of recent folders
 * in the user's settings. AlsOrdner gives the absolute form in which equal folders compare equal
 * as text, which Merke relies on to avoid duplicates.
 */
#include "kern/app/Ordnerwahl.h"

#include <QDir>
#include <QFileInfo>

#include "kern/app/Startpruefung.h"
#include "kern/common/Einstellungen.h"
#include "kern/common/Hilfedateien.h"
#include "kern/data/DateiFehler.h"
#include "kern/data/Dateipfade.h"
#include "kern/data/Wettkampfdaten.h"
#include "kern/data/Wettkampfordner.h"

namespace Ordnerwahl {

QString AlsOrdner(const QString& pfad) {
  const QFileInfo info(pfad);
  // A path that does not exist is treated as a folder, not as a file.
  return QDir::cleanPath(info.isFile() ? info.absolutePath() : info.absoluteFilePath());
}

QString Pruefe(const QString& ordner, char sprache) {
  // a path the system refuses holds no files either: its length is the reason to name
  if (Wettkampfordner::PfadZuLang(ordner)) return Start::PfadMeldung(ordner, sprache);
  const Start::Fehlend fehlend = Start::FehlendeDateien(ordner, Hilfeordner());
  if (!fehlend.Leer()) return Start::OrdnerMeldung(ordner, Hilfeordner(), fehlend, sprache);
  return {};
}

// The help folder stands in for the competition folder too; only the help half of the result is
// read.
bool HilfeVollstaendig() { return Start::FehlendeDateien(Hilfeordner(), Hilfeordner()).Hilfe.isEmpty(); }

QStringList Zuletzt() {
  QStringList da;
  for (const QString& o : Einstellungen::Wettkampfordner())
    if (da.size() < MaxZuletzt && QFileInfo(o).isDir()) da.append(o);
  return da;
}

void Merke(const QString& ordner) {
  QStringList liste = Einstellungen::Wettkampfordner();
  liste.removeAll(ordner);
  liste.prepend(ordner);
  Einstellungen::SetzeWettkampfordner(liste.mid(0, MaxZuletzt));
}

QString Bezeichnung(const QString& ordner) {
  try {
    return LeseVeranstaltung(Dateipfade::Binde(ordner).Veranstaltung).Bezeichnung.trimmed();
  } catch (const DateiFehler&) {
    return {};
  }
}

QString Vorschlag(const QString& definition, const QString& bezeichnung) {
  const QString neben = QFileInfo(definition).absolutePath();
  QString name;
  for (const QChar c : bezeichnung)
    if (c.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(c)) name += c;
  // Closes the gaps left by removed characters: "A / B" has become "A" and "B" with two blanks
  // between, and keeps one.
  name = name.simplified();
  while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
  if (name.isEmpty()) name = QStringLiteral("Wettkampf");
  // The first try has no number, then follow "Cup 2", "Cup 3" and so on. Nothing is created here.
  for (int n = 1;; ++n) {
    const QString ordner = neben + QLatin1Char('/') + name + (n == 1 ? QString() : QStringLiteral(" %1").arg(n));
    if (!QFileInfo::exists(ordner)) return ordner;
  }
}

QString Kurzpfad(const QString& pfad, int zeichen) {
  if (pfad.size() <= zeichen) return pfad;
  // For 64 characters 31 stay at the end and 32 at the beginning, which with the "…" makes 64
  // again.
  const qsizetype hinten = (zeichen - 1) / 2, vorn = zeichen - 1 - hinten;
  return pfad.left(vorn) + QStringLiteral("…") + pfad.right(hinten);
}

}  // namespace Ordnerwahl
