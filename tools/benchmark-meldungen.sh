#!/usr/bin/env bash
# Entry benchmark, run by hand (not a test): the sort on closing the entry dialog and
# the save check, for 2000 swimmers with 20 entries each in 300 events.
#   tools/benchmark-meldungen.sh [WORKFOLDER] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installiere.sh
scripts/baue.sh >/dev/null
ARBEIT="${1:-$(mktemp -d)}"
rm -rf "$ARBEIT/verein"
build/bin/qel-benchmark-meldungen "$ARBEIT/verein" "${2:-21}"
