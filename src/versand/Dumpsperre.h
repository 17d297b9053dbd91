#pragma once

// While one lives, the process cannot be dumped or traced by other processes of the
// user (no core file holds a password it keeps); the last one gone restores what was.
class Dumpsperre {
 public:
  Dumpsperre();
  ~Dumpsperre();
  Dumpsperre(const Dumpsperre&) = delete;
  Dumpsperre& operator=(const Dumpsperre&) = delete;
};

// Whether the process may be dumped now.
bool ProzessDumpbar();
