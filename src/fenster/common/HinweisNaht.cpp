/*
 * Answers messages in place of the dialog: each one is recorded, checked if a failure callback is
 * set, and then given the next queued result. Without a callback the checks are skipped, and an
 * empty queue yields the default result either way.
 */
#include "fenster/common/HinweisNaht.h"

#include <algorithm>

namespace {

QChar Artbuchstabe(Hinweisart art) {
  switch (art) {
    case Hinweisart::Frage: return QLatin1Char('C');
    case Hinweisart::Fehler: return QLatin1Char('E');
    case Hinweisart::Warnung: return QLatin1Char('W');
    case Hinweisart::Information: break;
  }
  return QLatin1Char('I');
}

QString Beschreibung(const HinweisNaht::Meldung& m) {
  return QStringLiteral("'%1' (%2)").arg(m.text, Artbuchstabe(m.art));
}

}  // namespace

HinweisNaht::HinweisNaht(Fehlschlag fehlschlag) : m_Fehlschlag(std::move(fehlschlag)) {}

// An empty callback tests as false, which is what makes this seam lenient.
HinweisNaht::HinweisNaht() : HinweisNaht(Fehlschlag{}) {}

void HinweisNaht::Antworten(const QList<int>& ergebnisse) { m_Antworten.append(ergebnisse); }

void HinweisNaht::Leeren() {
  m_Antworten.clear();
  m_Verlauf.clear();
}

int HinweisNaht::Beantworte(const Meldung& m) {
  // Recorded before the checks, so the history also holds a message that is then reported.
  m_Verlauf.append(m);
  if (m_Fehlschlag && (m.knoepfe.isEmpty() || m.knoepfe.size() > 3))
    m_Fehlschlag(QStringLiteral("%1 buttons on message ").arg(m.knoepfe.size()) + Beschreibung(m));
  if (m_Fehlschlag && !m.knoepfe.contains(m.vorgabe))
    m_Fehlschlag(QStringLiteral("default %1 is no button of message ").arg(int(m.vorgabe)) + Beschreibung(m));
  // A single button decides the result by itself, whatever default was named.
  const int vorgabeErgebnis = ErgebnisVon(m.knoepfe.size() == 1 ? m.knoepfe.first() : m.vorgabe);
  if (m_Antworten.isEmpty()) {
    if (m_Fehlschlag) m_Fehlschlag(QStringLiteral("unanswered message ") + Beschreibung(m));
    return vorgabeErgebnis;
  }
  // Answers are used up in order: after queueing Yes and No, the second message gets No.
  const int antwort = m_Antworten.takeFirst();
  const bool passt =
      std::any_of(m.knoepfe.begin(), m.knoepfe.end(), [antwort](Knopf k) { return ErgebnisVon(k) == antwort; });
  if (!passt && m_Fehlschlag)
    m_Fehlschlag(QStringLiteral("answer %1 is no button of message ").arg(antwort) + Beschreibung(m));
  return antwort;
}
