#!/usr/bin/env bash
# Checks the Debian package that cpack left in BUILD/package (default build) with
# Debian's own tools: lintian, pedantic and with its informational tags shown, must
# report no error and no warning; the metainfo and the desktop entry inside it must
# pass their validators offline; and its programs must be stripped, sit in
# /usr/games, and carry the hardening (fortified calls, stack protector, relro,
# bind-now).
#
#   tools/check-package.sh [BUILD]
set -euo pipefail
build=${1:-build}

shopt -s nullglob
debs=("$build"/package/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "expected one package in $build/package, found ${#debs[@]}"
  exit 1
fi
deb=${debs[0]}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail=0
problem() {
  echo "package: $*"
  fail=1
}

# lintian warns once that it runs as root (as it does in CI); that line is no tag.
lintian_status=0
report=$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>&1) || lintian_status=$?
report=$(grep -v '^running with root privileges' <<<"$report" || true)
[ -z "$report" ] || echo "$report"
if [ "$lintian_status" -ne 0 ] || grep -q '^[EW]: ' <<<"$report"; then
  problem "lintian reports errors or warnings (exit status $lintian_status)"
fi

dpkg-deb -x "$deb" "$tree"
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml >/dev/null ||
  problem "the metainfo does not validate: appstreamcli validate --no-net $tree/usr/share/metainfo/*.xml"
desktop-file-validate "$tree"/usr/share/applications/*.desktop || problem "the desktop entry does not validate"

for program in koldrix koldrix-analyse; do
  binary=$tree/usr/games/$program
  if [ ! -x "$binary" ]; then
    problem "/usr/games/$program is missing"
    continue
  fi
  file -b "$binary" | grep -q ', stripped' || problem "$program is not stripped"
  dynamic=$(readelf -d "$binary")
  grep -q 'BIND_NOW\|FLAGS_1.*NOW' <<<"$dynamic" || problem "$program is not linked with bind-now"
  readelf -lW "$binary" | grep -q GNU_RELRO || problem "$program has no relro segment"
  symbols=$(readelf --dyn-syms -W "$binary")
  grep -q '__stack_chk_fail' <<<"$symbols" || problem "$program has no stack protector"
  grep -q '__[a-z0-9_]*_chk@' <<<"$symbols" || problem "$program calls no fortified functions"
done

[ "$fail" = 0 ] && echo "package $(basename "$deb"): lintian and validators clean, programs stripped and hardened"
exit "$fail"
