#pragma once
#include <QString>

// The checks of the start-up that need no window, and their messages in `sprache`
// (the desktop's language while no flag is clicked yet).
namespace Start {

// The files a start needs that are missing, each name followed by two blanks, in
// the order tested: the organiser's four files in the competition folder (the
// folder rule of data/Wettkampfordner.h), the three help files in the installation's
// help folder.
struct Fehlend {
  QString Ordner;
  QString Hilfe;
  bool Leer() const { return Ordner.isEmpty() && Hilfe.isEmpty(); }
};
Fehlend FehlendeDateien(const QString& ordner, const QString& hilfeordner);
// Names each folder that lacks files with the files missing there.
QString OrdnerMeldung(const QString& ordner, const QString& hilfeordner, const Fehlend& fehlend, char sprache);

// The refusal of a folder whose absolute path is too long (Wettkampfordner::PfadZuLang).
QString PfadMeldung(const QString& ordner, char sprache);

// "Arial" passes when the font system resolves it to Arial or to its
// metric-compatible substitute Liberation Sans.
bool SchriftGenuegt(const QString& aufgeloesteFamilie);
QString SchriftMeldung(char sprache);

// The events' date range of WkTitel.Dat (Datumsbereich, data/Wettkampfdaten.h).
// A damaged file raises DateiFehler.
QString Zeitraum(const QString& wettkampfPfad);

// Milliseconds the splash screen stays at least: 5000, or QEL_SPLASH_MS.
int SplashDauer();

}  // namespace Start
