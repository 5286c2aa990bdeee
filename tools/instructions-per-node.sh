#!/usr/bin/env bash
# Counts the machine instructions that koldrix-analyse spends per search node, under
# valgrind's callgrind, on four fixed bench positions at level 8, with the analysis
# off and on. Instruction counts do not depend on the machine's load, so they compare
# two builds where timings are noisy.
#
#   tools/instructions-per-node.sh ANALYSE_BINARY...
#
# For example, a Release build of an earlier commit against this one:
#   tools/instructions-per-node.sh old/koldrix-analyse build/koldrix-analyse
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 ANALYSE_BINARY..." >&2
  exit 2
fi

# Four positions of bench/positions.txt of 2.6 to 5.6 million nodes each.
positions="6812188739788566898 8688181382983687 1819254178295691765382 4719831348711281388923457436156"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for binary in "$@"; do
  for analysis in "" "--analysis"; do
    instructions=0
    nodes=0
    for moves in $positions; do
      valgrind --tool=callgrind --callgrind-out-file="$work/out" "$binary" --level 8 $analysis "$moves" \
        >"$work/stdout" 2>"$work/stderr"
      instructions=$((instructions + $(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/stderr")))
      nodes=$((nodes + $(sed -n 's/^nodes //p' "$work/stdout")))
    done
    awk -v b="$binary" -v a="${analysis:-(analysis off)}" -v i="$instructions" -v n="$nodes" \
      'BEGIN { printf "%s %s: %.0f nodes, %.1f instructions per node\n", b, a, n, i / n }'
  done
done
