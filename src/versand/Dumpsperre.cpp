/*
 * Counts the live locks under a mutex: the first notes the process's dumpable flag and clears it,
 * the last sets it again if it was set.
 */
#include "versand/Dumpsperre.h"

#include <sys/prctl.h>

#include <mutex>

namespace {
std::mutex sperre;
int anzahl = 0;
int vorher = 1;
}  // namespace

Dumpsperre::Dumpsperre() {
  const std::lock_guard<std::mutex> g(sperre);
  if (anzahl++ == 0) {
    vorher = prctl(PR_GET_DUMPABLE);
    prctl(PR_SET_DUMPABLE, 0);
  }
}

Dumpsperre::~Dumpsperre() {
  const std::lock_guard<std::mutex> g(sperre);
  if (--anzahl == 0 && vorher > 0) prctl(PR_SET_DUMPABLE, 1);
}

bool ProzessDumpbar() { return prctl(PR_GET_DUMPABLE) > 0; }
