#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the tests and the game still lack.
# Usage: tools/install-deps.sh [extra-package ...]
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core
  libcanberra-dev
  xvfb xdotool x11-utils x11-xserver-utils imagemagick python3-xlib
  # the hall of fame on a vfat image through FUSE (fusermount3 unmounts it), and as another user (setpriv)
  dosfstools fusefat fuse3 util-linux
  dbus-daemon at-spi2-core python3-gi python3-pyatspi orca
  dpkg-dev file desktop-file-utils appstream time man-db procps valgrind
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
