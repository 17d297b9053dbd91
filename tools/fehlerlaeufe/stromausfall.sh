#!/usr/bin/env bash
# A power cut at a random moment right after an action reported success: the competition
# folder lies on a journalled ext4 image, loop-mounted; once the action has ended with
# exit 0, the image's bytes are copied as they are while it stays mounted, and the copy
# is checked with fsck and mounted: every data file and the archive must be what the
# action made.
#   tools/fehlerlaeufe/stromausfall.sh BIN COUNT [ACTION...]
# The actions are those of toeten.sh (all unless named), each COUNT times. Needs root
# and a loop device; exits 77 (skipped) otherwise.
# Prints "stromausfall: runs=R kills=0 files-checked=F faults=E power-cuts=C";
# exits 1 when E > 0.
source "$(dirname "$0")/gemeinsam.sh" "$@"
shift 2
aktionen=("$@")
((${#aktionen[@]})) || aktionen=(import speichern sortieren staffel-sortieren kari-loeschen export)
fl_platte
fl_liste "$arbeit/liste.csv" 3000

laeufe=0; schnitte=0
for aktion in "${aktionen[@]}"; do
  rein=$arbeit/rein
  rm -rf "$rein"; fl_vorbereiten "$rein" "$aktion" 2>"$arbeit/fehler" || { cat "$arbeit/fehler" >&2; exit 2; }
  for ((runde = 1; runde <= anzahl; runde++)); do
    laeufe=$((laeufe + 1))
    wk=$platte/wk
    rm -rf "$wk"; cp -a "$rein" "$wk"
    sync -f "$platte"  # the folder was there long before the action
    if ! fl_aktion "$aktion" "$wk" 2>"$arbeit/fehler"; then
      befund=$'\n'"  failed: $(head -c 300 "$arbeit/fehler")"; fl_befund "$aktion, round $runde"; continue
    fi
    sleep "$(printf '0.%03d' $((RANDOM % 100)))"
    cp --sparse=always "$arbeit/platte.img" "$arbeit/kopie.img"  # the power cut
    schnitte=$((schnitte + 1))
    fl_kopie "$wk" "$arbeit/nachher"  # what the action reported, read from memory
    archive=$(cd "$wk" && ls Export/*.Zip 2>/dev/null)
    befund=
    fsck.ext4 -fy "$arbeit/kopie.img" >"$arbeit/fsck" 2>&1
    (($? < 4)) || befund+=$'\n'"  fsck cannot mend the copy: $(tail -3 "$arbeit/fsck")"
    if mount -o loop,ro "$arbeit/kopie.img" "$kopie" 2>"$arbeit/fehler"; then
      for d in "${fl_datendateien[@]}"; do
        geprueft=$((geprueft + 1))
        if [[ -e $arbeit/nachher/$d ]] && ! cmp -s "$kopie/wk/$d" "$arbeit/nachher/$d"; then
          befund+=$'\n'"  $d is not the one the action made"
        fi
      done
      for z in $archive; do
        geprueft=$((geprueft + 1))
        cmp -s "$kopie/wk/$z" "$wk/$z" || befund+=$'\n'"  the archive $z is not the one reported"
      done
      befund+=$(fl_ganz "$kopie/wk")
      umount "$kopie"
    else
      befund+=$'\n'"  the copy does not mount: $(cat "$arbeit/fehler")"
    fi
    fl_befund "$aktion, round $runde"
  done
done
fl_zusammenfassung stromausfall "$laeufe" 0 "$geprueft" "$fehler" power-cuts="$schnitte"
