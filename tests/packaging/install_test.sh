#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the layout a desktop
# expects: programs, desktop entry, AppStream metainfo, icons, compressed manual
# pages, copyright and changelog, and that the desktop entry, the metainfo and the
# manual pages pass their checkers.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
id=nl.koldrix.Koldrix
fail=0
expect() {
  if [ ! -e "$prefix/$1" ]; then echo "missing: $1"; fail=1; fi
}
expect games/koldrix
expect games/koldrix-analyse
expect share/applications/$id.desktop
expect share/metainfo/$id.metainfo.xml
expect share/man/man6/koldrix.6.gz
expect share/man/man6/koldrix-analyse.6.gz
expect share/doc/koldrix/copyright
expect share/doc/koldrix/changelog.Debian.gz
expect share/icons/hicolor/scalable/apps/$id.svg
for size in 16 22 24 32 48 64 128 256 512; do
  png=share/icons/hicolor/${size}x${size}/apps/$id.png
  expect "$png"
  if [ -e "$prefix/$png" ]; then
    got=$(file -b "$prefix/$png" | grep -o '[0-9]* x [0-9]*' || true)
    [ "$got" = "$size x $size" ] || { echo "$png is $got"; fail=1; }
  fi
done
[ -x "$prefix/games/koldrix" ] || { echo "koldrix is not executable"; fail=1; }

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
for page in koldrix koldrix-analyse; do
  gzip -t "$prefix/share/man/man6/$page.6.gz"
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page.6: $warnings"; fail=1; }
done

"$prefix/games/koldrix-analyse" --help | grep -q '^usage: koldrix-analyse'
"$prefix/games/koldrix" --version | grep -q "^KOLDRIX 4.0N"
[ "$fail" = 0 ] && echo "install layout complete"
exit "$fail"
