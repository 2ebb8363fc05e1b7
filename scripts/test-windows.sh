#!/usr/bin/env bash
# Builds Korvanta and its tests for Windows (./scripts/build-windows.sh) and runs them under Wine:
# every test of the Windows build on Qt's offscreen platform, then the program in real windows on
# a virtual X desktop, driven by the desktop tests of the Linux build (their "wine" label). Like
# the build, it runs in the Debian 13 root of ./scripts/test-in-debian.sh when this machine has
# another release. Needs root, or sudo, for the packages it installs.
#
# Wine keeps its prefix in build-windows/wine and one server for the whole run, which is ended by
# its process id at the end, as is every Wine process of the prefix.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVANTA_BUILD_DIR:-$root/build}-windows
desktop_build=${KORVANTA_BUILD_DIR:-$root/build}-windows-desktop

if [ "$(. /etc/os-release && echo "${VERSION_ID:-}")" != 13 ]; then
  exec "$root/scripts/test-in-debian.sh" 13 --this-checkout scripts/test-windows.sh "$@"
fi

"$root/scripts/build-windows.sh"
# shellcheck source=scripts/wine-environment.sh
. "$root/scripts/wine-environment.sh" "$build"

server=
stop_wine() {
  local status=$?
  trap - EXIT
  wineserver -k 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  exit "$status"
}
trap stop_wine EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

prepare_wine_prefix
wineserver --foreground --persistent &
server=$!
# Wine's own services start with the first program and stay; started here, away from ctest, they
# hold none of the pipes through which ctest reads a test's output.
wine cmd.exe /c exit >/dev/null 2>&1 </dev/null

echo "Testing the Windows build under $(wine --version)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"

# The program in real windows: a Wine of its own on the desktop's display, which the tests start
# and end themselves.
wineserver -k
wait "$server" || true
server=
cmake -S "$root" -B "$desktop_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVANTA_BUILD_BENCHMARKS=OFF -DKORVANTA_WINDOWS_PROGRAM="$build/korvanta.exe" >/dev/null
cmake --build "$desktop_build" --parallel "$(nproc)" --target desktop_wine_tests
ctest --test-dir "$desktop_build" --output-on-failure --label-regex wine
