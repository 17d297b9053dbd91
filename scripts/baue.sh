#!/usr/bin/env bash
# Configures and builds into build/ (binaries in build/bin/).
# QEL_WARNUNGEN_ALS_FEHLER=ON makes every compiler warning an error (as .ci/run does).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQEL_WARNUNGEN_ALS_FEHLER="${QEL_WARNUNGEN_ALS_FEHLER:-OFF}"
cmake --build build --parallel "${QEL_JOBS:-$(nproc)}"
