#!/usr/bin/env bash
# An export and a check read each record file of the competition folder at most once,
# whatever lists they make: counted in the system calls by strace (skipped without it).
#   test_einmal_gelesen.sh BIN SOURCE
set -euo pipefail
BIN=$1 QUELLE=$2
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "FAIL: $*" >&2; exit 1; }

wk=$tmp/wk
"$BIN/qel-wettkampf-erstellen" "$QUELLE/demo/demo-mit-meldungen.json" "$wk" >/dev/null
printf 'Anreise am Vorabend\r\n' >"$wk/Bemerk.Dat"

# zaehle NAME MAXRC ARGS...: runs the program under strace (exit codes up to MAXRC are
# its answers, not failures) and checks the opens of each file.
zaehle() {
  local name=$1 maxrc=$2 rc=0; shift 2
  strace -f -qq -e trace=openat -o "$tmp/$name.strace" "$BIN/qel-transfer-cli" "$@" >/dev/null 2>"$tmp/$name.err" || rc=$?
  [ "$rc" -le "$maxrc" ] || fehler "$name: exit $rc: $(cat "$tmp/$name.err")"
  for datei in Veranst.Tit WkTitel.Dat MeldGeld.Dat m_Verein.dat EMeldung.Dat SMeldung.Dat Kari.Dat Bemerk.Dat; do
    n=$(grep -c "\"$wk/$datei\"" "$tmp/$name.strace" || true)
    [ "$n" -eq 1 ] || fehler "$name opens $datei $n times"
  done
}

zaehle export5 0 export "$wk" --declarations-confirmed --no-print
zaehle export-alle 0 export "$wk" --declarations-confirmed --no-print --dsv all --pool-length 25 --timing AUTOMATISCH \
  --section-start 1=09:00 --section-start 2=14:00 --section-start 3=09:00 --section-start 4=14:00
[ -n "$(ls "$wk"/Export/*.Zip)" ] || fehler "no archive"
# the check answers 1 for warnings (a best-time store of the user may give some)
zaehle check 1 check "$wk"
echo "each record file opened once"
