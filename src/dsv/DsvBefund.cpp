#include "dsv/DsvBefund.h"

namespace {

// A control character of the file (ESC, NUL …) shown as "\x1B": a message never
// carries one to a terminal or a window.
QString Sichtbar(const QString& text) {
  QString t;
  for (QChar c : text)
    if (c.category() == QChar::Other_Control)
      t += QStringLiteral("\\x") + QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    else
      t += c;
  return t;
}

}  // namespace

QString DsvBefund::GrundText(char sprache) const { return Sichtbar(Grund.In(sprache)); }

QString DsvBefund::Text(char sprache) const {
  if (Zeile <= 0) return GrundText(sprache);
  return Sprachtext("Zeile %1: %2", "line %1: %2", "ligne %1 : %2").In(sprache).arg(Zeile).arg(GrundText(sprache));
}
