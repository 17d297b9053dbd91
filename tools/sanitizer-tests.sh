#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers (in build-asan/)
# and runs the whole test suite there; a sanitizer report fails its test. By hand, not
# in CI (it takes several times as long as ./test.sh). Arguments go to ctest.
#   tools/sanitizer-tests.sh [-R test_x]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installiere.sh
B=build-asan
FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$B" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$FLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$B" --parallel "${QEL_JOBS:-$(nproc)}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tools/sanitizer/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$B" --output-on-failure --parallel "${QEL_JOBS:-$(nproc)}" --timeout 1800 "$@"
