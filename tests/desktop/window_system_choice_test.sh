#!/usr/bin/env bash
# Runs window-system-choice-tests with an X display of 1280x1024 (Xvfb) and a
# runtime folder of its own for the stand-in Wayland compositor's socket.
#   window_system_choice_test.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work/runtime" "$program"
