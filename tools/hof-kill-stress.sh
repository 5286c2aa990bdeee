#!/usr/bin/env bash
# Kills a game that saves winners into its hall of fame with SIGKILL at random moments,
# KILLS times (default 1000), and checks after every kill that the file holds the old
# or the new whole table; then a clean run must leave no temporary behind. Prints the
# figures: kills, kills before any save came through, saves that came through, rounds
# that left a temporary for the next save to remove.
#
#   tools/hof-kill-stress.sh [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-1000}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLDRIX_TESTS=ON >/dev/null
cmake --build build -j "$(nproc)" --target koldrix_halloffame_process_tests >/dev/null
KOLDRIX_HOF_KILLS=$kills ./build/koldrix_halloffame_process_tests \
  --gtest_filter='HofProcessesTest.KilledMidSaveAlwaysLeavesAWholeTable' | grep -E '^kills|OK|FAILED|Failure'
