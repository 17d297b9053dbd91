#!/usr/bin/env bash
# A power cut right after a reported success, for the files beside the records: the
# club's best-time store (made on first use, and replaced), the competition folder
# import-meet makes with its kept definition, and QEL-Meldeliste.ini, which an export
# with list facts writes. As stromausfall.sh: the folder lies on a loop-mounted ext4
# image, whose bytes are copied once the action has ended with exit 0; the copy, after
# fsck, must hold what the action made.
#   tools/fehlerlaeufe/stromausfall-neu.sh BIN COUNT [ACTION...]
# ACTIONs: bestzeiten-neu bestzeiten ausschreibung listenangaben (all unless named),
# each COUNT times. Needs root and a loop device; exits 77 (skipped) otherwise.
# Prints "stromausfall-neu: runs=R kills=0 files-checked=F faults=E power-cuts=C".
source "$(dirname "$0")/gemeinsam.sh" "$@"
shift 2
aktionen=("$@")
((${#aktionen[@]})) || aktionen=(bestzeiten-neu bestzeiten ausschreibung listenangaben)
fl_platte
fl_ergebnisliste "$arbeit/a.dsv8" 300 "Meet A"
fl_ergebnisliste "$arbeit/b.dsv8" 300 "Meet B"
fl_ausschreibung "$arbeit/meet.dsv8"
fl_wettkampf "$arbeit/rein"
export XDG_DATA_HOME=$platte/daten

# The files each action makes, relative to the image.
dateien() {
  case $1 in
    bestzeiten*) echo daten/QEL-Transfer/Bestzeiten.txt ;;
    ausschreibung) printf 'neu/wk/%s\n' "${fl_neuer_ordner[@]}" ;;
    listenangaben) echo wk/QEL-Meldeliste.ini ;;
  esac
}

laeufe=0; schnitte=0
for aktion in "${aktionen[@]}"; do
  for ((runde = 1; runde <= anzahl; runde++)); do
    laeufe=$((laeufe + 1))
    rm -rf "$platte/wk" "$platte/neu" "$platte/daten"
    cp -a "$arbeit/rein" "$platte/wk"
    [[ $aktion == bestzeiten ]] && "$cli" best-times "$platte/wk" --from-results "$arbeit/a.dsv8" >/dev/null 2>&1
    sync -f "$platte"  # what was there before the action
    case $aktion in
      bestzeiten*) befehl=("$cli" best-times "$platte/wk" --from-results "$arbeit/b.dsv8") ;;
      ausschreibung) befehl=("$cli" import-meet "$arbeit/meet.dsv8" "$platte/neu/wk") ;;
      listenangaben) befehl=("$cli" export "$platte/wk" --declarations-confirmed --no-print --dsv 8 --pool-length 50
        --timing AUTOMATISCH --section-start 1=09:00) ;;
    esac
    if ! "${befehl[@]}" >/dev/null 2>"$arbeit/fehler" && (($? > 1)); then
      befund=$'\n'"  failed: $(head -c 300 "$arbeit/fehler")"; fl_befund "$aktion, round $runde"; continue
    fi
    cp --sparse=always "$arbeit/platte.img" "$arbeit/kopie.img"  # the power cut
    schnitte=$((schnitte + 1))
    befund=
    fsck.ext4 -fy "$arbeit/kopie.img" >"$arbeit/fsck" 2>&1
    (($? < 4)) || befund+=$'\n'"  fsck cannot mend the copy: $(tail -3 "$arbeit/fsck")"
    if mount -o loop,ro "$arbeit/kopie.img" "$kopie" 2>"$arbeit/fehler"; then
      for d in $(dateien "$aktion"); do
        geprueft=$((geprueft + 1))
        if [[ ! -e $kopie/$d ]]; then befund+=$'\n'"  $d is missing"
        elif ! cmp -s "$kopie/$d" "$platte/$d"; then befund+=$'\n'"  $d is not the one the action made"; fi
      done
      umount "$kopie"
    else
      befund+=$'\n'"  the copy does not mount: $(cat "$arbeit/fehler")"
    fi
    fl_befund "$aktion, round $runde"
  done
done
fl_zusammenfassung stromausfall-neu "$laeufe" 0 "$geprueft" "$fehler" power-cuts="$schnitte"
