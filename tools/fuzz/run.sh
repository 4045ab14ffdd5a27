#!/usr/bin/env bash
# Fuzzes every target of tests/fuzz with libFuzzer for a while each, where clang is installed:
#   bash tools/fuzz/run.sh [SECONDS_EACH] [TARGET...]
# It builds into build-fuzz/ (clang, -DFH_FUZZ=ON), starts each target from the checked-in corpus
# and the build's large inputs, and keeps what it finds new in build-fuzz/found/NAME/; a crash is
# written there as crash-* and ends the run with exit code 1. Copy inputs worth keeping into
# tests/fuzz/corpus/NAME/ so the suite's replays run them.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
shift || true
command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed (scripts/setup.sh installs it)" >&2; exit 2; }
dir=build-fuzz
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER="$(command -v clang)" \
  -DCMAKE_CXX_COMPILER="$(command -v clang++)" -DFH_FUZZ=ON -DFH_BUILD_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} = 0 ]; then
  targets=($(ls tests/fuzz/corpus))
fi
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)" --target fuzz_corpus_large \
  $(printf -- '--target fuzz_%s ' "${targets[@]}")
failed=0
for name in "${targets[@]}"; do
  found=$dir/found/$name
  mkdir -p "$found"
  echo "fuzz: $name for $seconds s"
  # The large inputs need a length limit of their own size; libFuzzer's default is 4 kB.
  if ! (cd "$found" && ASAN_OPTIONS=detect_leaks=1 "../../tests/fuzz/fuzz_$name" -max_total_time="$seconds" \
      -max_len=1048576 -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
      . "$OLDPWD/tests/fuzz/corpus/$name" "../../tests/fuzz/corpus-large/$name" >"$name.log" 2>&1); then
    echo "fuzz: $name failed; see $found/$name.log and $found/crash-*"
    failed=1
  fi
  grep -E "stat::number_of_executed_units|stat::new_units_added" "$found/$name.log" | tr '\n' ' '
  echo
done
exit $failed
