#!/usr/bin/env bash
# The keep-alive bench: plays a level-8 game with the analysis on in the real window on
# a virtual X display while pinging the window as a window manager does, and reports
# the pings answered and the longest wait (see tools/ping_probe.py).
#
#   tools/ping-probe.sh [PROGRAM] [--bound MS]
#
# With --bound it fails unless every ping was answered within MS milliseconds.
set -euo pipefail
cd "$(dirname "$0")/.."

program=$PWD/build/koldrix
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  program=$(realpath "$1")
  shift
fi

workdir=$(mktemp -d)
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
source tools/xvfb.sh
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2> /dev/null; rm -rf "$workdir"' EXIT
start_xvfb 1024x768 "$workdir"
export DISPLAY="$xvfb_display"

# python3-xlib belongs to the system's Python, which another python3 on PATH may hide.
/usr/bin/python3 tools/ping_probe.py "$program" "$workdir" "$@"
