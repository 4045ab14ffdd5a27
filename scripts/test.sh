#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test through CTest.
# FH_SANITIZE=1 does the same with AddressSanitizer and UndefinedBehaviorSanitizer; FH_JOBS sets the
# number of parallel jobs of the build and of CTest (every core when unset).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
dir=build
[ "${FH_SANITIZE:-0}" = 1 ] && dir=build-sanitize
# Leak detection is on; tests/lsan.supp names the few leaks inside outside libraries, never ours.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
jobs=${FH_JOBS:-$(nproc 2>/dev/null || echo 2)}
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
