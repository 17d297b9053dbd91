#include "kern/dsv/DsvBefund.h"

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

void DsvBefund::Fuege(QList<DsvBefund>& befunde, int zeile, Art art, Grundtext grund) {
  if (befunde.size() == MaxBefunde) {
    // The count says there is more; a fault among the ones left out still counts.
    befunde.append({0, Art::Warnung,
                    Grundtext::Aus("Weitere Befunde werden nicht aufgeführt.", "Further findings are not listed.",
                                   "Les autres constatations ne sont pas listées.")});
  }
  if (befunde.size() > MaxBefunde) {
    if (art == Art::Fehler) befunde.last().Schwere = Art::Fehler;
    return;
  }
  befunde.append({zeile, art, std::move(grund)});
}

bool DsvBefund::HatFehler(const QList<DsvBefund>& befunde) {
  for (const DsvBefund& b : befunde)
    if (b.IstFehler()) return true;
  return false;
}
