#!/usr/bin/env bash
# Sets up what is missing, builds what changed and starts the game, from the
# repository's root: its hall of fame is ./dropwell.hof (kept out of git).
# The build prints nothing unless it fails; the first one says that it runs.
# KOLDRIX_RUN_TARGET names another program of the build to start the same way
# (tools/bench-startup.sh times the start with koldrix-startup-probe).
set -euo pipefail
cd "$(dirname "$0")/.."
target=${KOLDRIX_RUN_TARGET:-koldrix}

bash tools/install-deps.sh
# Configured once; after that Ninja itself configures again when a CMakeLists changes.
if [ ! -f build/CMakeCache.txt ]; then
  echo "building the game in build/ (the first time takes a few minutes)"
  if ! output=$(cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo 2>&1); then
    echo "$output"
    exit 1
  fi
fi
if ! output=$(cmake --build build -j "$(nproc)" --target "$target" 2>&1); then
  echo "$output"
  exit 1
fi
exec "./build/$target"
