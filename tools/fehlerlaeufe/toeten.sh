#!/usr/bin/env bash
# Kills each action of the program with SIGKILL at random moments and checks that every
# data file is left old or new and whole, and that the next run succeeds.
#   tools/fehlerlaeufe/toeten.sh BIN COUNT [ACTION...]
# BIN holds qel-transfer-cli, qel-wettkampf-erstellen and qel-fehlerlauf-dialog. The
# actions (all unless named): import (3000 swimmers), speichern (the entry dialog saves
# a swimmer), sortieren (the entry dialog closes and sorts 3000 swimmers),
# staffel-sortieren, kari-loeschen (the officials dialog deletes an official), export
# (the creation run). Each gets COUNT rounds from the same folder: odd rounds kill at a
# system call on a file of the folder picked at random from a traced run, even rounds at
# a random moment of the run's time. The check before sending must then read the folder
# as before or after the action. The next run is the same action; where the kill
# left the old files, it must make exactly the new ones, and it leaves no temporary file.
# Prints "toeten: runs=R kills=K files-checked=F faults=E"; exits 1 when E > 0.
source "$(dirname "$0")/gemeinsam.sh" "$@"
shift 2
aktionen=("$@")
((${#aktionen[@]})) || aktionen=(import speichern sortieren staffel-sortieren kari-loeschen export)
fl_liste "$arbeit/liste.csv" 3000

# An archive in Export is the one of before or whole.
archiv_ganz() {
  local z
  for z in "$1"/Export/*.Zip; do
    [[ -e $z ]] || continue
    cmp -s "$z" "$2/archiv.zip" || unzip -tq "$z" >/dev/null 2>&1 || { echo "  the archive $(basename "$z") is broken"; return 1; }
  done
}

laeufe=0; toetungen=0; getoetet_vorher=0
for aktion in "${aktionen[@]}"; do
  rein=$arbeit/rein; wk=$arbeit/wk
  rm -rf "$rein"; fl_vorbereiten "$rein" "$aktion" 2>"$arbeit/fehler" || { cat "$arbeit/fehler" >&2; exit 2; }
  cp "$rein"/Export/*.Zip "$rein/archiv.zip" 2>/dev/null
  fl_kopie "$rein" "$arbeit/vorher"
  rm -rf "$wk"; cp -a "$rein" "$wk"
  beginn=$(fl_ms)
  fl_aktion "$aktion" "$wk" 2>"$arbeit/fehler" || { echo "$aktion fails uncut: $(cat "$arbeit/fehler")" >&2; exit 2; }
  dauer=$(($(fl_ms) - beginn))
  fl_kopie "$wk" "$arbeit/nachher"
  "$cli" check "$rein" >/dev/null 2>&1; pruefung_vorher=$?
  "$cli" check "$wk" >/dev/null 2>&1; pruefung_nachher=$?
  rm -rf "$wk"; cp -a "$rein" "$wk"
  fl_befehl "$aktion" "$wk"
  fl_spur "$arbeit/spur" "$wk" "${befehl[@]}"
  for ((runde = 1; runde <= anzahl; runde++)); do
    rm -rf "$wk"; cp -a "$rein" "$wk"
    laeufe=$((laeufe + 1))
    if ((runde % 2)); then
      fl_toete_bei "$arbeit/spur" "${befehl[@]}" && toetungen=$((toetungen + 1))
    else
      fl_toete_nach "$dauer" "${befehl[@]}" && toetungen=$((toetungen + 1))
    fi
    befund=$(fl_alt_oder_neu "$wk" "$arbeit/vorher" "$arbeit/nachher"; archiv_ganz "$wk" "$rein")
    geprueft=$((geprueft + ${#fl_datendateien[@]}))
    alt=0; fl_gleich "$wk" "$arbeit/vorher" && alt=1
    "$cli" check "$wk" >/dev/null 2>"$arbeit/fehler"; pruefung=$?
    ((pruefung == pruefung_vorher || pruefung == pruefung_nachher)) ||
      befund+=$'\n'"  the check reads the folder otherwise: $(head -c 300 "$arbeit/fehler")"
    fl_sperre_altern "$wk"
    if ! fl_aktion "$aktion" "$wk" 2>"$arbeit/fehler"; then
      befund+=$'\n'"  the next run failed: $(head -c 300 "$arbeit/fehler")"
    elif ((alt)) && ! fl_gleich "$wk" "$arbeit/nachher"; then
      befund+=$'\n'"  the next run from the old files did not make the new ones"
    else
      befund+=$(fl_ganz "$wk")
    fi
    befund+=$(archiv_ganz "$wk" "$rein")
    [[ -z $(fl_reste "$wk") ]] || befund+=$'\n'"  the next run left behind: $(fl_reste "$wk" | tr '\n' ' ')"
    fl_befund "$aktion, round $runde"
  done
  echo "  $aktion: $anzahl runs, $((toetungen - getoetet_vorher)) killed, $(wc -l <"$arbeit/spur") system calls on its files" >&2
  getoetet_vorher=$toetungen
done
fl_zusammenfassung toeten "$laeufe" "$toetungen" "$geprueft" "$fehler"
