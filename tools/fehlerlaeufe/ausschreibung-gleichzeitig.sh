#!/usr/bin/env bash
# Two `import-meet` runs at once into the same new folder, with a slow mkdir (strace
# delays it by 100 ms): the folder a run reported must be there and whole, and only
# one run may report it.
#   tools/fehlerlaeufe/ausschreibung-gleichzeitig.sh BIN COUNT
# Prints "ausschreibung-gleichzeitig: runs=R kills=0 files-checked=C faults=F
# both-succeeded=B" (F rounds in which a run reported success but the folder is gone or
# not whole, or both reported success).
source "$(dirname "$0")/gemeinsam.sh" "$@"
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
fl_ausschreibung "$arbeit/meet.dsv8"
laeufe=0 beide=0
for ((runde = 1; runde <= anzahl; runde++)); do
  ziel=$arbeit/neu/wk
  rm -rf "$arbeit/neu"
  # a slow mkdir of the folder (and of its building folder beside it), as on a slow file
  # server, in both runs; the second starts up to 100 ms later
  for i in 1 2; do
    ((i == 2)) && sleep "$(printf '0.%03d' $((RANDOM % 100)))"
    (strace -f -qq -o /dev/null -P "$ziel" -P "$(dirname "$ziel")" -e trace=mkdir,mkdirat \
      -e inject=mkdir,mkdirat:delay_exit=100000 \
      "$cli" import-meet "$arbeit/meet.dsv8" "$ziel" >/dev/null 2>"$arbeit/fehler.$i"; echo $? >"$arbeit/code.$i") &
  done
  wait
  laeufe=$((laeufe + 2))
  befund= erfolge=0
  for i in 1 2; do (($(cat "$arbeit/code.$i") == 0)) && erfolge=$((erfolge + 1)); done
  if ((erfolge > 0)); then
    geprueft=$((geprueft + 1))
    befund+=$(fl_ganz_neu "$ziel" 2>&1)
  fi
  ((erfolge == 2)) && { beide=$((beide + 1)); befund+=$'\n'"  both runs reported success"; }
  ((erfolge == 0)) && befund+=$'\n'"  no run succeeded: $(head -c 300 "$arbeit/fehler.1") $(head -c 300 "$arbeit/fehler.2")"
  fl_befund "round $runde"
done
fl_zusammenfassung ausschreibung-gleichzeitig "$laeufe" 0 "$geprueft" "$fehler" both-succeeded="$beide"
