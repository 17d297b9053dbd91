#!/usr/bin/env bash
# The benchmarks, run by hand (not tests), on a generated large club (1000 swimmers and
# 200 teams with 20 entries each, 50 officials, 300 events) and at the file maximum
# (32 767 swimmers): the creation run without printing beside zip -6 packing the same
# documents (medians of ROUNDS interleaved runs, and each run against the zip -6 beside it:
# min, median and max of those ratios with the load), the check before sending, the run
# printing as PDF files, peak memory; then the entry dialog's file work and the dialog
# itself (2000 swimmers and the maximum), the swimmer import, and the desktop program's start
# to its first painted main screen without the splash minimum (told by the program itself,
# QEL_ERSTES_BILD=1, under Xvfb with openbox where they are there). As root the folders lie on a
# loop-mounted journalled ext4 image, elsewhere in a temporary folder.
#   tools/bench.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
RUNDEN=${1:-11}
scripts/installiere.sh
scripts/baue.sh >/dev/null
BIN=$PWD/build/bin
tmp=$(mktemp -d)
aufraeumen() { mountpoint -q "$tmp/platte" && umount "$tmp/platte"; rm -rf "$tmp"; }
trap aufraeumen EXIT
mkdir "$tmp/platte"
ort="a temporary folder"
if [ "$(id -u)" -eq 0 ]; then
  truncate -s 1G "$tmp/platte.img" && mkfs.ext4 -q -F "$tmp/platte.img" &&
    mount -o loop "$tmp/platte.img" "$tmp/platte" 2>/dev/null && ort="a loop-mounted ext4 image"
fi
P=$tmp/platte
echo "on $ort, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

ms() { local s e; s=$(date +%s%N); "$@" >/dev/null 2>&1 || true; e=$(date +%s%N); echo $(((e - s) / 1000000)); }
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
spitze() {  # peak memory of a program in MiB
  /usr/bin/time -f %M -o "$tmp/zeit" "$@" >/dev/null 2>&1 || true
  echo $(($(cat "$tmp/zeit") / 1024))
}
# min, median and max of the ratios of two rounds' times taken pairwise, and the load now
paare() {
  awk -v l="$1" -v z="$2" -v last="$(cut -d' ' -f1 /proc/loadavg)" 'BEGIN {
    n = split(l, a, " "); split(z, b, " ")
    for (i = 1; i <= n; ++i) q[i] = a[i] / (b[i] > 0 ? b[i] : 1)
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && q[j - 1] > q[j]; --j) { t = q[j]; q[j] = q[j - 1]; q[j - 1] = t }
    printf "  %-34s %6.2f  (min %.2f, max %.2f, load %s)\n", "run / zip -6, pairwise median", q[int((n + 1) / 2)], q[1], q[n], last
  }'
}
lauf() { "$BIN/qel-transfer-cli" export "$1" --declarations-confirmed --no-print; }

for schwimmer in 1000 32767; do
  wk=$P/verein-$schwimmer lose=$P/lose-$schwimmer
  "$BIN/qel-benchmark-verein" "$wk" "$schwimmer"
  lauf "$wk" >/dev/null 2>&1
  mkdir "$lose" && unzip -q "$wk"/Export/*.Zip -d "$lose"
  L=() Z=() C=()
  for _ in $(seq "$RUNDEN"); do
    L+=("$(ms lauf "$wk")")
    Z+=("$(cd "$lose" && rm -f "$P/z6.zip" && ms zip -q -6 -j "$P/z6.zip" ./*)")
    C+=("$(ms "$BIN/qel-transfer-cli" check "$wk")")
  done
  l=$(median "${L[@]}") z=$(median "${Z[@]}")
  echo "$schwimmer swimmers: $(ls "$lose" | wc -l) documents, $(cat "$lose"/* | wc -c) bytes;" \
    "archive $(stat -c %s "$wk"/Export/*.Zip) bytes, zip -6 $(stat -c %s "$P/z6.zip") bytes"
  printf '  %-34s %6s ms  (%s)\n' "run, --no-print (median)" "$l" "${L[*]}"
  printf '  %-34s %6s ms  (%s)\n' "zip -6 of the same documents" "$z" "${Z[*]}"
  # each run against the zip -6 beside it, so that a change of load touches both alike
  paare "${L[*]}" "${Z[*]}"
  printf '  %-34s %6s ms\n' "check (median)" "$(median "${C[@]}")"
  printf '  %-34s %6s MiB\n' "peak memory of the run" \
    "$(spitze "$BIN/qel-transfer-cli" export "$wk" --declarations-confirmed --no-print)"
done

wk=$P/verein-1000
export CUPS_SERVER=/nonexistent/cups.sock  # no printer in sight: each printout is a PDF file
D=()
for _ in 1 2 3; do D+=("$(ms "$BIN/qel-transfer-cli" export "$wk" --declarations-confirmed)"); done
echo "1000 swimmers, printing:"
printf '  %-34s %6s ms  (%s)\n' "run printing as PDF (median of 3)" "$(median "${D[@]}")" "${D[*]}"
printf '  %-34s %6s MiB\n' "its peak memory" "$(spitze "$BIN/qel-transfer-cli" export "$wk" --declarations-confirmed)"

echo "the entry dialog's files and the dialog, 2000 swimmers with 20 entries each:"
"$BIN/qel-benchmark-meldungen" "$P/meldungen" "$RUNDEN"
"$BIN/qel-benchmark-meldedialog" "$P/dialog" "$RUNDEN"
echo "the entry dialog at the maximum, 32 767 swimmers:"
"$BIN/qel-benchmark-meldedialog" "$P/dialog-max" "$RUNDEN" 32767
echo "the swimmer import, 2000 swimmers into 2000:"
"$BIN/qel-benchmark-import" 2000

# From the launch to the first painted main screen, as the program tells it; one X server
# (with openbox where it is installed) for all rounds.
if command -v xvfb-run >/dev/null; then
  echo "start of the desktop program to its main screen (1000 swimmers, no splash minimum):"
  BIN=$BIN WK=$P/verein-1000 RUNDEN=$RUNDEN xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    command -v openbox >/dev/null && { openbox >/dev/null 2>&1 & sleep 1; }
    S=()
    for _ in $(seq "$RUNDEN"); do
      vor=$(date +%s%3N)
      nach=$(cd "$WK" && QEL_SPLASH_MS=0 QEL_ERSTES_BILD=1 "$BIN/qel-transfer" 2>&1 >/dev/null |
             sed -n "s/^erstes Bild .* um \([0-9]*\)$/\1/p")
      S+=($((nach - vor)))
    done
    m=$(printf "%s\n" "${S[@]}" | sort -n | awk "{a[NR] = \$1} END {print a[int((NR + 1) / 2)]}")
    printf "  %-34s %6s ms  (%s)\n" "first paint (median)" "$m" "${S[*]}"'
fi
