#!/usr/bin/env bash
# Kills qel-transfer-cli with SIGKILL while it holds the competition folder's lock and
# counts how often the folder stays blocked afterwards.
#   tools/fehlerlaeufe/sperre-kill.sh BIN COUNT
# BIN holds qel-transfer-cli and qel-wettkampf-erstellen. Each of COUNT rounds kills
# one run: odd rounds at a system call on the lock file picked at random (the moment
# the lock is made), even rounds a random 0 to 400 ms into an export. The lock
# left behind is then aged by 11 s (an unreadable lock is taken over after 10 s; one of
# a dead process at once) and the next import must get the folder.
# Prints "getoetet=K leer=E blockiert=B von=COUNT" (K runs really killed, E empty locks
# left, B folders blocked afterwards); exits 1 when B > 0.
set -uo pipefail
bin=$(cd "$1" && pwd); anzahl=$2
quelle=$(cd "$(dirname "$0")/../.." && pwd)
arbeit=$(mktemp -d); trap 'rm -rf "$arbeit"' EXIT
ordner=$arbeit/wettkampf; sperre=$ordner/.qel-transfer.lock
"$bin/qel-wettkampf-erstellen" "$quelle/demo/demo-mit-meldungen.json" "$ordner" >/dev/null || exit 2
printf 'Familienname;Vorname;Jahrgang;Geschlecht\nTester;Tim;2010;M\n' >"$arbeit/liste.csv"
cli=$bin/qel-transfer-cli
aufrufe=(openat flock write fdatasync fsync close link rename)
getoetet=0; leer=0; blockiert=0
for ((runde = 1; runde <= anzahl; runde++)); do
  if ((runde % 2)); then
    aufruf=${aufrufe[RANDOM % ${#aufrufe[@]}]}
    (strace -f -qq -o /dev/null -P "$sperre" -e trace="$aufruf" -e inject="$aufruf":signal=KILL:when=1 \
      "$cli" import-swimmers "$ordner" --from-csv "$arbeit/liste.csv" >/dev/null 2>&1; exit $?) 2>/dev/null
    (($? == 137)) && getoetet=$((getoetet + 1))
  else
    "$cli" export "$ordner" --declarations-confirmed >/dev/null 2>&1 &
    pid=$!
    sleep "0.$(printf '%03d' $((RANDOM % 400)))"
    kill -KILL "$pid" 2>/dev/null && getoetet=$((getoetet + 1))
    wait "$pid" 2>/dev/null
  fi
  if [[ -f $sperre && ! -s $sperre ]]; then leer=$((leer + 1)); fi
  [[ -e $sperre ]] && touch -d "@$(($(date +%s) - 11))" "$sperre"
  if ! "$cli" import-swimmers "$ordner" --from-csv "$arbeit/liste.csv" >/dev/null 2>"$arbeit/fehler"; then
    blockiert=$((blockiert + 1))
    ((blockiert == 1)) && sed 's/^/  /' "$arbeit/fehler" >&2
    rm -rf "$sperre"  # so that the rounds after it count on their own
  fi
done
echo "getoetet=$getoetet leer=$leer blockiert=$blockiert von=$anzahl"
((blockiert == 0))
