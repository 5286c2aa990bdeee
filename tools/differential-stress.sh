#!/usr/bin/env bash
# The differential engine test (the engine against a second implementation, over
# random positions) at full size or larger, under AddressSanitizer and
# UndefinedBehaviorSanitizer, for each seed given. The test command runs a smaller
# random set in that build and the full 3,000 positions in the plain one.
#
#   tools/differential-stress.sh [POSITIONS [SEED ...]]   (default: 3000 2026)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/builds.sh

positions=${1:-3000}
shift || true
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(2026)

bash tools/install-deps.sh
koldrix_configure build-asan "${KOLDRIX_SANITIZER_OPTIONS[@]}" >/dev/null
cmake --build build-asan -j "$(nproc)" --target engine_differential_tests
koldrix_sanitizer_environment
for seed in "${seeds[@]}"; do
  echo "seed $seed, $positions positions"
  KOLDRIX_DIFF_SEED=$seed KOLDRIX_DIFF_POSITIONS=$positions \
    build-asan/engine_differential_tests --gtest_filter=Differential.EngineMatchesTheSecondImplementation --gtest_brief=1
done
