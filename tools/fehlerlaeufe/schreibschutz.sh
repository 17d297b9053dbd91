#!/usr/bin/env bash
# Each action on a folder where what it writes is in the way: the file it changes without
# a write bit, the competition folder without one, and for the creation run an `Export`
# that is a file or a folder without a write bit. Each must end with exit 1 or 2 and one
# plain line on stderr, leave every data file and what stood in the way as it was and no
# temporary file; with the way free again the next run succeeds.
#   tools/fehlerlaeufe/schreibschutz.sh BIN COUNT
# COUNT rounds of every case (one is enough: nothing here is left to chance).
# Prints "schreibschutz: runs=R kills=0 files-checked=F faults=E"; exits 1 when E > 0.
source "$(dirname "$0")/gemeinsam.sh" "$@"
fl_liste "$arbeit/liste.csv" 300
wk=$arbeit/wk

# ACTION FILE: the file (or folder) the case puts in the way
faelle=(
  "import EMeldung.Dat" "speichern EMeldung.Dat" "sortieren EMeldung.Dat" "staffel-sortieren SMeldung.Dat"
  "kari-loeschen Kari.Dat" "import ." "sortieren ." "staffel-sortieren ." "kari-loeschen ."
  "export Export" "export Export-als-Datei"
)
# (a save writes in place and a run into Export: a read-only competition folder does
# not stop them, and need not)
# The system lets root write into a folder without a write bit: the run into Export is
# then made as nobody.
nobody=()
if [[ $(id -u) -eq 0 ]]; then
  nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod 755 "$arbeit"
fi

# Puts CASE's obstacle in place, or (with "frei") takes it away again.
hindernis() {
  local ziel=$wk/$1
  case $1 in
    Export-als-Datei) ziel=$wk/Export
      if [[ $2 == frei ]]; then rm -f "$ziel"; else rm -rf "$ziel"; echo "kein Ordner" >"$ziel"; fi ;;
    Export) mkdir -p "$ziel"; if [[ $2 == frei ]]; then chmod u+w "$ziel"; else chmod a-w "$ziel"; fi ;;
    *) if [[ $2 == frei ]]; then chmod u+w "$ziel"; else chmod a-w "$ziel"; fi ;;
  esac
}

laeufe=0
for ((runde = 1; runde <= anzahl; runde++)); do
  for fall in "${faelle[@]}"; do
    read -r aktion datei <<<"$fall"
    laeufe=$((laeufe + 1))
    rm -rf "$arbeit/rein"; fl_vorbereiten "$arbeit/rein" "$aktion" 2>/dev/null
    chmod -R u+w "$wk" 2>/dev/null; rm -rf "$wk"; cp -a "$arbeit/rein" "$wk"
    fl_als=()
    if [[ $datei == Export && ${#nobody[@]} -gt 0 ]]; then fl_als=("${nobody[@]}"); chown -R nobody:nogroup "$wk"; fi
    hindernis "$datei" zu
    fl_kopie "$wk" "$arbeit/vorher"
    stand=$(ls -la --time-style=+ "$wk"; [[ -f $wk/Export ]] && md5sum "$wk/Export")
    befund=
    if fl_aktion "$aktion" "$wk" 2>"$arbeit/fehler"; then
      befund+=$'\n'"  it succeeded all the same"
    else
      befund+=$(fl_ablehnung $? "$arbeit/fehler")
    fi
    geprueft=$((geprueft + ${#fl_datendateien[@]}))
    fl_gleich "$wk" "$arbeit/vorher" || befund+=$'\n'"  a data file changed"
    [[ $stand == "$(ls -la --time-style=+ "$wk"; [[ -f $wk/Export ]] && md5sum "$wk/Export")" ]] ||
      befund+=$'\n'"  the folder changed: $(ls -A "$wk" | tr '\n' ' ')"
    hindernis "$datei" frei
    fl_sperre_altern "$wk"
    fl_aktion "$aktion" "$wk" 2>"$arbeit/fehler" || befund+=$'\n'"  the next run failed: $(head -c 300 "$arbeit/fehler")"
    fl_befund "$aktion, $datei in the way"
  done
done
chmod -R u+w "$arbeit"
fl_zusammenfassung schreibschutz "$laeufe" 0 "$geprueft" "$fehler"
