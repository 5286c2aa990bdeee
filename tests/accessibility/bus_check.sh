#!/usr/bin/env bash
# The accessibility check in the test command: the game in a real window under Xvfb
# with a private accessibility bus, read through pyatspi (bus_check.py). Skipped (exit
# 77) with the reason printed where the bus cannot start.
#   tests/accessibility/bus_check.sh PROGRAM
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
bash "$here/../../tools/accessibility-session.sh" "$1" "$workdir" "$here/bus_check.py"
