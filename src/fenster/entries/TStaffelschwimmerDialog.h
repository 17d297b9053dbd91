#pragma once
#include <QDialog>
#include <QList>

#include "kern/entries/Staffeleignung.h"

class QComboBox;

// The relay dialog's choice of a team's legs: for each event the team is entered
// in, one list per position offering the club's swimmers that fit there (an empty
// item for no swimmer). Lists are named "Bein_<event>_<position>", both from 1.
class TStaffelschwimmerDialog : public QDialog {
  Q_OBJECT

 public:
  TStaffelschwimmerDialog(const QList<Beinwahl>& wahl, const QList<TEinzelmeldung>& schwimmer,
                          QWidget* parent = nullptr);
  // The legs as chosen.
  const QList<Beinwahl>& Wahl() const { return m_Wahl; }

 private:
  // The lists of event `e` offer again what fits beside the others' choice.
  void FuelleListen(qsizetype e);
  void Gewaehlt(qsizetype e, int position);

  QList<Beinwahl> m_Wahl;
  QList<TEinzelmeldung> m_Schwimmer;
  QList<QList<QComboBox*>> m_Listen;  // per event, per position
};
