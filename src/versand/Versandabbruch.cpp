/*
 * Sets a cancel flag and wakes the registered curl handle, if there is one.
 */
#include "versand/Versandabbruch.h"

#include <curl/curl.h>

void Versandabbruch::Ausloesen() {
  // Set before the wake-up, so that the woken thread already finds Ausgeloest() true.
  m_Ausgeloest = true;
  const std::lock_guard<std::mutex> gesperrt(m_Sperre);
  if (m_Multi) curl_multi_wakeup(static_cast<CURLM*>(m_Multi));
}

void Versandabbruch::SetzeWarten(void* multi) {
  const std::lock_guard<std::mutex> gesperrt(m_Sperre);
  m_Multi = multi;
}
