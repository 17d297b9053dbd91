/*
 * Joins a command's synopses and its description into one help text, which ends just as the
 * description does.
 */
#include "cli/Aufrufzeilen.h"

QString Hilfetext(const QStringList& aufrufe, const Sprachtext& text, char sprache) {
  QString hilfe = NachSprache(sprache, "Aufruf:", "Usage:", "Utilisation :") + QLatin1Char('\n');
  for (const QString& aufruf : aufrufe) hilfe += QStringLiteral("  ") + aufruf + QLatin1Char('\n');
  return hilfe + QLatin1Char('\n') + text.In(sprache);
}
