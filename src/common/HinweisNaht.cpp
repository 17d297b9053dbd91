/*
 * Answers messages from a queue of results filled by Antworten, logging each message first and
 * reporting through m_Fehlschlag when the queue is empty or the answer fits no button.
 */
#include "common/HinweisNaht.h"

#include "common/Hinweis.h"

namespace {

QString Beschreibung(const HinweisNaht::Meldung& m) {
  return QStringLiteral("'%1' (%2)").arg(m.text, QChar::fromLatin1(m.art));
}

}  // namespace

HinweisNaht::HinweisNaht(Fehlschlag fehlschlag) : m_Fehlschlag(std::move(fehlschlag)) {}

HinweisNaht::HinweisNaht() : HinweisNaht(Fehlschlag{}) {}

void HinweisNaht::Antworten(const QList<int>& ergebnisse) { m_Antworten.append(ergebnisse); }

void HinweisNaht::Leeren() {
  m_Antworten.clear();
  m_Verlauf.clear();
}

int HinweisNaht::Beantworte(const Meldung& m) {
  m_Verlauf.append(m);
  // A single button is the default whatever m.vorgabe says; otherwise the 1-based number is
  // clamped, so 0 gives knoepfe[0] and 5 gives knoepfe[2].
  const int vorgabe = m.anzahl == 1 ? 1 : m.vorgabe;
  const int vorgabeErgebnis = ErgebnisVon(m.knoepfe[qBound(1, vorgabe, 3) - 1]);
  if (m_Antworten.isEmpty()) {
    if (m_Fehlschlag) m_Fehlschlag(QStringLiteral("unanswered message ") + Beschreibung(m));
    return vorgabeErgebnis;
  }
  const int antwort = m_Antworten.takeFirst();
  bool passt = false;
  for (int i = 0; i < qBound(1, m.anzahl, 3); ++i) passt = passt || ErgebnisVon(m.knoepfe[i]) == antwort;
  if (!passt && m_Fehlschlag)
    m_Fehlschlag(QStringLiteral("answer %1 is no button of message ").arg(antwort) + Beschreibung(m));
  // A mismatched answer is still returned after the report.
  return antwort;
}
