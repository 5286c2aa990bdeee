#!/usr/bin/env bash
# Times the game under Xvfb, median of N runs (default 10):
#  - from starting the process to its first painted main window, with
#    koldrix-startup-probe, which runs koldrix's own start-up and reports the moment
#    its main window has first been painted;
#  - the same from the command `bash tools/run.sh` with nothing to build (its
#    second start: the set-up check, the no-op build, the start);
#  - koldrix's peak resident memory over its start, the welcome and the setup.
#
#   tools/bench-startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}

bash tools/install-deps.sh time
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target koldrix koldrix-startup-probe >/dev/null

work=$(mktemp -d)
source tools/xvfb.sh
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
start_xvfb 1024x768 "$work"
export DISPLAY="$xvfb_display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
chmod 700 "$work"

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

: > "$work/paint.txt"
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  painted=$(cd "$work" && "$OLDPWD/build/koldrix-startup-probe" | sed -n 's/^first paint //p')
  echo $(( (painted - start) / 1000000 )) >> "$work/paint.txt"
done

: > "$work/run-sh.txt"
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  painted=$(KOLDRIX_RUN_TARGET=koldrix-startup-probe bash tools/run.sh | sed -n 's/^first paint //p')
  echo $(( (painted - start) / 1000000 )) >> "$work/run-sh.txt"
done

: > "$work/rss.txt"
for _ in $(seq "$runs"); do
  (cd "$work" && /usr/bin/time -f '%M' -o "$work/one-rss.txt" "$OLDPWD/build/koldrix") 2>/dev/null &
  runner=$!
  xdotool search --sync --name '^KOLDRIX 4.0N$' >/dev/null
  sleep 1.5  # the welcome text, then the setup
  pkill -TERM -f "^$PWD/build/koldrix$" || true
  wait "$runner" 2>/dev/null || true
  tail -n 1 "$work/one-rss.txt" >> "$work/rss.txt"
done

echo "first painted window: median $(median < "$work/paint.txt") ms over $runs runs ($(tr '\n' ' ' < "$work/paint.txt")ms)"
echo "second start of tools/run.sh to first paint: median $(median < "$work/run-sh.txt") ms over $runs runs ($(tr '\n' ' ' < "$work/run-sh.txt")ms)"
echo "peak resident memory: median $(( $(median < "$work/rss.txt" | cut -d. -f1) / 1024 )) MB over $runs runs ($(tr '\n' ' ' < "$work/rss.txt")kB)"
