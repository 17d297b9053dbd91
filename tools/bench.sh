#!/usr/bin/env bash
# The benchmarks, run by hand (not tests), on a generated large club (1000 swimmers and
# 200 teams with 20 entries each, 50 officials, 300 events) and at the file maximum
# (32 767 swimmers): the creation run without printing, with the format-5 file, with the
# club entry list of format 8 (--dsv 8) and with both (--dsv all), each beside zip -6
# packing the same documents (medians of ROUNDS interleaved runs, and each run against
# the zip -6 beside it: min, median and max of those ratios with the load), the check
# before sending, the run printing as PDF files, peak memory; the best times proposed
# from 20 000 results at 1000 and at 10 000 swimmers (each 10 000 run against the 1000
# run beside it); the start of the command line (--version); then the entry dialog's
# file work and the dialog itself (2000 swimmers and the maximum), the swimmer import,
# and the desktop program's start to its first painted main screen without the splash
# minimum (told by the program itself, QEL_ERSTES_BILD=1, under Xvfb with openbox where
# they are there). As root the folders lie on a loop-mounted journalled ext4 image,
# elsewhere in a temporary folder.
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
# the three sets of loose documents at the maximum take about 800 MB
if [ "$(id -u)" -eq 0 ]; then
  truncate -s 4G "$tmp/platte.img" && mkfs.ext4 -q -F "$tmp/platte.img" &&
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
#   paare "TIMES" "TIMES BESIDE" [LABEL]
paare() {
  awk -v l="$1" -v z="$2" -v was="${3:-run / zip -6, pairwise median}" -v last="$(cut -d' ' -f1 /proc/loadavg)" 'BEGIN {
    n = split(l, a, " "); split(z, b, " ")
    for (i = 1; i <= n; ++i) q[i] = a[i] / (b[i] > 0 ? b[i] : 1)
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && q[j - 1] > q[j]; --j) { t = q[j]; q[j] = q[j - 1]; q[j - 1] = t }
    printf "  %-34s %6.2f  (min %.2f, max %.2f, load %s)\n", was, q[int((n + 1) / 2)], q[1], q[n], last
  }'
}
lauf() { "$BIN/qel-transfer-cli" export "$1" --declarations-confirmed --no-print "${@:2}"; }
# the mean time of one run of a short command, in tenths of a millisecond, over N runs
mittel() {
  local n=$1 s e; shift
  s=$(date +%s%N)
  for _ in $(seq "$n"); do "$@" >/dev/null 2>&1 || true; done
  e=$(date +%s%N)
  awk -v t=$((e - s)) -v n="$n" 'BEGIN { printf "%.1f", t / n / 1e6 }'
}

listen=(5 8 all)
for schwimmer in 1000 32767; do
  wk=$P/verein-$schwimmer
  "$BIN/qel-benchmark-verein" "$wk" "$schwimmer"
  # the facts a list of format 8 needs in a folder of this package's organiser, kept by this first run
  lauf "$wk" --dsv 8 --pool-length 25 --timing AUTOMATISCH --section-start 1=09:00 --section-start 2=14:00 \
    --section-start 3=09:00 --section-start 4=14:00 >/dev/null 2>&1
  declare -A L=() Z=()
  for art in "${listen[@]}"; do
    lauf "$wk" --dsv "$art" >/dev/null 2>&1
    mkdir "$P/lose-$schwimmer-$art" && unzip -q "$wk"/Export/*.Zip -d "$P/lose-$schwimmer-$art"
  done
  C=()
  for _ in $(seq "$RUNDEN"); do
    for art in "${listen[@]}"; do
      L[$art]+=" $(ms lauf "$wk" --dsv "$art")"
      Z[$art]+=" $(cd "$P/lose-$schwimmer-$art" && rm -f "$P/z6.zip" && ms zip -q -6 -j "$P/z6.zip" ./*)"
    done
    C+=("$(ms "$BIN/qel-transfer-cli" check "$wk")")
  done
  for art in "${listen[@]}"; do
    lose=$P/lose-$schwimmer-$art
    lauf "$wk" --dsv "$art" >/dev/null 2>&1
    (cd "$lose" && rm -f "$P/z6.zip" && zip -q -6 -j "$P/z6.zip" ./*)
    read -ra l <<<"${L[$art]}"
    read -ra z <<<"${Z[$art]}"
    echo "$schwimmer swimmers, --dsv $art: $(ls "$lose" | wc -l) documents, $(cat "$lose"/* | wc -c) bytes;" \
      "archive $(stat -c %s "$wk"/Export/*.Zip) bytes, zip -6 $(stat -c %s "$P/z6.zip") bytes"
    printf '  %-34s %6s ms  (%s)\n' "run, --no-print (median)" "$(median "${l[@]}")" "${l[*]}"
    printf '  %-34s %6s ms  (%s)\n' "zip -6 of the same documents" "$(median "${z[@]}")" "${z[*]}"
    # each run against the zip -6 beside it, so that a change of load touches both alike
    paare "${l[*]}" "${z[*]}"
    printf '  %-34s %6s MiB\n' "peak memory of the run" \
      "$(spitze "$BIN/qel-transfer-cli" export "$wk" --declarations-confirmed --no-print --dsv "$art")"
  done
  printf '  %-34s %6s ms\n' "check (median)" "$(median "${C[@]}")"
done

# Best times: two result lists of 10 000 results each (tools/ergebnisliste.py), merged
# into an empty store and proposed for every entry of the club, nothing written.
echo "best times from 20 000 results (--dry-run --overwrite), 1000 and 10 000 swimmers:"
for schwimmer in 1000 10000; do
  "$BIN/qel-benchmark-verein" "$P/bestzeiten-$schwimmer" "$schwimmer"
  for bahn in 25 50; do tools/ergebnisliste.py "$schwimmer" 10000 "$bahn" "$bahn" >"$P/ergebnisse-$schwimmer-$bahn.dsv8"; done
done
bestzeiten() {
  XDG_DATA_HOME=$P/bestzeitenspeicher "$BIN/qel-transfer-cli" best-times "$P/bestzeiten-$1" --dry-run --overwrite \
    --from-results "$P/ergebnisse-$1-25.dsv8" --from-results "$P/ergebnisse-$1-50.dsv8"
}
B1=() B10=()
for _ in $(seq "$RUNDEN"); do
  B1+=("$(ms bestzeiten 1000)")
  B10+=("$(ms bestzeiten 10000)")
done
printf '  %-34s %6s ms  (%s)\n' "1000 swimmers (median)" "$(median "${B1[@]}")" "${B1[*]}"
printf '  %-34s %6s ms  (%s)\n' "10 000 swimmers (median)" "$(median "${B10[@]}")" "${B10[*]}"
paare "${B10[*]}" "${B1[*]}" "10 000 / 1000, pairwise median"

echo "start of the command line (mean of 20 runs, each of ROUNDS rounds):"
V=()
for _ in $(seq "$RUNDEN"); do V+=("$(mittel 20 "$BIN/qel-transfer-cli" --version)"); done
printf '  %-34s %6s ms  (%s)\n' "--version (median)" "$(median "${V[@]}")" "${V[*]}"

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
