#!/usr/bin/env bash
# Every folder of src/ includes only itself and the folders below it in the order of
# src/Schichten.txt (lowest first). Prints each include that reaches up and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"
mapfile -t schichten < <(grep -E '^[a-z]+$' Schichten.txt)
declare -A rang
for i in "${!schichten[@]}"; do rang[${schichten[$i]}]=$i; done
fehler=0
for ordner in */; do
  ordner=${ordner%/}
  if [[ -z ${rang[$ordner]+x} ]]; then
    echo "src/$ordner: not in the folder order of src/Schichten.txt"
    fehler=1
    continue
  fi
  while IFS=: read -r datei zeile ziel; do
    if [[ -z ${rang[$ziel]+x} || ${rang[$ziel]} -gt ${rang[$ordner]} ]]; then
      echo "$datei:$zeile: $ordner includes $ziel/"
      fehler=1
    fi
  done < <(grep -rnoE '^#include "[a-z]+/' "$ordner" | sed -E 's/#include "([a-z]+)\/$/\1/')
done
exit $fehler
