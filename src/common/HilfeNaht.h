#pragma once
#include <QString>
#include <QStringList>

// The help window's seam for tests and tools: while a HilfeNaht lives, ZeigeHilfe opens
// no window and only records the topic. Seams nest; the end of one restores the one
// before (or the real help window).
class HilfeNaht {
 public:
  HilfeNaht();
  ~HilfeNaht();
  HilfeNaht(const HilfeNaht&) = delete;
  HilfeNaht& operator=(const HilfeNaht&) = delete;

  const QStringList& Themen() const { return m_Themen; }  // in the order asked for
  QString LetztesThema() const { return m_Themen.isEmpty() ? QString() : m_Themen.last(); }
  void Leeren() { m_Themen.clear(); }

  // The seam that records now; nullptr while the real help window opens.
  static HilfeNaht* Aktive();
  void Zeichne(const QString& thema) { m_Themen.append(thema); }

 private:
  HilfeNaht* m_Vorige;
  QStringList m_Themen;
};
