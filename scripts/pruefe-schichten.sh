#!/usr/bin/env bash
# Every folder of src/ includes only itself and the folders below it in the order of
# src/Schichten.txt (lowest first), and each library only the libraries it builds on:
# kern nothing else, druck and versand kern, fenster all three, the programs any.
# Prints each include that reaches up or across and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"
mapfile -t schichten < <(grep -E '^[a-z/]+$' Schichten.txt)
declare -A rang
for i in "${!schichten[@]}"; do rang[${schichten[$i]}]=$i; done
declare -A darf=([kern]=" kern " [druck]=" kern druck " [versand]=" kern versand "
                 [fenster]=" kern druck versand fenster " [app]="*" [cli]="*")
# The folder of a source file or include: kern/<topic>, fenster/<topic>, or the first part.
ordner_von() { case $1 in kern/* | fenster/*) echo "${1%%/*}/$(cut -d/ -f2 <<<"$1")" ;; *) echo "${1%%/*}" ;; esac; }
fehler=0
while IFS= read -r datei; do
  ordner=$(ordner_von "$datei")
  bibliothek=${ordner%%/*}
  if [[ -z ${rang[$ordner]+x} ]]; then
    echo "src/$datei: its folder $ordner is not in the order of src/Schichten.txt"
    fehler=1
    continue
  fi
  while IFS=: read -r zeile ziel; do
    zielordner=$(ordner_von "$ziel")
    zielbibliothek=${zielordner%%/*}
    if [[ -z ${rang[$zielordner]+x} || ${rang[$zielordner]} -gt ${rang[$ordner]} ]]; then
      echo "src/$datei:$zeile: $ordner includes $zielordner/"
      fehler=1
    elif [[ ${darf[$bibliothek]} != "*" && ${darf[$bibliothek]} != *" $zielbibliothek "* ]]; then
      echo "src/$datei:$zeile: the library $bibliothek includes a header of $zielbibliothek"
      fehler=1
    fi
  done < <(grep -noE '^#include "[a-z]+/[^"]+"' "$datei" | sed -E 's/^([0-9]+):#include "([^"]+)"$/\1:\2/')
done < <(find . -name '*.cpp' -o -name '*.h' | sed 's#^\./##' | sort)
exit $fehler
