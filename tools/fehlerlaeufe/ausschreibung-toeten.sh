#!/usr/bin/env bash
# Kills `import-meet` with SIGKILL at a system call on the new folder picked at random
# from a traced run, and wants nothing of the folder or the whole of it, and the next
# try to make it.
#   tools/fehlerlaeufe/ausschreibung-toeten.sh BIN COUNT
# Prints "ausschreibung-toeten: runs=R kills=K files-checked=C faults=F half-folders=H
# next-refused=N" (H kills that left a folder neither missing nor whole, N next tries
# that did not end with a whole folder).
source "$(dirname "$0")/gemeinsam.sh" "$@"
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
fl_ausschreibung "$arbeit/meet.dsv8"
oben=$arbeit/neu; ziel=$oben/wk
mkdir -p "$oben"
fl_spur "$arbeit/spur" "$oben" "$cli" import-meet "$arbeit/meet.dsv8" "$ziel"
getoetet=0 halb=0 abgelehnt=0
for ((runde = 1; runde <= anzahl; runde++)); do
  rm -rf "$oben"; mkdir -p "$oben"
  fl_toete_bei "$arbeit/spur" "$cli" import-meet "$arbeit/meet.dsv8" "$ziel" && getoetet=$((getoetet + 1))
  befund=
  if [[ -e $ziel ]]; then
    geprueft=$((geprueft + 1))
    rest=$(fl_ganz_neu "$ziel" 2>&1)
    [[ -n $rest ]] && { halb=$((halb + 1)); befund+=$'\n'"  after the kill:$rest"; }
  fi
  if [[ -n $befund ]] || [[ ! -e $ziel ]]; then
    # the user tries again on what the kill left
    "$cli" import-meet "$arbeit/meet.dsv8" "$ziel" >/dev/null 2>"$arbeit/fehler"
    rest=$(fl_ganz_neu "$ziel" 2>&1)
    ls -A "$oben" | grep -vqx wk && rest+=$'\n'"  left beside it: $(ls -A "$oben" | grep -vx wk | head -3)"
    [[ -n $rest ]] && { abgelehnt=$((abgelehnt + 1)); befund+=$'\n'"  the next try:$rest $(head -c 200 "$arbeit/fehler")"; }
  fi
  fl_befund "round $runde"
done
fl_zusammenfassung ausschreibung-toeten "$anzahl" "$getoetet" "$geprueft" "$fehler" half-folders="$halb" \
  next-refused="$abgelehnt"
