#!/usr/bin/env bash
# Fault run: the creation run on a nearly full disk (a small tmpfs), COUNT times with
# the free room stepped from none to more than the archive needs. Each run ends with
# exit 0 and a whole archive as the only file in Export, or with exit 1, one plain
# line on stderr beside the check's warnings, the earlier archive unchanged and no room taken (no temporary file,
# no loose document); with room again, the next run succeeds.
# Needs root for the tmpfs mount; exit 77 (skipped) without it.
#   tools/fehlerlaeufe/lauf-volle-platte.sh [COUNT] [BUILD_BIN]
set -euo pipefail
ANZAHL=${1:-40}
BIN=${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/bin}
fehler() { echo "FAIL (run $i, $frei KiB free): $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "SKIP: mounting a tmpfs needs root"; exit 77; }

tmp=$(mktemp -d)
aufraeumen() { mountpoint -q "$tmp/platte" && umount "$tmp/platte"; rm -rf "$tmp"; }
trap aufraeumen EXIT
mkdir "$tmp/platte"
mount -t tmpfs -o size=16m tmpfs "$tmp/platte" || { echo "SKIP: no tmpfs mount"; exit 77; }
wk=$tmp/platte/wk
"$BIN/qel-benchmark-verein" "$wk"
lauf() { "$BIN/qel-transfer-cli" export "$wk" --declarations-confirmed --no-print >"$tmp/aus" 2>"$tmp/fehler"; }
i=0 frei=all
lauf || fehler "the first run with room failed: $(cat "$tmp/fehler")"
archiv=$(cat "$tmp/aus")
groesse=$(stat -c %s "$archiv")
reste() { find "$tmp/platte" -regextype posix-extended -regex '.*\.[A-Za-z0-9]{6}$' -not -name '*.Dat'; }

fehlschlaege=0
for i in $(seq 1 "$ANZAHL"); do
  cp "$archiv" "$tmp/vorher.zip"
  # from no room at all to twice the archive's size
  frei=$(( (i - 1) * 2 * groesse / 1024 / (ANZAHL > 1 ? ANZAHL - 1 : 1) ))
  verfuegbar=$(df --output=avail -k "$tmp/platte" | tail -1)
  fallocate -l $(( (verfuegbar - frei) * 1024 )) "$tmp/platte/fueller" 2>/dev/null ||
    head -c $(( (verfuegbar - frei) * 1024 )) /dev/zero >"$tmp/platte/fueller" 2>/dev/null || true
  vorher=$(df --output=avail -k "$tmp/platte" | tail -1)
  if lauf; then
    unzip -tq "$archiv" >/dev/null || fehler "exit 0 with a damaged archive"
    [ "$(ls "$wk/Export")" = "$(basename "$archiv")" ] || fehler "exit 0 leaves more than the archive: $(ls "$wk/Export")"
  else
    code=$?
    fehlschlaege=$((fehlschlaege + 1))
    [ $code -eq 1 ] || fehler "exit $code instead of 1"
    # the check's warnings come first, each on a line of its own
    [ "$(grep -cv '^qel-transfer-cli: \(Hinweis\|Warning\|Avertissement\): ' "$tmp/fehler")" -eq 1 ] ||
      fehler "not one line besides the warnings on stderr: $(cat "$tmp/fehler")"
    cmp -s "$archiv" "$tmp/vorher.zip" || fehler "the earlier archive changed"
    [ -z "$(reste)" ] || fehler "temporary files left: $(reste)"
    nachher=$(df --output=avail -k "$tmp/platte" | tail -1)
    [ "$nachher" -ge "$vorher" ] || fehler "the failed run took $((vorher - nachher)) KiB: $(ls "$wk/Export" | head -3)"
  fi
  rm -f "$tmp/platte/fueller"
  lauf || fehler "with room again the run failed: $(cat "$tmp/fehler")"
  [ "$(ls "$wk/Export")" = "$(basename "$archiv")" ] || fehler "the next run leaves more than the archive: $(ls "$wk/Export")"
done
echo "$ANZAHL runs on a full disk, $fehlschlaege refused with a plain message, nothing left behind"
