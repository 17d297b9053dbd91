/*
 * Renders a finding in the asked language; only a positive line number precedes the reason.
 */
#include "dsv/DsvBefund.h"

QString DsvBefund::GrundText(char sprache) const { return Grund.In(sprache); }

QString DsvBefund::Text(char sprache) const {
  if (Zeile <= 0) return GrundText(sprache);
  return Sprachtext("Zeile %1: %2", "line %1: %2", "ligne %1 : %2").In(sprache).arg(Zeile).arg(GrundText(sprache));
}
