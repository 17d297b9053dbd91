#include "common/Hilfe.h"

// Placeholder until the help window is built: records the topic only.
namespace {
QString& Letztes() {
  static QString thema;
  return thema;
}
}  // namespace

void ZeigeHilfe(const QString& thema) { Letztes() = thema; }

namespace HilfeTest {
void Aktivieren() {}
QString LetztesThema() { return Letztes(); }
}  // namespace HilfeTest
