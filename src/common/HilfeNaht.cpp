/*
 * Nests seams through one global pointer: construction saves the previous one, destruction
 * restores it.
 */
#include "common/HilfeNaht.h"

namespace {
HilfeNaht* g_Aktive = nullptr;
}  // namespace

HilfeNaht::HilfeNaht() : m_Vorige(g_Aktive) { g_Aktive = this; }

HilfeNaht::~HilfeNaht() { g_Aktive = m_Vorige; }

HilfeNaht* HilfeNaht::Aktive() { return g_Aktive; }
