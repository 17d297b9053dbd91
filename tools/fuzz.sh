#!/usr/bin/env bash
# Builds the fuzz targets of tools/fuzz/ with clang's libFuzzer and the address and
# undefined-behaviour sanitizers (in build-fuzz/), and runs each for SECONDS (600 unless
# told), QEL_FUZZ_PARALLEL of them at once (4 unless told), niced, on seeds made with
# the competition maker. By hand, not in CI.
#   tools/fuzz.sh [SECONDS] [TARGET...]
# The corpus grows in build-fuzz/korpus/<target>/ from run to run; an input that breaks
# a target lands in build-fuzz/funde/<target>/, and the run ends non-zero. Fixed
# findings go to tests/tools/fuzzfunde/<target>/, which ctest replays. The Lenex target is
# seeded from lenex-samples in ../shared beside the project (or the folder QEL_GETEILT names).
set -euo pipefail
cd "$(dirname "$0")/.."
SEKUNDEN="${1:-600}"
shift $(( $# > 0 ? 1 : 0 ))
scripts/installiere.sh
fehlend=()
for p in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${fehlend[@]}"
fi

B=build-fuzz
ZIELE=("$@")
[ ${#ZIELE[@]} -eq 0 ] && ZIELE=($(sed -n 's/^set(QEL_FUZZZIELE \(.*\))$/\1/p' tools/fuzz/CMakeLists.txt))
CC=clang-14 CXX=clang++-14 cmake -S . -B "$B" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEL_FUZZ=ON >/dev/null
cmake --build "$B" --parallel "${QEL_JOBS:-$(nproc)}" --target qel-wettkampf-erstellen "${ZIELE[@]/#/fuzz-}"

rm -rf "$B/saat" "$B/wettkaempfe"
ordner=()
for beschreibung in demo/demo.json demo/demo-mit-meldungen.json tools/fuzz/mit-stunden.json; do
  o="$B/wettkaempfe/$(basename "$beschreibung" .json)"
  ASAN_OPTIONS=detect_leaks=0 "$B/bin/qel-wettkampf-erstellen" "$beschreibung" "$o"
  ordner+=("$o")
done
/usr/bin/python3 tools/fuzz/saat.py "$B/saat" "${ordner[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$B/logs"
for z in "${ZIELE[@]}"; do mkdir -p "$B/korpus/$z" "$B/funde/$z"; done
echo "fuzzing ${ZIELE[*]} for $SEKUNDEN s each, ${QEL_FUZZ_PARALLEL:-4} at once (logs in $B/logs/)"
printf '%s\n' "${ZIELE[@]}" | xargs -P "${QEL_FUZZ_PARALLEL:-4}" -I{} sh -c \
  "nice -n 10 $B/bin/fuzz-{} -max_total_time=$SEKUNDEN -timeout=30 -print_final_stats=1 \
     -artifact_prefix=$B/funde/{}/ $B/korpus/{} $B/saat/{} >$B/logs/{}.log 2>&1; \
   echo \"{}: exit \$?, \$(grep -o 'stat::number_of_executed_units: *[0-9]*' $B/logs/{}.log | grep -o '[0-9]*$') runs\"" || true

funde=$(find "$B/funde" -type f | sort)
if [ -n "$funde" ]; then
  echo "findings:"
  echo "$funde"
  exit 1
fi
echo "no findings"
