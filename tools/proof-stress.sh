#!/usr/bin/env bash
# Puts the forced-four prover and the proved labels to the plain exhaustive search at
# a size the test command cannot afford: CLAIMS random claims (default 50,000) of up
# to five own moves, and POSITIONS searched positions at levels 4 to 8 (default 2,000)
# whose shown labels must all be exact. Prints the tests' verdicts and the figures.
#
#   tools/proof-stress.sh [CLAIMS] [POSITIONS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
claims=${1:-50000}
positions=${2:-2000}
seed=${3:-$RANDOM}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLDRIX_TESTS=ON >/dev/null
cmake --build build -j "$(nproc)" --target engine_proof_tests >/dev/null
echo "seed $seed"
KOLDRIX_PROOF_CLAIMS=$claims KOLDRIX_PROOF_MOVES=5 KOLDRIX_PROOF_POSITIONS=$positions KOLDRIX_PROOF_SEED=$seed \
  ./build/engine_proof_tests --gtest_output=xml:build/proof-stress.xml | grep -E 'OK|FAILED|Failure|shows|claim'
grep -o '<property name="[a-z_]*" value="[0-9]*"' build/proof-stress.xml | sed 's/<property name="\([a-z_]*\)" value="\([0-9]*\)"/\1 \2/'
