#pragma once
#include <QString>
#include <QStringList>

#include "fenster/common/Naht.h"

class QWidget;

// The folder chooser of the dialogs that take data from an earlier competition:
// starts at `start`; an empty answer means the user cancelled.
QString WaehleOrdner(QWidget* eltern, const QString& titel, const QString& start);
// The file chooser of the member list, likewise.
QString WaehleDatei(QWidget* eltern, const QString& titel, const QString& start, const QString& filter);
// The chooser of a folder still to be made: opens beside `vorschlag` with its name
// typed in, which the user may change or take elsewhere; `knopf` names its accept
// button. An empty answer means the user cancelled.
QString WaehleNeuenOrdner(QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& knopf);

// Tests answer the choosers through this seam (RAII): each call takes the next
// queued answer instead of opening a window; with none left it answers "cancelled".
// The start of the new-folder chooser is its proposal.
// Seams nest (Naht.h).
class OrdnerwahlNaht : public Naht<OrdnerwahlNaht> {
 public:
  explicit OrdnerwahlNaht(QStringList antworten = {}) : m_Antworten(std::move(antworten)) {}
  void Antworten(const QStringList& antworten) { m_Antworten = antworten; }
  // The start folders the choosers were opened at.
  const QStringList& Starts() const { return m_Starts; }

 private:
  friend QString NaechsteAntwort(const QString& start, bool& genaeht);
  QStringList m_Antworten, m_Starts;
};
