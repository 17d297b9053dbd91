#!/usr/bin/env bash
# Two `best-times --from-results` runs at once, each with a result list of its own, and
# the store afterwards: it must hold the results of both.
#   tools/fehlerlaeufe/bestzeiten-gleichzeitig.sh BIN COUNT [RESULTS]
# Each of COUNT rounds starts from an empty store (XDG_DATA_HOME in the work folder)
# and two competition folders of the demo; the lists hold RESULTS results each
# (default 3000), of different swimmers.
# Prints "bestzeiten-gleichzeitig: runs=R kills=0 files-checked=C faults=F lost-results=L"
# (F rounds in which a run failed or the store lacks results, L results missing in all).
source "$(dirname "$0")/gemeinsam.sh" "$@"
n=${3:-3000}
export XDG_DATA_HOME=$arbeit/daten
speicher=$XDG_DATA_HOME/QEL-Transfer/Bestzeiten.txt
fl_wettkampf "$arbeit/a"; fl_wettkampf "$arbeit/b"
fl_ergebnisliste "$arbeit/a.dsv8" "$n" "Meet A"
fl_ergebnisliste "$arbeit/b.dsv8" "$n" "Meet B"
laeufe=0 verloren=0
for ((runde = 1; runde <= anzahl; runde++)); do
  rm -rf "$XDG_DATA_HOME"
  for w in a b; do
    ("$cli" best-times "$arbeit/$w" --from-results "$arbeit/$w.dsv8" >/dev/null 2>"$arbeit/fehler.$w"
      echo $? >"$arbeit/code.$w") &
  done
  wait
  laeufe=$((laeufe + 2)); geprueft=$((geprueft + 1))
  befund=
  for w in a b; do
    (($(cat "$arbeit/code.$w") <= 1)) || befund+=$'\n'"  run $w failed: $(head -c 300 "$arbeit/fehler.$w")"
  done
  zeilen=$(($(grep -c . "$speicher" 2>/dev/null || echo 1) - 1))
  if ((zeilen != 2 * n)); then
    verloren=$((verloren + 2 * n - zeilen)); befund+=$'\n'"  the store holds $zeilen results, not $((2 * n))"
  fi
  fl_befund "round $runde"
done
fl_zusammenfassung bestzeiten-gleichzeitig "$laeufe" 0 "$geprueft" "$fehler" lost-results="$verloren"
