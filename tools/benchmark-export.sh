#!/usr/bin/env bash
# Export benchmark, run by hand (not a test): the creation run without printing
# for a large club, against zip -6 packing the same loose documents; and the run
# printing form and list as PDF files.
#   tools/benchmark-export.sh [WORKFOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installiere.sh
scripts/baue.sh >/dev/null
ARBEIT="${1:-$(mktemp -d)}"
rm -rf "$ARBEIT/verein" "$ARBEIT/lose" && mkdir -p "$ARBEIT/lose"
build/bin/qel-benchmark-verein "$ARBEIT/verein"

messe() {  # name label command...: wall time (ms) and peak memory (GNU time -v)
  local name=$1 label=$2; shift 2
  local start ende
  start=$(date +%s%N)
  /usr/bin/time -v -o "$ARBEIT/$name.time" "$@" >/dev/null
  ende=$(date +%s%N)
  echo $(((ende - start) / 1000000)) >"$ARBEIT/$name.ms"
  printf '%-32s %6s ms %8s KiB peak\n' "$label" "$(cat "$ARBEIT/$name.ms")" \
    "$(awk -F': ' '/Maximum resident/ {print $2}' "$ARBEIT/$name.time")"
}

messe lauf "creation run (qel-transfer-cli)" build/bin/qel-transfer-cli export "$ARBEIT/verein" --declarations-confirmed --no-print
# the check before sending beside the run (it finds the generated club's doubtful entries: exit 1)
messe pruefung "check (qel-transfer-cli check)" sh -c '"$0" check "$1" >/dev/null; [ $? -le 2 ]' \
  build/bin/qel-transfer-cli "$ARBEIT/verein"
# the same run printing form and list, as PDF files (no printer in sight)
CUPS_SERVER=/nonexistent/cups.sock messe druck "creation run printing as PDF" \
  build/bin/qel-transfer-cli export "$ARBEIT/verein" --declarations-confirmed
printf 'printouts: %s PDF files, %s bytes; list %s pages\n' "$(ls "$ARBEIT"/verein/Export/*.pdf | wc -l)" \
  "$(cat "$ARBEIT"/verein/Export/*.pdf | wc -c)" "$(pdfinfo "$ARBEIT/verein/Export/Meldeliste  (1_1).pdf" | awk '/^Pages/ {print $2}')"
rm -f "$ARBEIT"/verein/Export/*.pdf
ARCHIV=$(ls "$ARBEIT"/verein/Export/*.Zip)
unzip -q "$ARCHIV" -d "$ARBEIT/lose"
( cd "$ARBEIT/lose" && messe zip6 "zip -6 of the same documents" zip -q -6 -j "$ARBEIT/zip6.zip" ./* )
printf 'documents: %s files, %s bytes; archive %s bytes, zip -6 %s bytes\n' \
  "$(ls "$ARBEIT/lose" | wc -l)" "$(cat "$ARBEIT"/lose/* | wc -c)" "$(stat -c %s "$ARCHIV")" "$(stat -c %s "$ARBEIT/zip6.zip")"
awk -v a="$(cat "$ARBEIT/lauf.ms")" -v b="$(cat "$ARBEIT/zip6.ms")" \
  'BEGIN { printf "ratio run / zip -6: %.1f (aim: at most 3)\n", a / (b > 0 ? b : 1) }'
awk -v a="$(cat "$ARBEIT/pruefung.ms")" -v b="$(cat "$ARBEIT/lauf.ms")" \
  'BEGIN { printf "ratio check / run: %.2f (aim: at most 0.2)\n", a / (b > 0 ? b : 1) }'
