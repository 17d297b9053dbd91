#!/usr/bin/env bash
# Saves a PNG of every window and dialog in German, English and French:
#   tools/screenshots.sh [FOLDER]     (default build/screenshots)
# Runs on a virtual X server (xvfb-run) on the demo competition with entries.
set -euo pipefail
cd "$(dirname "$0")/.."
ZIEL="$(realpath -m "${1:-build/screenshots}")"
scripts/installiere.sh
scripts/baue.sh
DEMO="$(mktemp -d)"
trap 'rm -rf "$DEMO"' EXIT
build/bin/qel-wettkampf-erstellen demo/demo-mit-meldungen.json "$DEMO"
xvfb-run -a -s "-screen 0 1024x768x24" build/bin/qel-screenshots "$DEMO" "$ZIEL"
echo "Screenshots in $ZIEL"
