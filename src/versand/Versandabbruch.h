#pragma once
#include <atomic>
#include <mutex>

// A cancel shared between the window and a sending that runs on another thread.
// The engine registers the libcurl multi handle it waits on, so that a cancel
// wakes it at once instead of after the next time-out.
class Versandabbruch {
 public:
  // From any thread.
  void Ausloesen();
  bool Ausgeloest() const { return m_Ausgeloest.load(); }

  // The engine's waiting handle, or nullptr when it stops waiting on it.
  void SetzeWarten(void* multi);

 private:
  std::atomic_bool m_Ausgeloest{false};
  std::mutex m_Sperre;
  void* m_Multi = nullptr;
};
