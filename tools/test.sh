#!/usr/bin/env bash
# Sets up what is missing, builds everything twice (build: plain and optimised with
# Debian's hardening flags, the build that is packaged; build-asan: with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test in both; beside
# the second compile, the ping probe, and the Debian package built and checked with
# lintian and appstreamcli. Ends with the time of each step.
#
# Each step is one line `step "what" command ...` below; a new check is a new step.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/builds.sh

bash tools/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

# Processor seconds (user and system) of everything the steps ran so far, from the
# shell's own accounting of its finished children: `times` must run in this shell,
# not in a subshell, which has children of its own.
times_file=$(mktemp)
processor_seconds() {
  times >"$times_file"
  processor=$(awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); print u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$times_file")
}

timings=()
step() {
  local what=$1 started=$SECONDS before
  shift
  processor_seconds
  before=$processor
  echo "== $what"
  "$@"
  processor_seconds
  timings+=("$(awk -v wall=$((SECONDS - started)) -v cpu="$processor" -v before="$before" -v what="$what" \
    'BEGIN { printf "%5d s wall %6.0f s processor  %s", wall, cpu - before, what }')")
}

package() {
  rm -f build/package/*.deb
  (cd build && cpack -G DEB >/dev/null)
  bash tools/check-package.sh build
}

step "plain build" koldrix_configure build "${KOLDRIX_PLAIN_OPTIONS[@]}"
step "plain build: compile" cmake --build build -j "$jobs"
# The plain build's tests, the ping probe and the package leave a core idle most of
# the time: the sanitizer build compiles beside them, at the lowest priority, so that
# they keep the processor they need. Its output is shown if it fails.
step "sanitizer build" koldrix_configure build-asan "${KOLDRIX_SANITIZER_OPTIONS[@]}"
sanitizer_log=$(mktemp)
# In a process group of its own, so that a failed step ends the whole compile.
setsid -w nice -n 19 cmake --build build-asan -j "$jobs" >"$sanitizer_log" 2>&1 &
sanitizer_compile=$!
trap 'kill -- -"$sanitizer_compile" 2>/dev/null || true' EXIT
sanitizer_compiled() {
  wait "$sanitizer_compile" || { tail -n 100 "$sanitizer_log"; return 1; }
}
step "plain build: tests" ctest --test-dir build --output-on-failure -j "$jobs"
# A bench with a guard, not a timed test: a level-8 game in the real window on Xvfb,
# pinged as a window manager does. The bound is loose so that a busy machine passes;
# on a quiet one every answer comes within a tenth of it.
step "ping probe" bash tools/ping-probe.sh build/koldrix --bound 1000
# build/package/koldrix_<version>_<arch>.deb, checked as Debian checks packages.
step "Debian package" package
# The wall time here is what was left of the compile; its processor time is all of it.
step "sanitizer build: compile, the rest" sanitizer_compiled
rm -f "$sanitizer_log"

koldrix_sanitizer_environment
step "sanitizer build: tests" ctest --test-dir build-asan --output-on-failure -j "$jobs"

processor_seconds
echo "== done"
printf '%s\n' "${timings[@]}"
printf '%5d s wall %6.0f s processor  in all, on %d cores\n' $SECONDS "$processor" "$jobs"
rm -f "$times_file"
