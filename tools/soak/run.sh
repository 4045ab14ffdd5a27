#!/usr/bin/env bash
# The long versions of the end-to-end loops that the suite runs at a count CI can afford: the
# program killed at 1000 random instants while it plays and saves (each start checked for a whole
# saved game), and the random-input soak over 5 runs of 3000 inputs. Counts by environment:
# FH_KILL_RUNS, FH_SOAK_INPUTS, FH_SOAK_RUNS, FH_SOAK_SEED.
#   bash tools/soak/run.sh [BUILD_DIR]
set -euo pipefail
build=${1:-$(dirname "$0")/../../build}
export FH_KILL_RUNS=${FH_KILL_RUNS:-1000} FH_SOAK_INPUTS=${FH_SOAK_INPUTS:-3000} FH_SOAK_RUNS=${FH_SOAK_RUNS:-5}
"$build/tests/e2e/e2e_tests" --gtest_filter='GameRunTest.KillsWhileSaving*:Soak*'
