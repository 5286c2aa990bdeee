#!/usr/bin/env bash
# Plays by keys alone under the Orca screen reader (speech and braille off) on a
# virtual X display with a private accessibility bus: a game with the analysis and a
# take-back, then a game won at level 1 and the winner's name entered in the hall of
# fame (tools/screen_reader_play.py). Prints what Orca would have said. Exits 77 with
# the reason when Orca, Xvfb, D-Bus or the accessibility bus is missing.
#
#   tools/screen-reader-check.sh [PROGRAM]
#
# KOLDRIX_XVFB_DISPLAY chooses the display number; by default Xvfb picks a free one.
set -uo pipefail
cd "$(dirname "$0")/.."
program=${1:-$PWD/build/koldrix}
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
bash tools/accessibility-session.sh --orca "$program" "$workdir" "$PWD/tools/screen_reader_play.py"
