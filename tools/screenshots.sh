#!/usr/bin/env bash
# Plays the game in a real window on a virtual X display (Xvfb) by mouse and keys,
# checks what the screen shows, and takes the screenshots in docs/screenshots/; then
# does the same on a screen of twice the density (Xft.dpi 192).
# Usage: tools/screenshots.sh [dense]   (dense: only the part at twice the density)
# The game runs in a fresh temporary directory, which keeps its hall-of-fame file
# and a few extra pictures to look at; its path is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh python3
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$(nproc)" --target koldrix > /dev/null

display=":${KOLDRIX_XVFB_DISPLAY:-97}"
workdir=$(mktemp -d)
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp -noreset > "$workdir/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do
  xdpyinfo > /dev/null 2>&1 && break
  sleep 0.1
done

mkdir -p docs/screenshots
python3 tools/xvfb_play.py "$PWD/build/koldrix" "$workdir" "$PWD/docs/screenshots" "${1:-all}"
echo "pictures and the hall-of-fame file: $workdir"
