#!/usr/bin/env bash
# Applies each fault of tools/faults/faults.txt on its own to a scratch copy of the tree, builds the
# test programs it names, runs them and reports every fault that no test catches. For maintainers
# before a release: `bash tools/faults/run.sh [FAULT_LIST]`; exit code 1 when a fault survives or no
# longer applies. FH_FAULT_DIR keeps the scratch copy (and its build) between runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
list=${1:-$root/tools/faults/faults.txt}
scratch=${FH_FAULT_DIR:-$(mktemp -d /tmp/fh-faults.XXXXXX)}
jobs=${FH_JOBS:-$(nproc 2>/dev/null || echo 2)}
mkdir -p "$scratch/src"
# The tree as committed plus the working changes, without build folders.
git -C "$root" ls-files -z --cached --others --exclude-standard |
  (cd "$root" && xargs -0 cp --parents -t "$scratch/src" 2>/dev/null || true)
build="$scratch/build"
cmake -S "$scratch/src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g0 -DNDEBUG" -DFH_BUILD_BENCH=OFF >"$scratch/configure.log"

caught=0 survived=0 stale=0
report=()
while IFS='|' read -r what file subst programs; do
  what=$(echo "$what" | xargs) file=$(echo "$file" | xargs) programs=$(echo "$programs" | xargs)
  subst=$(echo "$subst" | sed 's/^ *//; s/ *$//')
  [ -z "$what" ] || [ "${what:0:1}" = "#" ] && continue
  target="$scratch/src/$file"
  cp "$target" "$target.orig"
  perl -0pi -e "$subst" "$target"
  if cmp -s "$target" "$target.orig"; then
    report+=("does not apply: $what ($file)")
    stale=$((stale + 1))
    mv "$target.orig" "$target"
    continue
  fi
  verdict=survived
  # shellcheck disable=SC2086
  if ! cmake --build "$build" -j "$jobs" --target $programs >"$scratch/build.log" 2>&1; then
    verdict="caught (does not build)"
  else
    for p in $programs; do
      exe=$(find "$build/tests" -type f -name "$p" -perm -u+x | head -n1)
      if [ -z "$exe" ]; then
        verdict="no program $p"
        break
      fi
      if ! (cd "$(dirname "$exe")" && "$exe" --gtest_brief=1 >"$scratch/test.log" 2>&1); then
        verdict="caught by $p: $(grep -m1 -o '\[  FAILED  \] [A-Za-z0-9_./]*' "$scratch/test.log" | sed 's/\[  FAILED  \] //')"
        break
      fi
    done
  fi
  mv "$target.orig" "$target"
  touch "$target"
  case $verdict in
    caught*) caught=$((caught + 1)) ;;
    *) survived=$((survived + 1)) ;;
  esac
  report+=("$verdict: $what")
done <"$list"

printf '%s\n' "${report[@]}"
echo "faults: $caught caught, $survived not caught, $stale not applied"
[ -n "${FH_FAULT_DIR:-}" ] || rm -rf "$scratch"
[ "$survived" = 0 ] && [ "$stale" = 0 ]
