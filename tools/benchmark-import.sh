#!/usr/bin/env bash
# Swimmer import benchmark, run by hand (not a test): 2000 swimmers from a CSV into a
# competition already holding 2000, through the import dialog, offscreen.
#   tools/benchmark-import.sh [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installiere.sh
scripts/baue.sh >/dev/null
build/bin/qel-benchmark-import "${1:-2000}"
