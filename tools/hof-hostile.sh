#!/usr/bin/env bash
# Walks the hall of fame through hostile files in the game's real window on a virtual
# X display, played by a user who is not root (setpriv, uid 65534): a directory, a FIFO,
# links to /dev/zero and /dev/full and in a loop; sizes 0, 2879, 2881 and 1 MB, random
# bytes, one flipped byte; modes 0444, 0200, 0000 and another user's file; a read-only
# folder, a folder without x, a lock held for ever, a full file system, a read-only
# mount and vfat through FUSE (skipped, with the reason, where FUSE cannot be used).
# For each it prints the messages shown (read from the accessibility bus), the winners
# shown, whether the file changed, the window-manager pings answered throughout, and
# the verdict (see tools/hof_hostile.py).
#
#   tools/hof-hostile.sh [CASE ...]     (CASEs: only the cases whose names contain one)
#
# Needs root, to mount file systems and to become the player; without it, it says so
# and does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
  echo "hof-hostile: skipped: needs root, to mount file systems and to play a user who is not root (setpriv)"
  exit 0
fi
player=65534

bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLDRIX_TESTS=ON > /dev/null
cmake --build build -j "$(nproc)" --target koldrix koldrix_hof_save_helper > /dev/null

work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
  local status=$?
  set +e
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null; done
  # Whatever a broken run left mounted in the work folder goes before the folder.
  findmnt -rn -o TARGET | grep "^$work/" | sort -r | while read -r mounted; do
    fusermount -u "$mounted" 2> /dev/null || umount -l "$mounted" 2> /dev/null
  done
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

# The player runs copies that it may read, whoever owns the build.
mkdir -m 755 "$work/bin"
install -m 755 build/koldrix build/koldrix_hof_save_helper "$work/bin/"
install -m 644 tools/hof_hostile.py tools/ping_probe.py tools/board_rules.py tools/a11y_tree.py "$work/bin/"
runtime="$work/runtime"
mkdir -m 700 "$runtime"
chown "$player:$player" "$runtime"

# Xvfb picks a free display and writes its number to the file.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$work/display" > "$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"

# The player's session bus, and the accessibility bus on it.
as_player=(setpriv --reuid="$player" --regid="$player" --clear-groups
  env -i PATH=/usr/bin:/bin HOME="$runtime" XDG_RUNTIME_DIR="$runtime" DISPLAY="$DISPLAY")
"${as_player[@]}" dbus-daemon --session --fork --address="unix:path=$runtime/bus" \
  --print-address=1 --print-pid=1 > "$work/bus"
bus=$(sed -n 1p "$work/bus")
pids+=("$(sed -n 2p "$work/bus")")
"${as_player[@]}" DBUS_SESSION_BUS_ADDRESS="$bus" /usr/libexec/at-spi-bus-launcher --launch-immediately \
  > "$work/atspi.log" 2>&1 &
pids+=($!)
sleep 1

/usr/bin/python3 "$work/bin/hof_hostile.py" run "$work/bin/koldrix" "$work/bin/koldrix_hof_save_helper" \
  "$work" "$player" "$bus" "$runtime" "$@"
