#!/usr/bin/env bash
# Twelve runs of qel-transfer-cli started at once on a folder whose lock is stale, and
# counts how many of them took it over: exactly one may.
#   tools/fehlerlaeufe/sperre-gleichzeitig.sh BIN COUNT
# Each of COUNT rounds leaves one kind of lock in turn: one of a dead process of this
# computer, one of another computer not renewed for 6 minutes, an empty one 11 s old,
# and one of another computer stamped 10 minutes in the future (never stale: none may
# take it). Beside it lies an empty temporary lock `.qel-transfer.lock.PID` of a dead
# process, 11 s old, which the round's holder must clear. The runs are `best-times
# FOLDER --dry-run`, which hold the folder's lock and write nothing.
# A run holds the lock by takeover when it tells of the takeover on stderr and is not
# refused (exit 2). Prints "sperre-gleichzeitig: runs=R kills=0 files-checked=0 faults=F
# double-holders=D future-taken=Z temp-left=T" (D takeovers beyond the first in a round, Z rounds in
# which the future lock was taken, T rounds that left the temporary lock); F = D + Z + T.
source "$(dirname "$0")/gemeinsam.sh" "$@"
ordner=$arbeit/wettkampf; sperre=$ordner/.qel-transfer.lock
export XDG_DATA_HOME=$arbeit/daten
fl_wettkampf "$ordner"
tot=$( (sleep 0 & echo $!; wait) )  # a process number that no longer runs
starts=12 laeufe=0 doppelt=0 zukunft=0 rest=0
for ((runde = 1; runde <= anzahl; runde++)); do
  rm -f "$sperre" "$sperre".*
  art=$((runde % 4))
  case $art in
    1) printf '%s\nqel-transfer\n%s\n' "$tot" "$(hostname)" >"$sperre" ;;
    2) printf '4242\nqel-transfer\nanderer-rechner\n' >"$sperre"; touch -d '-6 minutes' "$sperre" ;;
    3) : >"$sperre"; touch -d '-11 seconds' "$sperre" ;;
    0) printf '4242\nqel-transfer\nanderer-rechner\n' >"$sperre"; touch -d '+10 minutes' "$sperre" ;;
  esac
  : >"$sperre.$tot"; touch -d '-11 seconds' "$sperre.$tot"
  for ((i = 0; i < starts; i++)); do
    ("$cli" best-times "$ordner" --dry-run --language E >/dev/null 2>"$arbeit/fehler.$i"; echo $? >"$arbeit/code.$i") &
  done
  wait
  laeufe=$((laeufe + starts))
  # a holder by takeover: it tells the takeover and was not refused (exit 2)
  uebernahmen=0
  for ((i = 0; i < starts; i++)); do
    grep -q 'took over the lock file' "$arbeit/fehler.$i" && (($(cat "$arbeit/code.$i") != 2)) &&
      uebernahmen=$((uebernahmen + 1))
  done
  if ((art == 0)); then
    ((uebernahmen > 0)) && zukunft=$((zukunft + 1))
  else
    ((uebernahmen > 1)) && doppelt=$((doppelt + uebernahmen - 1))
    [[ -e $sperre.$tot ]] && rest=$((rest + 1))
  fi
done
fl_zusammenfassung sperre-gleichzeitig "$laeufe" 0 0 $((doppelt + zukunft + rest)) double-holders="$doppelt" \
  future-taken="$zukunft" temp-left="$rest"
