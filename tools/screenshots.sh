#!/usr/bin/env bash
# Saves a PNG of every window and dialog in German, English and French:
#   tools/screenshots.sh [FOLDER]     (default build/screenshots)
# Runs on a virtual X server (xvfb-run) on the demo competition with entries; the
# shipping dialog sends to a local test SMTP server started here.
set -euo pipefail
cd "$(dirname "$0")/.."
ZIEL="$(realpath -m "${1:-build/screenshots}")"
scripts/installiere.sh
scripts/baue.sh
DEMO="$(mktemp -d)"
POST="$(mktemp -d)"
SERVER=""
trap '[ -n "$SERVER" ] && kill "$SERVER" 2>/dev/null; rm -rf "$DEMO" "$POST"' EXIT
build/bin/qel-wettkampf-erstellen demo/demo-mit-meldungen.json "$DEMO"
coproc SMTP { exec /usr/bin/python3 tests/versand/smtpserver.py "$POST" --login verein:screenshot; }
SERVER=$SMTP_PID
read -r _ PORT <&"${SMTP[0]}"
QEL_SCREENSHOT_SMTP="127.0.0.1:$PORT" \
  xvfb-run -a -s "-screen 0 1024x768x24" build/bin/qel-screenshots "$DEMO" "$ZIEL"
echo "Screenshots in $ZIEL"
