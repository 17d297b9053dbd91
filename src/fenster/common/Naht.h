#pragma once

// What every seam for tests and tools shares: while one lives it answers in place of
// the real window; seams of a kind nest, the newest answers, and its end restores the
// one before (or the real window). A seam derives as `class X : public Naht<X>`.
template <class Art>
class Naht {
 public:
  Naht(const Naht&) = delete;
  Naht& operator=(const Naht&) = delete;

  // The seam of this kind that answers now; nullptr while the real window shows.
  static Art* Aktive() { return s_Aktive; }

 protected:
  Naht() : m_Vorige(s_Aktive) { s_Aktive = static_cast<Art*>(this); }
  ~Naht() { s_Aktive = m_Vorige; }

 private:
  Art* m_Vorige;
  static inline Art* s_Aktive = nullptr;
};
