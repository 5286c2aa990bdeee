#!/usr/bin/env bash
# Runs the game in a real window on a virtual X display (Xvfb) with a private session
# bus and accessibility bus, optionally with the Orca screen reader (speech and braille
# off, what it would say written to a log), and a driver that talks to the game through
# the accessibility bus. Everything started here is stopped here, by its process id.
#
#   tools/accessibility-session.sh [--orca] PROGRAM WORKDIR DRIVER [ARG ...]
#
# The game runs in WORKDIR (its hall-of-fame file lands there). The driver runs with
# the system's Python when it is a .py file, with KOLDRIX_WINDOW (the main window's X
# id) and, with --orca, KOLDRIX_SPEECH_LOG (Orca's spoken lines) set. Exits 77 with the
# reason on standard error when a part is missing or the bus does not start, so that
# a test run can count it as skipped; otherwise with the driver's exit code.
# Set KOLDRIX_XVFB_DISPLAY to a display number to use that one.
set -uo pipefail

skip() {
  echo "accessibility session skipped: $*" >&2
  exit 77
}

orca=0
if [ "${1:-}" = "--orca" ]; then
  orca=1
  shift
fi
[ $# -ge 3 ] || { echo "usage: $0 [--orca] PROGRAM WORKDIR DRIVER [ARG ...]" >&2; exit 2; }
program=$(realpath "$1")
workdir=$(realpath "$2")
shift 2

for tool in Xvfb dbus-run-session xdotool; do
  command -v "$tool" > /dev/null || skip "$tool is not installed"
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "$launcher is not installed (package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null || skip "the system's Python has no pyatspi (package python3-pyatspi)"
if [ "$orca" = 1 ]; then
  command -v orca > /dev/null || skip "orca is not installed"
fi

export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
if [ -n "${KOLDRIX_XVFB_DISPLAY:-}" ]; then
  Xvfb ":$KOLDRIX_XVFB_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset > "$workdir/xvfb.log" 2>&1 &
  xvfb=$!
  echo "$KOLDRIX_XVFB_DISPLAY" > "$workdir/display"
else
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$workdir/display" > "$workdir/xvfb.log" 2>&1 &
  xvfb=$!
fi
trap 'kill "$xvfb" 2> /dev/null || true' EXIT
for _ in $(seq 100); do
  [ -s "$workdir/display" ] && break
  sleep 0.1
done
[ -s "$workdir/display" ] || skip "Xvfb did not start"
export DISPLAY=":$(cat "$workdir/display")"

export KOLDRIX_PROGRAM=$program KOLDRIX_WORKDIR=$workdir KOLDRIX_ORCA=$orca KOLDRIX_LAUNCHER=$launcher
# The bus daemon's notes on the services it starts, and its complaint that it may not
# raise its file limit, are no news here.
dbus-run-session -- bash "$(dirname "$0")/accessibility-session-inner.sh" "$@" \
  2> >(grep -Ev --line-buffered "^dbus-daemon\[.*(Failed to set fd limit|Activating service|Successfully activated)" >&2)
