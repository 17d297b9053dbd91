#!/usr/bin/env bash
# Kills qel-transfer-cli with SIGKILL while it holds the competition folder's lock and
# counts how often the folder stays blocked afterwards.
#   tools/fehlerlaeufe/sperre-kill.sh BIN COUNT
# BIN holds qel-transfer-cli and qel-wettkampf-erstellen. Each of COUNT rounds kills
# one run: odd rounds at a system call on the lock file picked at random (the moment
# the lock is made), even rounds at a random moment of an export's time. The lock
# left behind is then aged by 11 s (an unreadable lock is taken over after 10 s; one of
# a dead process at once) and the next import must get the folder.
# Prints "sperre-kill: runs=COUNT kills=K files-checked=0 faults=B empty-locks=E" (K runs
# really killed, B folders blocked afterwards, E empty locks left); exits 1 when B > 0.
source "$(dirname "$0")/gemeinsam.sh" "$@"
ordner=$arbeit/wettkampf; sperre=$ordner/.qel-transfer.lock
fl_wettkampf "$ordner"
fl_liste "$arbeit/liste.csv" 1
aufrufe=(openat flock write fdatasync fsync close link rename)
fl_befehl export "$ordner"
beginn=$(fl_ms); "${befehl[@]}" >/dev/null 2>&1; dauer=$(($(fl_ms) - beginn))
getoetet=0; leer=0; blockiert=0
for ((runde = 1; runde <= anzahl; runde++)); do
  if ((runde % 2)); then
    aufruf=${aufrufe[RANDOM % ${#aufrufe[@]}]}
    (strace -f -qq -o /dev/null -P "$sperre" -e trace="$aufruf" -e inject="$aufruf":signal=KILL:when=1 \
      "$cli" import-swimmers "$ordner" --from-csv "$arbeit/liste.csv" >/dev/null 2>&1; exit $?) 2>/dev/null
    (($? == 137)) && getoetet=$((getoetet + 1))
  else
    fl_toete_nach "$dauer" "${befehl[@]}" && getoetet=$((getoetet + 1))
  fi
  if [[ -f $sperre && ! -s $sperre ]]; then leer=$((leer + 1)); fi
  fl_sperre_altern "$ordner"
  if ! fl_aktion import "$ordner" 2>"$arbeit/fehler"; then
    blockiert=$((blockiert + 1))
    ((blockiert == 1)) && sed 's/^/  /' "$arbeit/fehler" >&2
    rm -rf "$sperre"  # so that the rounds after it count on their own
  fi
done
fl_zusammenfassung sperre-kill "$anzahl" "$getoetet" 0 "$blockiert" empty-locks="$leer"
