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
source "$(dirname "$0")/../../tools/xvfb.sh"
start_xvfb 1280x1024 "$work"
DISPLAY="$xvfb_display" XDG_RUNTIME_DIR="$work/runtime" "$program"
