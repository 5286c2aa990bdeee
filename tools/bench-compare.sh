#!/usr/bin/env bash
# Runs the engine bench side by side for an earlier commit and the working tree:
# the same positions, the same build type, one after the other in one run. With the
# analysis on, the time includes the proof of the labels, and a build that proves
# them prints that proof's own time and share.
#
#   tools/bench-compare.sh [BASE_COMMIT] [LEVEL]
#
# BASE_COMMIT defaults to 1cca3db, the engine as it stood before the bitboard search.
set -euo pipefail
cd "$(dirname "$0")/.."

base=${1:-1cca3db}
level=${2:-8}
work=$(mktemp -d)
trap 'git worktree remove --force "$work/base" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

git worktree add --detach "$work/base" "$base" >/dev/null
build() {  # source-dir build-dir
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DKOLDRIX_TESTS=OFF -DKOLDRIX_BENCH=OFF >/dev/null
  cmake --build "$2" -j "$(nproc)" --target koldrix-analyse >/dev/null
}
build "$work/base" "$work/build-base"
build . "$work/build-now"

summary() {  # label file
  local nodes rate
  nodes=$(sed -n 's/^nodes searched: //p' "$2")
  rate=$(sed -n 's/^nodes per second: //p' "$2")
  printf '%-28s nodes %12s   nodes/s %10s   %s\n' "$1" "$nodes" "$rate" "$(grep -E '^(median|p90|p99|max):' "$2" | tr '\n' ' ')"
  # With the analysis on, a build that proves its labels says what that took.
  sed -n 's/^label proofs: /                             label proofs: /p' "$2"
}

for analysis in "" "--analysis"; do
  mode=${analysis:-"(analysis off)"}
  "$work/build-base/koldrix-analyse" --bench --level "$level" $analysis > "$work/base.txt"
  "$work/build-now/koldrix-analyse" --bench --level "$level" $analysis > "$work/now.txt"
  echo "level $level $mode"
  summary "  before ($base)" "$work/base.txt"
  summary "  now" "$work/now.txt"
  b=$(sed -n 's/^nodes per second: //p' "$work/base.txt")
  n=$(sed -n 's/^nodes per second: //p' "$work/now.txt")
  awk -v b="$b" -v n="$n" 'BEGIN { printf "  speed-up: %.2fx\n", n / b }'
  if ! diff <(awk '{print $1, $2}' "$work/base.txt" | grep -v ':') <(awk '{print $1, $2}' "$work/now.txt" | grep -v ':') >/dev/null; then
    echo "  NODE COUNTS DIFFER"; exit 1
  fi
  echo "  node counts identical, position by position"
done
