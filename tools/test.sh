#!/usr/bin/env bash
# Sets up what is missing, builds everything twice (plain and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLDRIX_TESTS=ON -DKOLDRIX_SANITIZE=OFF
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
# A bench with a guard, not a timed test: a level-8 game in the real window on Xvfb,
# pinged as a window manager does. The bound is loose so that a busy machine passes;
# on a quiet one every answer comes within a tenth of it.
bash tools/ping-probe.sh build/koldrix --bound 1000
# The Debian package must build too: build/package/koldrix_<version>_<arch>.deb
(cd build && cpack -G DEB >/dev/null && ls package/*.deb)

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKOLDRIX_SANITIZE=ON -DKOLDRIX_BENCH=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
