#!/usr/bin/env bash
# Installs what is missing, builds, lays out the demo competition in
# demo-wettkampf/ (kept when it is already there) and starts the program in it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/installiere.sh
scripts/baue.sh
if [ ! -d demo-wettkampf ]; then
  build/bin/qel-wettkampf-erstellen demo/demo.json demo-wettkampf
fi
if [ -x build/bin/qel-transfer ]; then
  cd demo-wettkampf && exec ../build/bin/qel-transfer "$@"
else
  echo "The demo competition is in demo-wettkampf/; the program itself is not built yet."
fi
