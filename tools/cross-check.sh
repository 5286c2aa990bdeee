#!/usr/bin/env bash
# The logic without Qt (engine, game, safe file, hall-of-fame file, help text) on other
# machines: built with Debian's cross compilers for arm64 and for big-endian s390x,
# with GoogleTest from its sources, and run under qemu-user. For each machine it runs
# every test of that logic, the bench at level 8 against the engine's signature
# (bench/signature.txt), and a game that saves 40 winners into a new hall of fame,
# whose file must be byte for byte the one that the same game writes here.
#
#   tools/cross-check.sh [MACHINE ...]     machines: arm64 s390x (both by default)
#
# Not part of the test command: it builds three times and emulates, which takes a
# quarter of an hour or more on two cores. Exit status 0 when every machine passed.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/builds.sh

machines=("$@")
[ ${#machines[@]} -gt 0 ] || machines=(arm64 s390x)
packages=(qemu-user)
for machine in "${machines[@]}"; do
  case $machine in
    arm64) packages+=(g++-aarch64-linux-gnu) ;;
    s390x) packages+=(g++-s390x-linux-gnu) ;;
    *) echo "cross-check.sh: unknown machine '$machine' (arm64, s390x)" >&2; exit 2 ;;
  esac
done
bash tools/install-deps.sh "${packages[@]}"

jobs=$(nproc)
started=$SECONDS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The logic alone, optimised as the package is; the compiler's hardening flags are
# those of this machine, so they stay out.
logic_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLDRIX_QT=OFF -DKOLDRIX_HARDENING=OFF -DKOLDRIX_BENCH=OFF
  -DKOLDRIX_TESTS=ON -DKOLDRIX_GTEST_SOURCES=/usr/src/googletest)
# Tests that start the save helper as a program of their own: under qemu-user without
# binfmt support the kernel cannot start it. The signature is checked below, once.
not_emulated='HofProcessesTest|HofPlayerTest|Signature'
winners=40
results=()
failed=0

# hall_of_fame_file RUNNER... : the file that a game saving $winners winners writes.
hall_of_fame_file() {
  local folder
  folder=$(mktemp -d "$work/hof.XXXXXX")
  "$@" loop "$folder" 0 "$winners" >/dev/null
  echo "$folder/dropwell.hof"
}

echo "== amd64: the reference hall-of-fame file"
koldrix_configure build-cross/amd64 "${logic_options[@]}" >/dev/null
cmake --build build-cross/amd64 -j "$jobs" --target koldrix_hof_save_helper >/dev/null
reference=$(hall_of_fame_file build-cross/amd64/koldrix_hof_save_helper)
echo "$(stat -c %s "$reference") bytes, sha256 $(sha256sum "$reference" | cut -c1-16)"

for machine in "${machines[@]}"; do
  machine_started=$SECONDS
  case $machine in
    arm64) triple=aarch64-linux-gnu processor=aarch64 qemu=qemu-aarch64 ;;
    s390x) triple=s390x-linux-gnu processor=s390x qemu=qemu-s390x ;;
  esac
  dir=build-cross/$machine
  emulator=("$qemu" -L "/usr/$triple")
  echo "== $machine: build"
  koldrix_configure "$dir" "${logic_options[@]}" -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR="$processor" \
    -DCMAKE_CXX_COMPILER="$triple-g++" "-DCMAKE_CROSSCOMPILING_EMULATOR=$qemu;-L;/usr/$triple" >/dev/null
  nice -n 10 cmake --build "$dir" -j "$jobs" >"$work/build-$machine.log" 2>&1 || { tail -n 50 "$work/build-$machine.log"; exit 1; }
  if grep -q 'warning:' "$work/build-$machine.log"; then
    grep -A3 'warning:' "$work/build-$machine.log" | head -n 40
    results+=("$machine: compiler warnings")
    failed=1
  fi
  file -b "$dir/koldrix-analyse" | cut -d, -f1-2

  echo "== $machine: tests"
  if ctest --test-dir "$dir" -j "$jobs" -E "$not_emulated" --output-on-failure >"$work/tests-$machine.log" 2>&1; then
    results+=("$machine: $(grep -o '[0-9]*% tests passed.*' "$work/tests-$machine.log" | tail -n 1)")
  else
    grep -E 'Failed|\*\*\*|tests passed' "$work/tests-$machine.log" | tail -n 30
    results+=("$machine: tests FAILED")
    failed=1
  fi

  echo "== $machine: the engine's signature"
  for analysis in off on; do
    flag=()
    [ "$analysis" = off ] || flag=(--analysis)
    nodes=$("${emulator[@]}" "$dir/koldrix-analyse" --bench --level 8 "${flag[@]}" | sed -n 's/^nodes searched: //p')
    recorded=$(sed -n "s/^level 8 analysis $analysis: //p" bench/signature.txt)
    verdict="holds"
    [ "$nodes" = "$recorded" ] || { verdict="BROKEN"; failed=1; }
    results+=("$machine: level 8 analysis $analysis: $nodes nodes, recorded $recorded: $verdict")
  done

  echo "== $machine: a hall-of-fame file of $winners saves"
  written=$(hall_of_fame_file "${emulator[@]}" "$dir/koldrix_hof_save_helper")
  if cmp -s "$reference" "$written"; then
    results+=("$machine: hall-of-fame file byte-identical to amd64's ($(stat -c %s "$written") bytes)")
  else
    cmp "$reference" "$written" | head -n 1 || true
    results+=("$machine: hall-of-fame file DIFFERS from amd64's")
    failed=1
  fi
  results+=("$machine: $((SECONDS - machine_started)) s")
done

echo "== done"
printf '%s\n' "${results[@]}"
echo "in all $((SECONDS - started)) s on $jobs cores"
exit "$failed"
