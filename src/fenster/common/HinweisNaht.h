#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "fenster/common/Hinweis.h"
#include "fenster/common/Naht.h"

// The message dialog's seam for tests and tools. While a HinweisNaht lives, ZeigeHinweis
// shows no dialog: each message is recorded and answered with the next queued result.
// Seams nest (Naht.h).
// Tests of the dialog itself lay a message out with THinweisTrans::Vorbereiten and
// inspect the widgets instead.
class HinweisNaht : public Naht<HinweisNaht> {
 public:
  using Meldung = Hinweis;
  using Fehlschlag = std::function<void(const QString& grund)>;

  // Strict: a message that no queued answer covers, whose answer none of its buttons
  // gives, or whose default is none of its buttons, is reported to `fehlschlag` with its
  // text; it then takes its default button.
  explicit HinweisNaht(Fehlschlag fehlschlag);
  // Lenient: a message that no queued answer covers takes its default button.
  HinweisNaht();

  // Queues the results the next messages are answered with, in order.
  void Antworten(const QList<int>& ergebnisse);
  const QList<Meldung>& Verlauf() const { return m_Verlauf; }
  void Leeren();  // forgets the record and the queued answers

  // Records the message and returns its answer.
  int Beantworte(const Meldung& m);

 private:
  Fehlschlag m_Fehlschlag;
  QList<int> m_Antworten;
  QList<Meldung> m_Verlauf;
};
