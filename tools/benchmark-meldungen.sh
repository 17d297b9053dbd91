#!/usr/bin/env bash
# Entry benchmarks, run by hand (not tests), for 2000 swimmers with 20 entries each in
# 300 events: the sort on closing the entry dialog and the save check, then the dialog
# itself offscreen (choosing another swimmer, closing). SWIMMERS (2000 to 32767) sizes the club.
#   tools/benchmark-meldungen.sh [WORKFOLDER] [ROUNDS] [SWIMMERS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installiere.sh
scripts/baue.sh >/dev/null
ARBEIT="${1:-$(mktemp -d)}"
rm -rf "$ARBEIT/verein" "$ARBEIT/dialog"
build/bin/qel-benchmark-meldungen "$ARBEIT/verein" "${2:-21}" "${3:-2000}"
build/bin/qel-benchmark-meldedialog "$ARBEIT/dialog" "${2:-21}" "${3:-2000}"
