#!/usr/bin/env bash
# Configures and builds into build/ (binaries in build/bin/).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Ninja does not rerun moc for sources a pull has added to a target; make it look again.
find build -path '*_autogen/timestamp' -delete
cmake --build build --parallel "${QEL_JOBS:-$(nproc)}"
