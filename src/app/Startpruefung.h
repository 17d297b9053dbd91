#pragma once
#include <QString>

// The checks of the start-up that need no window, and their messages (English:
// no language is chosen while they are shown).
namespace Start {

inline constexpr int MaxPfadLaenge = 68;

// The files a start needs that are missing, each name followed by two blanks, in
// the order tested: the three help files in `hilfeordner`, then the organiser's
// four files in `ordner` (found there in any spelling). Empty when all are there.
QString FehlendeDateien(const QString& ordner, const QString& hilfeordner);
QString OrdnerMeldung(const QString& ordner, const QString& fehlend);

// More than 68 characters of the absolute path are refused.
bool PfadZuLang(const QString& ordner);
QString PfadMeldung(const QString& ordner);

// "Arial" passes when the font system resolves it to Arial or to its
// metric-compatible substitute Liberation Sans.
bool SchriftGenuegt(const QString& aufgeloesteFamilie);
QString SchriftMeldung();

// The events' date range of WkTitel.Dat (Datumsbereich, data/Wettkampfdaten.h).
// A damaged file raises DateiFehler.
QString Zeitraum(const QString& wettkampfPfad);

// Milliseconds the splash screen stays at least: 5000, or QEL_SPLASH_MS.
int SplashDauer();

}  // namespace Start
