#!/usr/bin/env bash
# Usage: ./scripts/build-windows.sh
# Builds Korvanta and its tests for Windows x64 into build-windows/ (or KORVANTA_BUILD_DIR-windows)
# of this checkout, with Debian's mingw-w64 and Qt, libjpeg-turbo and GoogleTest built from
# Debian 13's sources (scripts/windows/build-libraries.sh, which keeps them between runs).
# Qt's Windows build needs this machine's Qt tools in the same version, Debian 13's Qt 6.8.2: on
# another release this script runs itself in the Debian 13 root of ./scripts/run-in-debian.sh,
# on this checkout. Needs root, or sudo, for the packages it installs.
#
# The build is Release, with the build folders mapped (-ffile-prefix-map) and no link time, so that
# the same commit gives the same bytes; with the start-up benchmark alone of the benchmarks
# (./scripts/bench-windows.sh runs it), without the packaging folder (it runs a program of the
# build while building) and the test areas of the Linux desktop, installation and package.
set -euo pipefail
. "$(dirname "$0")/lib/help.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANTA_BUILD_DIR:-$root/build}-windows

. "$root/scripts/lib/debian13.sh"
run_on_debian13 "$0" "$@"

"$root/scripts/setup.sh" windows
mapfile -t prefixes < <("$root/scripts/windows/build-libraries.sh")
prefix_list=$(
  IFS=';'
  echo "${prefixes[*]}"
)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-toolchain.cmake" \
  -DKORVANTA_WINDOWS_PREFIXES="$prefix_list" -DKORVANTA_MAP_BUILD_PATHS=ON \
  -DKORVANTA_BUILD_BENCHMARKS=ON -DKORVANTA_TEST_AREAS_LEFT_OUT="desktop;install;package" \
  >/dev/null
cmake --build "$build" --parallel "$(nproc)"
