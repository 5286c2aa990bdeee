#!/usr/bin/env bash
# The accessibility checks in the test command: the game in a real window under Xvfb
# with a private accessibility bus, driven and read through pyatspi by DRIVER (by
# default bus_check.py). Skipped (exit 77) with the reason printed where the bus
# cannot start.
#   tests/accessibility/bus_check.sh PROGRAM [DRIVER]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
bash "$here/../../tools/accessibility-session.sh" "$1" "$workdir" "$here/${2:-bus_check.py}"
