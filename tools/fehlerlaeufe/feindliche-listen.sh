#!/usr/bin/env bash
# Hostile input to the commands that read the federation's lists and take folders:
# under a memory limit of 1 GB, a 2 GB sparse file and /dev/zero as a meet definition
# and as a result list, and a folder whose name holds a line break for every command.
# Each must be refused with exit 2 (1 for export), one line on stderr and nothing on
# standard output, and never abort.
#   tools/fehlerlaeufe/feindliche-listen.sh BIN COUNT
# Prints "feindliche-listen: runs=R kills=0 files-checked=0 faults=F aborts=A" (A runs
# that ended by a signal, a std::bad_alloc among them).
source "$(dirname "$0")/gemeinsam.sh" "$@"
export XDG_DATA_HOME=$arbeit/daten
fl_wettkampf "$arbeit/wk"
truncate -s 2G "$arbeit/gross.dsv7"
zeile=$'\n'
mkdir -p "$arbeit/zeilen${zeile}umbruch"
fl_wettkampf "$arbeit/zeilen${zeile}umbruch/wk"
fl_liste "$arbeit/liste.csv" 1
nl=$arbeit/zeilen${zeile}umbruch/wk
faelle=(
  "2 import-meet $arbeit/gross.dsv7 $arbeit/neu1"
  "2 import-meet /dev/zero $arbeit/neu2"
  "2 best-times $arbeit/wk --from-results $arbeit/gross.dsv7"
  "2 best-times $arbeit/wk --from-results /dev/zero"
)
laeufe=0 abbrueche=0
lauf() {  # CODE ARGUMENTS...
  local erwartet=$1; shift
  laeufe=$((laeufe + 1))
  (ulimit -v 1048576; exec "$cli" "$@" --language E) >"$arbeit/aus" 2>"$arbeit/fehler"
  local code=$?
  befund=
  ((code > 128)) && { abbrueche=$((abbrueche + 1)); befund+=$'\n'"  ended by signal $((code - 128))"; }
  ((code == erwartet)) || befund+=$'\n'"  exit $code, not $erwartet"
  [[ -s $arbeit/aus ]] && befund+=$'\n'"  standard output: $(head -c 200 "$arbeit/aus")"
  (($(wc -l <"$arbeit/fehler") == 1)) || befund+=$'\n'"  not one line on stderr: $(head -c 300 "$arbeit/fehler")"
  fl_befund "$*"
}
for ((runde = 1; runde <= anzahl; runde++)); do
  for fall in "${faelle[@]}"; do
    read -r -a teile <<<"$fall"
    lauf "${teile[@]}"
  done
  lauf 1 export "$nl" --declarations-confirmed --no-print
  lauf 2 check "$nl"
  lauf 2 import-swimmers "$nl" --from-csv "$arbeit/liste.csv"
  lauf 2 best-times "$nl"
  lauf 2 import-meet "$arbeit/gross.dsv7" "$nl-neu"
done
fl_zusammenfassung feindliche-listen "$laeufe" 0 0 "$fehler" aborts="$abbrueche"
