#!/usr/bin/env bash
# Configures and builds into build/ (or build-sanitize/ with FH_SANITIZE=1, compiled by clang so
# that CI builds every commit with both compilers). FH_TARGETS names the targets to build (all of
# them when unset); FH_JOBS the number of parallel jobs (every core when unset).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
# Line tables only (-g1): backtraces and sanitizer reports keep their files and lines, and the
# build takes about a third less time than with full debug information. FH_DEBUG_INFO=-g gives
# the full information for a debugger.
debug=${FH_DEBUG_INFO:--g1}
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 $debug -DNDEBUG" -DFH_TEST_OPTIMIZE=)
if [ "${FH_SANITIZE:-0}" = 1 ]; then
  dir=build-sanitize
  # -O1: the checked program runs several times faster than unoptimised, for a little more
  # compile time, and the reports keep their lines; assertions stay on. The test programs' own
  # sources, which do little work, stay unoptimised.
  flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 $debug" -DFH_TEST_OPTIMIZE=-O0 -DFH_SANITIZE=ON -DFH_BUILD_BENCH=OFF
    "-DCMAKE_C_COMPILER=$(command -v "${CC:-clang}")" "-DCMAKE_CXX_COMPILER=$(command -v "${CXX:-clang++}")")
fi
jobs=${FH_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
# The log names the compiler of each build (CI builds with two).
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")
echo "build.sh: building $dir/ with $("$compiler" --version | head -n 1)"
targets=()
for t in ${FH_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$dir" -j "$jobs" "${targets[@]}"
