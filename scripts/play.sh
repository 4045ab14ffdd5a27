#!/usr/bin/env bash
# Sets up the machine, builds the game (the program and its resources only: no tests, no
# benchmarks) and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
FH_TARGETS=fernhollow bash scripts/build.sh
exec ./build/fernhollow "$@"
