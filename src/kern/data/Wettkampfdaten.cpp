/*
 * Fetches single records through LeseSatz and condenses the events' dates into one line of text; a
 * damaged record reaches the caller as DateiFehler.
 */
#include "kern/data/Wettkampfdaten.h"

#include <QRegularExpression>

#include "kern/common/Texthilfen.h"
#include "kern/data/Satzdatei.h"

TVeranstaltung LeseVeranstaltung(const QString& pfad) { return LeseSatz<TVeranstaltung>(pfad, 0); }

QString Datumsbereich(const QList<TWettkampf>& wettkaempfe) {
  static const QRegularExpression datum(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d\\d\\d$"));
  // Start values the wrong way round, so that the first date between them replaces both.
  QString frueheste = QStringLiteral("30001231"), spaeteste = QStringLiteral("18000101");  // yyyymmdd
  for (qsizetype i = 1; i < wettkaempfe.size(); ++i) {
    const QString& d = wettkaempfe[i].Datum;
    if (!datum.match(d).hasMatch()) continue;
    // "24.12.2023" becomes "20231224": year first, so plain text comparison orders by time. The
    // lambda below turns the key back.
    const QString schluessel = d.mid(6, 4) + d.mid(3, 2) + d.left(2);
    frueheste = std::min(frueheste, schluessel);
    spaeteste = std::max(spaeteste, schluessel);
  }
  const auto text = [](const QString& s) {
    return s.mid(6, 2) + QLatin1Char('.') + s.mid(4, 2) + QLatin1Char('.') + s.left(4);
  };
  return text(frueheste) + QStringLiteral("  -  ") + text(spaeteste);
}

double LeseMeldegeld(const QString& pfad, int wkIndex) { return LeseSatz<TMeldegeld>(pfad, wkIndex).Betrag; }
