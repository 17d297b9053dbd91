#!/usr/bin/env bash
# Imports 3000 swimmers into a competition folder on a small tmpfs that is filled to
# leave a random amount of space free, and checks that the import is whole or not at
# all and leaves no temporary file behind.
#   tools/fehlerlaeufe/volle-platte.sh BIN COUNT
# Needs root (it mounts the tmpfs); exits 77 (skipped) otherwise. Prints
# "fehlgeschlagen=F halb=H reste=R von=COUNT" (F imports that failed, H of them changed
# EMeldung.Dat all the same, R rounds that left a temporary file); exits 1 when H or R > 0.
set -uo pipefail
bin=$(cd "$1" && pwd); anzahl=$2
[[ $(id -u) -eq 0 ]] || { echo "needs root for the tmpfs"; exit 77; }
quelle=$(cd "$(dirname "$0")/../.." && pwd)
arbeit=$(mktemp -d)
platte=$arbeit/platte
mkdir "$platte" && mount -t tmpfs -o size=2500k tmpfs "$platte" || exit 2
trap 'umount "$platte"; rm -rf "$arbeit"' EXIT
ordner=$platte/wettkampf
"$bin/qel-wettkampf-erstellen" "$quelle/demo/demo-mit-meldungen.json" "$ordner" >/dev/null || exit 2
cp "$ordner/EMeldung.Dat" "$arbeit/EMeldung.Dat.vorher"
# 3000 swimmers whose names are letters only: Baaa, Baab, ...
{
  echo 'Familienname;Vorname;Jahrgang;Geschlecht'
  awk 'BEGIN { a = "abcdefghijklmnopqrstuvwxyz"
    for (i = 0; i < 3000; i++)
      printf "B%s%s%s;Tim;2010;M\n", substr(a, int(i / 676) % 26 + 1, 1), substr(a, int(i / 26) % 26 + 1, 1), substr(a, i % 26 + 1, 1) }'
} >"$arbeit/liste.csv"
fehlgeschlagen=0; halb=0; reste=0
for ((runde = 1; runde <= anzahl; runde++)); do
  rm -f "$platte/fueller"
  cp "$arbeit/EMeldung.Dat.vorher" "$ordner/EMeldung.Dat"
  frei=$(df -B1 --output=avail "$platte" | tail -1)
  wunsch=$(( (RANDOM % 2000 + 50) * 1024 ))
  ((frei > wunsch)) && head -c $((frei - wunsch)) /dev/zero >"$platte/fueller" 2>/dev/null
  if ! "$bin/qel-transfer-cli" import-swimmers "$ordner" --from-csv "$arbeit/liste.csv" >/dev/null 2>"$arbeit/fehler"; then
    fehlgeschlagen=$((fehlgeschlagen + 1))
    if ! cmp -s "$ordner/EMeldung.Dat" "$arbeit/EMeldung.Dat.vorher"; then
      halb=$((halb + 1))
      ((halb == 1)) && sed 's/^/  /' "$arbeit/fehler" >&2
    fi
  fi
  if ls -A "$ordner" | grep -qiE '\.(tmp|neu)$|^\.qel-transfer\.lock'; then
    reste=$((reste + 1))
    ((reste == 1)) && ls -lA "$ordner" | grep -iE '\.(tmp|neu)$|\.qel-transfer\.lock' | sed 's/^/  left: /' >&2
    rm -f "$ordner"/*.tmp "$ordner"/*.neu "$ordner"/.qel-transfer.lock*
  fi
done
echo "fehlgeschlagen=$fehlgeschlagen halb=$halb reste=$reste von=$anzahl"
((halb == 0 && reste == 0))
