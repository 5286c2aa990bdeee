#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the tests and the game still lack.
# Usage: tools/install-deps.sh [extra-package ...]
# When nothing is missing it prints nothing and costs one dpkg-query.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  # the sanitizer build's compiler, and its sanitizers' run-time libraries
  clang libclang-rt-dev
  qt6-base-dev libgl-dev libxkbcommon-dev
  libgtest-dev libgmock-dev
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core
  libcanberra-dev libxcb1-dev libxcb-randr0-dev libwayland-dev
  xvfb xdotool x11-utils x11-xserver-utils imagemagick python3-xlib
  # a real window manager for the windows' places, and a dark desktop theme for their colours
  openbox qt6-gtk-platformtheme gnome-themes-extra
  # the hall of fame on a vfat image through FUSE (fusermount3 unmounts it), and as another user (setpriv)
  dosfstools fusefat fuse3 util-linux
  dbus-daemon at-spi2-core python3-gi python3-pyatspi orca
  dpkg-dev file desktop-file-utils appstream lintian time man-db procps valgrind
  "$@"
)

# One query for all: each installed package prints its name.
installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null | awk '$1 == "ii" { print $2 }' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF -- "$p" <<<"$installed" || missing+=("$p")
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
