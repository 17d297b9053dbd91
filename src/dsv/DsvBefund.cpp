#include "dsv/DsvBefund.h"

QString DsvBefund::GrundText(char sprache) const {
  switch (sprache) {
    case 'D': return Grund.D;
    case 'F': return Grund.F;
    default: return Grund.E;
  }
}

QString DsvBefund::Text(char sprache) const {
  if (Zeile <= 0) return GrundText(sprache);
  switch (sprache) {
    case 'D': return QStringLiteral("Zeile %1: %2").arg(Zeile).arg(Grund.D);
    case 'F': return QStringLiteral("ligne %1 : %2").arg(Zeile).arg(Grund.F);
    default: return QStringLiteral("line %1: %2").arg(Zeile).arg(Grund.E);
  }
}
