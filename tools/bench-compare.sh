#!/usr/bin/env bash
# Runs the engine bench side by side for an earlier commit and the working tree:
# the same positions, the same build type, the two in turn in one run. With the
# analysis on, the time includes the proof of the labels, and a build that proves
# them prints that proof's own time and share.
#
#   tools/bench-compare.sh [BASE_COMMIT] [LEVEL] [RUNS]
#
# BASE_COMMIT defaults to 1cca3db, the engine as it stood before the bitboard search.
# Each mode runs RUNS pairs (default 3), before and now in turn, and the speed-up is
# the median of the pairs' ratios: on a shared machine one pair alone can be off by a
# fifth either way. The figures shown for before and now are those of the median pair.
set -euo pipefail
cd "$(dirname "$0")/.."

base=${1:-1cca3db}
level=${2:-8}
runs=${3:-3}
work=$(mktemp -d)
trap 'git worktree remove --force "$work/base" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

git worktree add --detach "$work/base" "$base" >/dev/null
build() {  # source-dir build-dir
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DKOLDRIX_TESTS=OFF -DKOLDRIX_BENCH=OFF >/dev/null
  cmake --build "$2" -j "$(nproc)" --target koldrix-analyse >/dev/null
}
build "$work/base" "$work/build-base"
build . "$work/build-now"

rate() { sed -n 's/^nodes per second: //p' "$1"; }  # file

summary() {  # label file
  printf '%-28s nodes %12s   nodes/s %10s   %s\n' "$1" "$(sed -n 's/^nodes searched: //p' "$2")" "$(rate "$2")" \
    "$(grep -E '^(median|p90|p99|max):' "$2" | tr '\n' ' ')"
  # With the analysis on, a build that proves its labels says what that took.
  sed -n 's/^label proofs: /                             label proofs: /p' "$2"
}

for analysis in "" "--analysis"; do
  mode=${analysis:-"(analysis off)"}
  : > "$work/ratios.txt"
  for run in $(seq "$runs"); do
    "$work/build-base/koldrix-analyse" --bench --level "$level" $analysis > "$work/base-$run.txt"
    "$work/build-now/koldrix-analyse" --bench --level "$level" $analysis > "$work/now-$run.txt"
    if ! diff <(awk '{print $1, $2}' "$work/base-$run.txt" | grep -v ':') \
              <(awk '{print $1, $2}' "$work/now-$run.txt" | grep -v ':') >/dev/null; then
      echo "level $level $mode: NODE COUNTS DIFFER"; exit 1
    fi
    awk -v b="$(rate "$work/base-$run.txt")" -v n="$(rate "$work/now-$run.txt")" -v r="$run" \
      'BEGIN { printf "%.4f %d\n", n / b, r }' >> "$work/ratios.txt"
  done
  median_run=$(sort -n "$work/ratios.txt" | awk '{ line[NR] = $2 } END { print line[int((NR + 1) / 2)] }')
  echo "level $level $mode"
  summary "  before ($base)" "$work/base-$median_run.txt"
  summary "  now" "$work/now-$median_run.txt"
  echo "  speed-up of each pair: $(awk '{ printf "%.2fx ", $1 }' "$work/ratios.txt")"
  sort -n "$work/ratios.txt" | awk '{ r[NR] = $1 } END { printf "  speed-up: %.2fx (median of %d)\n", r[int((NR + 1) / 2)], NR }'
  echo "  node counts identical, position by position"
done
