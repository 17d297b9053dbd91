#pragma once
#include <QString>
#include <QStringList>

#include "fenster/common/Naht.h"

// The help window's seam for tests and tools: while a HilfeNaht lives, ZeigeHilfe opens
// no window and only records the topic. Seams nest (Naht.h).
class HilfeNaht : public Naht<HilfeNaht> {
 public:
  const QStringList& Themen() const { return m_Themen; }  // in the order asked for
  QString LetztesThema() const { return m_Themen.isEmpty() ? QString() : m_Themen.last(); }
  void Leeren() { m_Themen.clear(); }

  void Zeichne(const QString& thema) { m_Themen.append(thema); }

 private:
  QStringList m_Themen;
};
