#!/usr/bin/env bash
# Runs each action on a competition folder on a small tmpfs that is filled to leave
# room stepped from none to twice what the action writes, and checks
# that an action either succeeds or ends with exit 1 or 2 and one plain line on stderr,
# leaving every data file as it was, no temporary file and no room taken; with room
# again the next run succeeds.
#   tools/fehlerlaeufe/volle-platte.sh BIN COUNT [ACTION...]
# The actions are those of toeten.sh but the creation run, which lauf-volle-platte.sh
# covers (all unless named), each COUNT times. Needs root (it mounts the tmpfs); exits
# 77 (skipped) otherwise.
# Prints "volle-platte: runs=R kills=0 files-checked=F faults=E refused=N" (N the actions
# refused for want of room); exits 1 when E > 0.
source "$(dirname "$0")/gemeinsam.sh" "$@"
shift 2
aktionen=("$@")
((${#aktionen[@]})) || aktionen=(import speichern sortieren staffel-sortieren kari-loeschen)
[[ $(id -u) -eq 0 ]] || { echo "SKIP: needs root for the tmpfs"; exit 77; }
platte=$arbeit/platte
mkdir "$platte" && mount -t tmpfs -o size=4m tmpfs "$platte" || { echo "SKIP: no tmpfs mount"; exit 77; }
aufraeumen_vorher=('umount "$platte"')
fl_liste "$arbeit/liste.csv" 3000
frei() { df -B1 --output=avail "$platte" | tail -1; }

laeufe=0; abgelehnt=0
for aktion in "${aktionen[@]}"; do
  rein=$arbeit/rein wk=$platte/wk
  rm -rf "$rein"; fl_vorbereiten "$rein" "$aktion" 2>"$arbeit/fehler" || { cat "$arbeit/fehler" >&2; exit 2; }
  fl_kopie "$rein" "$arbeit/vorher"
  # the room the action needs: the files it changes, at least one page
  rm -rf "$wk"; cp -a "$rein" "$wk"; fl_aktion "$aktion" "$wk" 2>/dev/null
  bedarf=4096
  for d in "${fl_datendateien[@]}"; do
    [[ -e $wk/$d ]] && ! cmp -s "$wk/$d" "$rein/$d" && bedarf=$((bedarf + $(stat -c %s "$wk/$d")))
  done
  for ((runde = 1; runde <= anzahl; runde++)); do
    laeufe=$((laeufe + 1))
    rm -rf "$wk" "$platte/fueller"; cp -a "$rein" "$wk"
    # from no room at all to twice what the action needs
    wunsch=$(((runde - 1) * 2 * bedarf / (anzahl > 1 ? anzahl - 1 : 1)))
    ((wunsch < $(frei))) && fallocate -l $(($(frei) - wunsch)) "$platte/fueller" 2>/dev/null
    davor=$(frei)
    befund=
    if fl_aktion "$aktion" "$wk" 2>"$arbeit/fehler"; then
      fl_ganz "$wk" >/dev/null || befund+=$'\n'"  exit 0 with a broken file: $(fl_ganz "$wk")"
    else
      code=$?
      abgelehnt=$((abgelehnt + 1))
      befund+=$(fl_ablehnung "$code" "$arbeit/fehler")
      fl_gleich "$wk" "$arbeit/vorher" || befund+=$'\n'"  a data file changed: $(fl_alt_oder_neu "$wk" "$arbeit/vorher" "$arbeit/vorher")"
      [[ -z $(fl_reste "$wk") ]] || befund+=$'\n'"  left behind: $(fl_reste "$wk" | tr '\n' ' ')"
      (($(frei) >= davor)) || befund+=$'\n'"  the refused action took $((davor - $(frei))) bytes"
    fi
    geprueft=$((geprueft + ${#fl_datendateien[@]}))
    rm -f "$platte/fueller" "$wk/.qel-transfer.lock"
    fl_aktion "$aktion" "$wk" 2>"$arbeit/fehler" || befund+=$'\n'"  with room again it failed: $(head -c 300 "$arbeit/fehler")"
    fl_befund "$aktion, round $runde ($wunsch bytes free)"
  done
done
fl_zusammenfassung volle-platte "$laeufe" 0 "$geprueft" "$fehler" refused="$abgelehnt"
